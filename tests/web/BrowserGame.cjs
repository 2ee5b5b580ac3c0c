// The browser build in a real browser: headless Chromium, driven by playwright-core, loads the
// page in a phone-sized touch screen held sideways (740x360, then 844x390), taps with touch events
// through the menu's screens and the tutorial into a battle, checks on every screen that each
// control's touch area is a thumb's size and overlaps no other's, checks that the intro's picture
// reaches every edge with scenery, checks the screenshot for the fighters and the attack buttons, checks that a second finger taps nothing, attacks, checks that
// a hidden page pauses the game and that coming back leaves it paused, saves the replay from the
// pause menu, lets the autoplayer finish the battle and taps through the win screen's card draws
// (SAME PAIR, FLIP AGAIN, the rewarded video and its two-card draw), then saves an unlock and
// finds it again after a reload. No control's touch area meets the banner, and a full-screen
// advert shades the whole screen, at both sizes and at 4:3. Then the installed game: its manifest and offline worker are
// served, and the page loads again with the server stopped. The download stays within 700 KB
// gzipped, and a first load on a phone's network (9 Mbit/s, 150 ms) is timed.
//
//   node tests/web/BrowserGame.cjs BUILD_WEB_DIR      (scripts/web.sh --test runs it)
//
// Prints the figures of the run: load to first frame, frame times, the download's size.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const dir = path.resolve(process.argv[2] || 'build-web');
const { chromium } = require(path.join(dir, 'node/node_modules/playwright-core'));

// The two phone shapes the game is checked on: a small 18.5:9 phone and a 19.5:9 one.
const kPhones = [
  { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
];
let kPhone = kPhones[0];
// A tablet's 4:3, where the reference screen leaves a strip of scene above and below it.
const kTablet = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const kThumb = 44;             // the smallest touch area of a control, CSS pixels each way
const kMostDownload = 700e3;   // bytes: the page's files, gzipped as they are served
const kPageFiles = ['index.html', 'fuseclash.js', 'fuseclash.wasm', 'fuseclash.data'];
const kSeed = '?seed=1';
const kGalleryCount = 25;      // gallery numbers 1..25
const kScreenshot = path.join(dir, 'browser-test.png');

function fail(message) {
  throw new Error(message);
}

// Serves the build as a phone's server would: a file's gzip copy (web.sh writes one beside it) to
// a browser that takes gzip.
function serve(folder, port = 0) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(file + '.gz');
    fs.readFile(gzip ? file + '.gz' : file, (error, data) => {
      if (error) return response.writeHead(404).end();
      const headers = { 'content-type': types[path.extname(file)] || 'application/octet-stream' };
      if (gzip) headers['content-encoding'] = 'gzip';
      response.writeHead(200, headers).end(data);
    });
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

function stopServing(server) {
  return new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
}

// The installed game: its manifest and icons are served, its offline worker takes the page over,
// and with the server stopped the page loads again to its first frame.
async function checkInstalled(page, server) {
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const icons = await Promise.all(m.icons.map(async (i) => (await fetch(new URL(i.src, link.href))).ok));
    return { ...m, iconsServed: icons };
  });
  if (manifest.display !== 'fullscreen' || manifest.orientation !== 'landscape' || !manifest.name || manifest.icons.length < 2 || !manifest.iconsServed.every(Boolean))
    fail(`the manifest is not an installable game's: ${JSON.stringify(manifest)}`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  await stopServing(server);
  await page.reload();
  const offline = await waitFor(page, 'the first frame with the server stopped', (t) => t.frame >= 1 && t.firstFrameMs > 0, 30);
  return { manifest, offline };
}

// A first visit on a phone's network: 9 Mbit/s down, 150 ms each way, from a fresh browser.
async function throttledLoad(browser, url) {
  const context = await browser.newContext(kPhones[0]);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: (9e6 / 8), uploadThroughput: (2e6 / 8) });
  const s = await loadGame(page, url);
  await context.close();
  return s.firstFrameMs;
}

const state = (page) => page.evaluate(() => Module.state());

async function waitFor(page, what, test, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page).catch(() => null);
    if (s && s.tappable) checkTouchAreas(s);
    if (s && test(s)) return s;
    if (Date.now() > until) fail(`timed out after ${seconds} s waiting for ${what}; last state ${JSON.stringify(s)}`);
    await page.waitForTimeout(50);
  }
}

const tappable = (s, name) => s.tappable.find((t) => t.name === name);

// Every control shown has a touch area of a thumb's size each way, no two areas overlap, and none
// reaches under the banner (which takes a tap there itself).
const touchProblems = new Set();
const edges = (r) => ({ x0: r.x - r.w / 2, x1: r.x + r.w / 2, y0: r.y - r.h / 2, y1: r.y + r.h / 2 });
function checkTouchAreas(s) {
  const where = `${kPhone.viewport.width}x${kPhone.viewport.height}`;
  const areas = s.tappable.map((t) => ({ name: t.name, ...edges(t.area), ...t.area }));
  if (s.banner) {
    const b = edges(s.banner);
    for (const a of areas) {
      const dx = Math.min(a.x1, b.x1) - Math.max(a.x0, b.x0), dy = Math.min(a.y1, b.y1) - Math.max(a.y0, b.y0);
      if (dx > 0.5 && dy > 0.5) touchProblems.add(`${where}: ${a.name}'s touch area reaches ${dy.toFixed(0)} px under the banner`);
    }
  }
  for (const a of areas)
    if (a.w < kThumb - 0.5 || a.h < kThumb - 0.5) touchProblems.add(`${where}: ${a.name}'s touch area is ${a.w.toFixed(0)}x${a.h.toFixed(0)}`);
  for (let i = 0; i < areas.length; i++)
    for (let j = i + 1; j < areas.length; j++) {
      const a = areas[i], b = areas[j];
      const dx = Math.min(a.x1, b.x1) - Math.max(a.x0, b.x0), dy = Math.min(a.y1, b.y1) - Math.max(a.y0, b.y0);
      if (dx > 0.5 && dy > 0.5) touchProblems.add(`${where}: the touch areas of ${a.name} and ${b.name} overlap by ${dx.toFixed(0)}x${dy.toFixed(0)}`);
    }
}
const kAttackButtons = ['RedButton', 'GreenButton', 'YellowButton'];
const inBattle = (s) => kAttackButtons.every((n) => tappable(s, n)) || tappable(s, 'SkipTutorialButton');

// A person's way from the menu into a battle, the button furthest along first: stop the hero's
// card, go on to the partner, stop and take a card, fuse when offered, go on to the missions and
// take the first one.
const kWayIn = ['CloseWhatsNewButton', 'FuseButton', 'Mission1-1', 'EnemySelectionButton', 'ChoosingA',
                'PartnerStopButton', 'PartnerSelectionButton', 'MainStopButton'];

// On the way, once the hero's screen offers them: the gallery and the fusion map, opened and
// closed again (their touch areas checked while they are up).
async function visitGalleryAndMap(page) {
  for (const [open, close, name] of [['ViewerButton', 'GalleryCloseButton', 'gallery'], ['MapButton', 'MapCloseButton', 'fusion-map']]) {
    await tapAsAPerson(page, open);
    await waitForButton(page, close, 10);
    await page.waitForTimeout(500);
    await shot(page, name);
    if (name === 'gallery') {
      // its second page, with an arrow each way
      await tapAsAPerson(page, 'GalleryPage1.Next');
      await waitForButton(page, 'GalleryPage2.Prev', 10);
    }
    await tapAsAPerson(page, close);
    await waitFor(page, `the ${name} to close`, (t) => !tappable(t, close), 10);
  }
}

// A full-screen advert (up in `s`) shades the whole screen and takes every tap: one on its middle
// reaches nothing behind it (the game waits), and its close button closes it.
async function closeAdvert(page, s) {
  await checkAdvertShade(page, s.advert);
  await page.touchscreen.tap(kPhone.viewport.width / 2, kPhone.viewport.height / 2);
  const after = await waitFor(page, 'frames after the tap on the advert', (t) => t.frame > s.frame + 10);
  if (!after.advert || JSON.stringify(after.screens) !== JSON.stringify(s.screens) || after.tappable.length)
    fail(`a tap on the ${s.advert.kind} advert reached the game: ${JSON.stringify(after)}`);
  await page.touchscreen.tap(after.advert.close.x, after.advert.close.y);
  await waitFor(page, 'the advert to close', (t) => !t.advert);
}

async function tapIntoBattle(page) {
  const taps = [];
  const until = Date.now() + 120 * 1000;
  let visited = false, introSeen = false;
  for (;;) {
    const s = await state(page);
    checkTouchAreas(s);
    // the intro's sweep, a second in (the mission taken, no advert up, nothing to tap but the
    // pause button): it looks out to the stage's far sides, where the main view never does
    if (!introSeen && taps.includes('Mission1-1') && !s.advert && s.tappable.every((t) => t.name === 'PauseButton')) {
      introSeen = true;
      await waitFor(page, 'a second of the intro', (t) => t.frame >= s.frame + 30);
      const png = await page.screenshot({ scale: 'css' });
      checkEdges(await lookAt(page, png, [], []), 'in the intro', false);
      await shot(page, 'intro');
      continue;
    }
    if (inBattle(s)) {
      if (!introSeen) fail(`the battle began with no intro shown on the way in (${taps.join(', ')})`);
      return taps;
    }
    if (!visited && !s.advert && tappable(s, 'ViewerButton') && tappable(s, 'MapButton')) {
      visited = true;
      await visitGalleryAndMap(page);
      taps.push('the gallery and the fusion map');
      continue;
    }
    if (Date.now() > until) fail(`no way into a battle after tapping ${taps.join(', ')}; tappable now: ${s.tappable.map((t) => t.name)}`);
    if (s.advert) {
      await closeAdvert(page, s);
      taps.push(`the ${s.advert.kind}'s close button`);
      continue;
    }
    const next = kWayIn.map((n) => tappable(s, n)).find(Boolean);
    if (!next) {
      await page.waitForTimeout(100);
      continue;
    }
    await page.touchscreen.tap(next.x, next.y);
    taps.push(next.name);
    await waitFor(page, `the ${next.name} to take the tap`, (t) => !tappable(t, next.name) || t.frame > s.frame + 45);
  }
}
// With FC_SHOTS=DIR the test leaves a screenshot of each screen it reaches there (for a person to
// look at), named by the phone's size and the screen.
async function shot(page, name) {
  if (!process.env.FC_SHOTS) return;
  fs.mkdirSync(process.env.FC_SHOTS, { recursive: true });
  await page.screenshot({ path: path.join(process.env.FC_SHOTS, `${kPhone.viewport.width}x${kPhone.viewport.height}-${name}.png`), scale: 'css' });
}

// The brightest channel of points along the screenshot's four edges, two pixels in, leaving out
// those inside `skip` (page rectangles by centre and size).
function edgeLevels(page, png, skip) {
  return page.evaluate(
    async ({ data, skip }) => {
      const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      const px = g.getImageData(0, 0, image.width, image.height).data;
      const w = image.width - 1, h = image.height - 1, n = 200, levels = [];
      for (let i = 0; i < n; i++) {
        const f = (i + 0.5) / n;
        for (const [x, y] of [[f * w, 2], [f * w, h - 2], [2, f * h], [w - 2, f * h]]) {
          if (skip.some((r) => Math.abs(x - r.x) < r.w / 2 + 4 && Math.abs(y - r.y) < r.h / 2 + 4)) continue;
          const at = (Math.round(y) * image.width + Math.round(x)) * 4;
          levels.push({ x: Math.round(x), y: Math.round(y), level: Math.max(px[at], px[at + 1], px[at + 2]) });
        }
      }
      return levels;
    },
    { data: png.toString('base64'), skip }
  );
}

// A full-screen advert's curtain reaches every edge of the screen, whatever its shape: no strip
// of the game stays bright beside it.
async function checkAdvertShade(page, advert) {
  const png = await page.screenshot({ scale: 'css' });
  await shot(page, advert.kind);
  const bright = (await edgeLevels(page, png, [advert.close])).filter((p) => p.level > 45);
  if (bright.length > 8)
    fail(`the ${advert.kind} advert leaves the screen's edge unshaded at ${kPhone.viewport.width}x${kPhone.viewport.height}: ` +
         `${bright.length} bright points, e.g. ${JSON.stringify(bright.slice(0, 3))}`);
}

// The banner stands on the foot of the screen (within the safe area), not above a strip of scene.
function checkBannerAtFoot(s, safeBottom = 0) {
  if (!s.banner) fail(`no banner shows at ${kPhone.viewport.width}x${kPhone.viewport.height}`);
  const foot = s.banner.y + s.banner.h / 2;
  if (Math.abs(foot - (kPhone.viewport.height - safeBottom)) > 1)
    fail(`the banner's foot is at ${foot.toFixed(1)} px, not on the screen's foot at ${kPhone.viewport.height - safeBottom} px`);
}

// A person's tap on a control: a moment to read and reach it first.
async function tapAsAPerson(page, name, seconds = 30) {
  const b = await waitForButton(page, name, seconds);
  await page.waitForTimeout(700);
  const now = tappable(await state(page), name) || b;
  await page.touchscreen.tap(now.x, now.y);
  return now;
}

// After the battle: the autoplayer plays it out quickly and hands the game back at the win
// screen; the player stops the card, flips again, stops it again, watches the rewarded video for
// its two-card draw, stops those and keeps the pair. Every screen's touch areas are checked on the
// way (waitFor does), the video's shade too.
async function afterTheBattle(page) {
  await page.evaluate(() => Module.ccall('fc_web_autoplay', null, ['number'], [2]));
  const won = await waitFor(page, 'the win screen', (t) => t.screens.includes('YouWin') || tappable(t, 'SingleStopButton') || tappable(t, 'playAgainButton'), 120);
  if (tappable(won, 'playAgainButton')) fail(`the autoplayer lost the battle: ${won.summary.join(' | ')}`);
  await shot(page, 'you-win');
  await tapAsAPerson(page, 'SingleStopButton');
  await waitForButton(page, 'SingleFlipAgainButton', 20);
  await shot(page, 'card-draw');
  await tapAsAPerson(page, 'SingleFlipAgainButton');
  await tapAsAPerson(page, 'SingleStopButton');
  const settled = await waitFor(page, 'SAME PAIR after the second flip', (t) => tappable(t, 'SingleSamePairButton'), 20);
  if (!tappable(settled, 'DrawVideoButton')) fail(`no rewarded video offered on the card draw: ${settled.tappable.map((t) => t.name)}`);
  await tapAsAPerson(page, 'DrawVideoButton');
  let s = await waitFor(page, 'the rewarded video', (t) => t.advert && t.advert.kind === 'video', 10);
  await checkAdvertShade(page, s.advert);
  s = await waitFor(page, 'the video to pay its reward', (t) => t.advert && t.advert.framesLeft === 0, 30);
  await shot(page, 'video-paid');
  await page.touchscreen.tap(s.advert.close.x, s.advert.close.y);
  await tapAsAPerson(page, 'DoubleStopButton');
  await waitForButton(page, 'DoubleSamePairButton', 20);
  await shot(page, 'two-card-draw');
  await tapAsAPerson(page, 'DoubleSamePairButton');
  // on to the partner's screen, an interstitial perhaps before it
  s = await waitFor(page, 'the partner screen', (t) => t.advert || tappable(t, 'EnemySelectionButton'), 20);
  if (s.advert) await closeAdvert(page, s);
  await waitForButton(page, 'EnemySelectionButton', 20);
}

const waitForButton = (page, name, seconds) => waitFor(page, `the ${name}`, (s) => tappable(s, name), seconds).then((s) => tappable(s, name));

async function loadGame(page, url) {
  await page.goto(url);
  return waitFor(page, 'the first frame', (s) => s.frame >= 1 && s.firstFrameMs > 0);
}

// A spot no button or tap target covers.
function emptySpot(s) {
  for (let y = 150; y < 400; y += 20)
    for (let x = 40; x < kPhone.viewport.width; x += 20)
      if (!s.tappable.some((t) => Math.abs(x - t.area.x) < t.area.w / 2 + 10 && Math.abs(y - t.area.y) < t.area.h / 2 + 10)) return { x, y };
  fail('no empty spot on the screen');
}

// Two fingers through the browser's own touch input: the first held on an empty spot, the second
// tapping `button` meanwhile.
async function secondFingerTap(page, spot, button) {
  const cdp = await page.context().newCDPSession(page);
  const first = { x: spot.x, y: spot.y, id: 1 };
  const second = { x: button.x, y: button.y, id: 2 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
  await page.waitForTimeout(100);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first, second] });
  await page.waitForTimeout(100);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [first] });
  await page.waitForTimeout(100);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Reads the screenshot back in the page: the colour of each button, and for each fighter
// how many pixels in its box have its body's hue.
function lookAt(page, png, buttons, fighters) {
  return page.evaluate(
    async ({ data, buttons, fighters }) => {
      const blob = await (await fetch('data:image/png;base64,' + data)).blob();
      const image = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      const px = g.getImageData(0, 0, image.width, image.height).data;
      const at = (x, y) => {
        const i = (Math.round(y) * image.width + Math.round(x)) * 4;
        return [px[i], px[i + 1], px[i + 2]];
      };
      const chroma = ([r, g, b]) => {
        const sum = r + g + b || 1;
        return [r / sum, g / sum];
      };
      return {
        // above the label, which is white (and clear of a banner advert along the bottom)
        buttons: buttons.map((b) => ({ name: b.name, rgb: at(b.x, b.y - b.h * 0.3) })),
        // the picture's outermost rows and columns: the share of their pixels left black, as a
        // letterbox would leave them, and of those in the dark blue the cameras clear to (the
        // vignette darkens it further there), where a view looks past the scenery
        edges: Object.fromEntries(['top', 'bottom', 'left', 'right'].map((edge) => {
          let black = 0, unfilled = 0;
          const n = 200;
          for (let i = 0; i < n; i++) {
            const f = (i + 0.5) / n;
            const [x, y] = { top: [f * (image.width - 1), 0], bottom: [f * (image.width - 1), image.height - 1],
                             left: [0, f * (image.height - 1)], right: [image.width - 1, f * (image.height - 1)] }[edge];
            const [r, g, b] = at(x, y);
            if (r + g + b < 6) black++;
            else if (b <= 40 && r >= b * 0.45 && r <= b * 0.65 && g >= b * 0.4 && g <= b * 0.7) unfilled++;
          }
          return [edge, { black: black / n, unfilled: unfilled / n }];
        })),
        fighters: fighters.map((f) => {
          const want = chroma(f.color.map((c) => c * 255));
          const [x0, y0, x1, y1] = f.box;
          let matching = 0;
          for (let y = Math.max(0, y0 - 20); y < Math.min(image.height, y1 + 20); y++)
            for (let x = Math.max(0, x0 - 20); x < Math.min(image.width, x1 + 20); x++) {
              const rgb = at(x, y);
              const c = chroma(rgb);
              if (rgb[0] + rgb[1] + rgb[2] > 60 && Math.abs(c[0] - want[0]) < 0.04 && Math.abs(c[1] - want[1]) < 0.04) matching++;
            }
          return { role: f.role, name: f.name, matching };
        }),
      };
    },
    { data: png.toString('base64'), buttons, fighters }
  );
}

// The scene reaches every edge: no letterbox (`black`: in a view under a cover that shades the
// screen, black is the cover's) and no band of the empty clear colour.
function checkEdges(seen, when, black = true) {
  const size = `${kPhone.viewport.width}x${kPhone.viewport.height}`;
  for (const [edge, share] of Object.entries(seen.edges)) {
    if (black && share.black > 0.02) fail(`the scene does not reach the ${edge} edge at ${size} ${when}: ${(share.black * 100).toFixed(0)}% of it is black`);
    if (share.unfilled > 0.02) fail(`the view looks past the scenery at the ${edge} edge at ${size} ${when}: ${(share.unfilled * 100).toFixed(0)}% of it is the clear colour`);
  }
}

function checkPicture(seen) {
  checkEdges(seen, 'in the attack phase');
  const [red, green, yellow] = seen.buttons.map((b) => b.rgb);
  const dominant = (rgb, channels) => channels.every((c) => rgb[c] > 150) && [0, 1, 2].filter((c) => !channels.includes(c)).every((c) => channels.every((k) => rgb[k] > rgb[c] + 60));
  if (!dominant(red, [0])) fail(`the PUNCH button is not red in the screenshot: ${red}`);
  if (!dominant(green, [1])) fail(`the KICK button is not green in the screenshot: ${green}`);
  if (!dominant(yellow, [0, 1])) fail(`the ENERGY button is not yellow in the screenshot: ${yellow}`);
  for (const f of seen.fighters)
    if (f.matching < 30) fail(`the ${f.role} fighter ${f.name} is not in the screenshot (${f.matching} pixels of its colour in its box)`);
}

// As served: the gzip copy web.sh wrote, or the file gzipped here.
function gzippedSize(file) {
  const copy = path.join(dir, file + '.gz');
  if (fs.existsSync(copy)) return fs.statSync(copy).size;
  return zlib.gzipSync(fs.readFileSync(path.join(dir, file)), { level: 9 }).length;
}

// The page as a phone shows it when its player leaves for another tab or app, and back.
async function setPageHidden(page, hidden) {
  await page.evaluate((hidden) => {
    for (const [key, value] of [['hidden', hidden], ['visibilityState', hidden ? 'hidden' : 'visible']])
      Object.defineProperty(document, key, { value, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    window.dispatchEvent(new Event(hidden ? 'blur' : 'focus'));
  }, hidden);
}

// The second phone's shape: into a battle by touch, every screen's touch areas checked on the way.
// A fresh page of the shape `phone`, into its first battle by touch past the tutorial: the page,
// its context and the state with the attack buttons up.
async function intoBattleOn(browser, url, phone) {
  kPhone = phone;
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  await loadGame(page, url);
  await waitForButton(page, 'CloseWhatsNewButton', 30);
  await tapIntoBattle(page);
  const skip = await waitForButton(page, 'SkipTutorialButton', 30);
  await page.touchscreen.tap(skip.x, skip.y);
  const s = await waitFor(page, 'the attack buttons', (s) => kAttackButtons.every((n) => tappable(s, n)), 30);
  return { context, page, s };
}

async function playOnSecondPhone(browser, url) {
  const { context, page, s } = await intoBattleOn(browser, url, kPhones[1]);
  checkTouchAreas(s);
  const png = await page.screenshot({ scale: 'css' });
  checkPicture(await lookAt(page, png, kAttackButtons.map((n) => tappable(s, n)), s.fighters));
  checkBannerAtFoot(s);
  await afterTheBattle(page);

  // A notch on each side and a home bar (as env(safe-area-inset-*) gives them): every control
  // keeps inside what they leave, still a thumb's size.
  const { width, height } = kPhone.viewport;
  const safe = { left: 47, right: 47, bottom: 21 };
  const before = await state(page);
  await page.evaluate((safe) => {
    for (const [edge, px] of Object.entries(safe)) document.documentElement.style.setProperty(`--safe-${edge}`, `${px}px`);
    window.dispatchEvent(new Event('resize'));
  }, safe);
  const inset = await waitFor(page, 'frames in the safe area', (t) => t.frame > before.frame + 10 && t.tappable.length > 0);
  checkBannerAtFoot(inset, safe.bottom);
  for (const t of inset.tappable)
    if (t.x - t.w / 2 < safe.left - 0.5 || t.x + t.w / 2 > width - safe.right + 0.5 || t.y + t.h / 2 > height - safe.bottom + 0.5)
      fail(`${t.name} stands outside the safe area: ${JSON.stringify(t)}`);
  checkTouchAreas(inset);
  await context.close();
}

// A tablet's 4:3: into a battle by touch (an advert on the way shades all of it), and the banner
// stands on the screen's foot, below the reference screen, clear of every control.
async function playOnTablet(browser, url) {
  const { context, page, s } = await intoBattleOn(browser, url, kTablet);
  checkBannerAtFoot(s);
  await shot(page, 'battle');
  await context.close();
}

// The defeat screen: a battle left alone after its first punch (frames as fast as they run) is
// lost, and PLAY AGAIN is a thumb's size, clear of the banner.
async function loseABattle(browser, origin, phone) {
  kPhone = phone;
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  await loadGame(page, `${origin}/?battle=1,2,3&seed=2&fast=1`);
  // the first turn waits for its first press; the tutorial over it may have gone by itself
  const first = await waitFor(page, 'the first turn', (t) => tappable(t, 'RedButton') && !tappable(t, 'SkipTutorialButton') || tappable(t, 'SkipTutorialButton'), 30);
  const skip = tappable(first, 'SkipTutorialButton');
  if (skip) await page.touchscreen.tap(skip.x, skip.y);
  await waitFor(page, 'the tutorial to go', (t) => !tappable(t, 'SkipTutorialButton'), 10);
  const punch = await waitForButton(page, 'RedButton', 30);
  await page.touchscreen.tap(punch.x, punch.y);
  await waitForButton(page, 'playAgainButton', 120);
  await shot(page, 'defeat');
  await context.close();
}

async function main() {
  const server = await serve(dir);
  const url = `http://127.0.0.1:${server.address().port}/${kSeed}`;
  // WebGL 2 without a GPU: ANGLE on SwiftShader. Playwright itself adds --no-sandbox when it must.
  const browser = await chromium.launch({
    executablePath: process.env.FC_CHROMIUM || '/usr/bin/chromium',
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  try {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    page.on('console', (m) => {
      if (/content fault|cannot|could not/.test(m.text())) problems.push(m.text());
    });

    // First load: a fresh browser. Through the menu's screens into a battle, whose first one
    // opens with the tutorial.
    const loaded = await loadGame(page, url);
    const start = { frame: loaded.frame, at: Date.now() };
    await waitForButton(page, 'CloseWhatsNewButton', 30);   // the launch notice covers the main-hero screen
    const wayIn = await tapIntoBattle(page);
    const skip = await waitForButton(page, 'SkipTutorialButton', 30);
    await page.touchscreen.tap(skip.x, skip.y);
    await waitFor(page, 'the tutorial to close', (s) => !tappable(s, 'SkipTutorialButton'));

    // The attack phase: the three buttons take taps.
    let s = await waitFor(page, 'the attack buttons', (s) => kAttackButtons.every((n) => tappable(s, n)), 30);
    const buttons = kAttackButtons.map((n) => tappable(s, n));
    if (s.fighters.length < 2) fail(`expected the main hero and the enemy on stage, got ${JSON.stringify(s.fighters)}`);
    const png = await page.screenshot({ path: kScreenshot, scale: 'css' });
    checkPicture(await lookAt(page, png, buttons, s.fighters));

    // A second finger taps nothing while the first one holds the press: a punch would hurt the
    // enemy within a second or so, when its hit lands.
    const before = s.enemyHealth;
    const phase = s.playState;
    await secondFingerTap(page, emptySpot(s), buttons[0]);
    const frameAfter = (await state(page)).frame;
    s = await waitFor(page, 'forty more frames', (t) => t.frame >= frameAfter + 40);
    if (s.enemyHealth !== before || s.playState !== phase)
      fail(`a second finger pressed an attack button: enemy health ${before} -> ${s.enemyHealth}, playState ${phase} -> ${s.playState}`);

    // Attack: PUNCH, then KICK and ENERGY while they still take taps; the enemy gets hurt.
    await page.touchscreen.tap(buttons[0].x, buttons[0].y);
    for (const name of ['GreenButton', 'YellowButton']) {
      await page.waitForTimeout(300);
      const b = tappable(await state(page), name);
      if (b) await page.touchscreen.tap(b.x, b.y);
    }
    s = await waitFor(page, 'the attack to hurt the enemy', (t) => t.enemyHealth < before, 15);
    const elapsed = (Date.now() - start.at) / 1000;
    const gameFramesPerSecond = (s.frame - start.frame) / elapsed;

    // Leaving the tab pauses the game with its pause menu; coming back leaves it paused.
    await setPageHidden(page, true);
    s = await waitFor(page, 'the hidden page to pause the game', (t) => t.paused && tappable(t, 'ResumeButton'), 10);
    await setPageHidden(page, false);
    const back = s.frame;
    s = await waitFor(page, 'thirty frames after coming back', (t) => t.frame >= back + 30);
    if (!s.paused) fail('the game resumed by itself when the page came back');
    checkTouchAreas(s);   // the pause menu's
    await shot(page, 'pause-menu');

    // "Save replay" downloads the run's log and says so on the screen.
    const download = page.waitForEvent('download', { timeout: 10000 });
    await tapAsAPerson(page, 'SaveReplayButton');
    const saved = await download;
    await page.waitForFunction(() => getComputedStyle(document.getElementById('notice')).display !== 'none', null, { timeout: 5000 });
    const notice = await page.evaluate(() => document.getElementById('notice').textContent);
    if (!notice.includes(saved.suggestedFilename())) fail(`saving the replay showed "${notice}", not its file ${saved.suggestedFilename()}`);
    await shot(page, 'replay-saved');
    // A browser that refuses the download: the line says the replay was not saved (F5 this time).
    await page.evaluate(() => {
      window.fcCreateObjectURL = URL.createObjectURL;
      URL.createObjectURL = () => { throw new Error('downloads are blocked'); };
    });
    await page.keyboard.press('F5');
    await page.waitForFunction(() => /not saved/.test(document.getElementById('notice').textContent), null, { timeout: 5000 })
      .catch(async () => fail(`a refused download showed "${await page.evaluate(() => document.getElementById('notice').textContent)}"`));
    await page.evaluate(() => { URL.createObjectURL = window.fcCreateObjectURL; });
    const resume = tappable(await state(page), 'ResumeButton');
    await page.touchscreen.tap(resume.x, resume.y);
    s = await waitFor(page, 'the game to resume', (t) => !t.paused);

    // The rest of the battle and the screens after it.
    await afterTheBattle(page);
    s = await state(page);

    // A save (the unlock a fusion makes) is copied to the browser's storage and found again.
    // The way in may have fused and unlocked someone already: the save is of one still locked.
    const kUnlock = Array.from({ length: kGalleryCount }, (_, i) => i + 1).find((n) => !s.unlocked.includes(n));
    if (kUnlock === undefined) fail('every gallery character is unlocked before the save');
    await page.evaluate((n) => Module.ccall('fc_web_unlock', null, ['number'], [n]), kUnlock);
    await waitFor(page, 'the save to reach the browser storage', (t) => t.unlocked.includes(kUnlock));
    await page.waitForFunction(() => Module.fcSaveCopies.requested > 0 && Module.fcSaveCopies.done === Module.fcSaveCopies.requested, null, { timeout: 10000 });
    await page.reload();
    const again = await waitFor(page, 'the first frame after the reload', (t) => t.frame >= 1 && t.firstFrameMs > 0);
    if (!again.storedAtStart || !again.unlocked.includes(kUnlock))
      fail(`after the reload the unlock is gone: unlocked ${JSON.stringify(again.unlocked)}, stored record found ${again.storedAtStart}`);
    if (problems.length) fail('the page reported problems:\n  ' + problems.join('\n  '));

    await playOnSecondPhone(browser, url);
    await playOnTablet(browser, url);
    for (const phone of kPhones) await loseABattle(browser, `http://127.0.0.1:${server.address().port}`, phone);
    if (touchProblems.size) fail('controls a thumb cannot tap well:\n  ' + [...touchProblems].join('\n  '));

    const sizes = Object.fromEntries(kPageFiles.map((f) => [f, gzippedSize(f)]));
    const size = Object.values(sizes).reduce((a, b) => a + b, 0);
    const table = kPageFiles.map((f) => `${f} ${(sizes[f] / 1000).toFixed(1)}`).join(', ');
    if (size > kMostDownload) fail(`the download is ${(size / 1000).toFixed(1)} KB gzipped, over ${kMostDownload / 1000} KB (${table})`);
    const throttledMs = await throttledLoad(browser, url);
    const installed = await checkInstalled(page, server);
    if (problems.length) fail('the page reported problems:\n  ' + problems.join('\n  '));
    console.log(`browser test passed (phones 740x360 and 844x390 touch, a 1024x768 tablet, Chromium headless, SwiftShader WebGL 2)`);
    console.log(`  into the battle by touch: ${wayIn.join(', ')}, SkipTutorialButton`);
    console.log(`  load to first frame: ${loaded.firstFrameMs.toFixed(0)} ms (${again.firstFrameMs.toFixed(0)} ms on the reload); the game's start to its first frame: ${(loaded.firstFrameMs - loaded.startMs).toFixed(0)} ms`);
    console.log(`  the game's start, phase by phase: ${loaded.startup.map(([phase, at], k) => `${phase} ${(at - (k ? loaded.startup[k - 1][1] : loaded.startMs)).toFixed(0)}`).join(', ')} ms`);
    console.log(`  frame work (input, logic, drawing calls): median ${s.frameMs.median} ms, p99 ${s.frameMs.p99} ms over ${s.frameMs.count} frames`);
    console.log(`  game frames per second: ${gameFramesPerSecond.toFixed(1)} (the game runs at 30); frame to frame: median ${s.intervalMs.median} ms, p99 ${s.intervalMs.p99} ms`);
    console.log(`  download: ${(size / 1000).toFixed(1)} KB gzipped (${table} KB)`);
    console.log(`  first load on a phone's network (9 Mbit/s, 150 ms): ${throttledMs.toFixed(0)} ms to the first frame`);
    console.log(`  installed: manifest "${installed.manifest.name}" (${installed.manifest.display}, ${installed.manifest.orientation}); offline reload to the first frame in ${installed.offline.firstFrameMs.toFixed(0)} ms`);
    console.log(`  screenshot: ${kScreenshot}`);
  } finally {
    await browser.close();
    if (server.listening) server.close();
  }
}

if (require.main === module) {
  main().catch((e) => {
    console.error('browser test FAILED: ' + e.message);
    process.exit(1);
  });
}

module.exports = { serve };   // bench/web-startup.cjs serves the build the same way
