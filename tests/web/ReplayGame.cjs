// The browser plays the native build's games: input logs recorded by the native headless
// autoplay (battles and seeds, whole-game runs through the screens) replay in headless Chromium,
// fetched by ?replay=URL or dropped on the page, to the very lines the native build printed; and a
// run the browser recorded (touches through the screens into a battle, the autoplayer to its
// end), saved with F5 as a download, replays natively to the lines the page told.
//
//   node tests/web/ReplayGame.cjs BUILD_WEB_DIR FUSECLASH [FUSECLASH...]   (scripts/compare-builds.sh)
//
// The first native build records the logs; every one of them replays the browser's. Prints one
// line: how many games the browser and the native builds agreed on.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const dir = path.resolve(process.argv[2] || 'build-web');
const natives = (process.argv.length > 3 ? process.argv.slice(3) : ['build/fuseclash']).map((f) => path.resolve(f));
const { chromium } = require(path.join(dir, 'node/node_modules/playwright-core'));

const kPhone = { viewport: { width: 915, height: 412 }, hasTouch: true, isMobile: true, acceptDownloads: true };
// What the native build records: battles with one and two enemies (a fused main hero among
// them), ad answers of each kind, two games in one log, and whole games through the screens.
const kRecorded = [
  ['--battle', '1,2,3', '--seed', '5'],
  ['--battle', '4,5,6,7', '--seed', '5'],
  ['--battle', '12,5,33,29', '--seed', '7', '--shuffle-updates'],
  ['--battle', '26,8,1,2', '--seed', '114', '--ads', 'fill'],
  ['--battle', '16,0,2,5', '--seed', '9', '--games', '2', '--ads', 'nofill'],
  ['--seed', '1', '--games', '2'],
  ['--seed', '5', '--games', '2', '--shuffle-updates', '--ads', 'slow'],
];

function fail(message) {
  throw new Error(message);
}

const lines = (text) => text.split('\n').filter((l) => l.length > 0);

function run(args, native = natives[0]) {
  return execFileSync(native, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

// The page's files, and the logs under /logs/.
function serve(folder, logs) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const [root, rest] = name.startsWith('/logs/') ? [logs, name.slice(6)] : [folder, name === '/' ? 'index.html' : name];
    const file = path.join(root, rest);
    if (!file.startsWith(root + path.sep)) return response.writeHead(403).end();
    fs.readFile(file, (error, data) => {
      if (error) return response.writeHead(404).end();
      response.writeHead(200, { 'content-type': types[path.extname(file)] || 'text/plain' }).end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const state = (page) => page.evaluate(() => Module.state());

async function waitFor(page, what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page).catch(() => null);
    if (s && test(s)) return s;
    if (Date.now() > until) fail(`timed out after ${seconds} s waiting for ${what}; last state ${JSON.stringify(s && { frame: s.frame, summary: s.summary, tappable: s.tappable && s.tappable.map((t) => t.name) })}`);
    await page.waitForTimeout(50);
  }
}

function same(what, browser, expected) {
  if (JSON.stringify(browser) !== JSON.stringify(expected))
    fail(`${what}: the browser told\n  ${browser.join('\n  ')}\nthe native build\n  ${expected.join('\n  ')}`);
}

const tappable = (s, name) => s.tappable.find((t) => t.name === name);
// A person's way from the menu into a battle, the button furthest along first.
const kWayIn = ['CloseWhatsNewButton', 'FuseButton', 'Mission1-1', 'EnemySelectionButton', 'ChoosingA',
                'PartnerStopButton', 'PartnerSelectionButton', 'MainStopButton'];

async function tapIntoBattle(page) {
  const until = Date.now() + 90 * 1000;
  let taps = 0;
  for (;;) {
    const s = await state(page);
    if (s.playState !== 0) return taps;
    if (Date.now() > until) fail(`no way into a battle; tappable now: ${s.tappable.map((t) => t.name)}`);
    // a full-screen advert waits for its close button, as a person taps it
    const next = s.advert ? s.advert.close : kWayIn.map((n) => tappable(s, n)).find(Boolean);
    if (next) {
      await page.touchscreen.tap(next.x, next.y);
      taps++;
    }
    await page.waitForTimeout(next ? 400 : 100);
  }
}

(async () => {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'fc-replay-'));
  const server = await serve(dir, tmp);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.FC_CHROMIUM || '/usr/bin/chromium',
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  let games = 0;
  try {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();

    // Native logs in the browser.
    for (const [k, args] of kRecorded.entries()) {
      const log = path.join(tmp, `native-${k}.log`);
      const expected = lines(run(['--headless', '--autoplay', ...args, '--record', log]));
      const what = `a log of ${args.join(' ')}`;
      if (k === 1) {
        // dropped on the page playing its own game
        await page.goto(`${base}?fast=1`);
        await waitFor(page, 'the first frame', (s) => s.frame > 0, 60);
        const text = fs.readFileSync(log, 'utf8');
        await page.evaluate((t) => {
          const data = new DataTransfer();
          data.items.add(new File([t], 'dropped.log', { type: 'text/plain' }));
          document.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
        }, text);
      } else {
        await page.goto(`${base}?replay=/logs/native-${k}.log&fast=1`);
      }
      const s = await waitFor(page, `the end of ${what}`, (s) => s.replaying && s.gameOver, 120);
      same(what, s.summary, expected);
      games += expected.filter((l) => l.startsWith('game ')).length;
    }

    // A run the browser recorded, replayed natively.
    await page.goto(`${base}?seed=3&ads=fill`);
    await waitFor(page, 'the first frame', (s) => s.frame > 0, 60);
    const taps = await tapIntoBattle(page);
    await page.evaluate(() => Module.ccall('fc_web_autoplay', null, ['number'], [1]));
    await waitFor(page, 'the end of the browser\'s game', (s) => s.gameOver, 120);
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('F5')]);
    const saved = path.join(tmp, 'browser.log');
    await download.saveAs(saved);
    if (process.env.FC_KEEP_LOG) fs.copyFileSync(saved, process.env.FC_KEEP_LOG);
    // the game plays on after the save: what the page told up to it
    const played = await state(page);
    const lastGame = played.summary.map((l) => l.startsWith('game ')).lastIndexOf(true);
    played.summary = played.summary.slice(0, lastGame + 1);
    const header = fs.readFileSync(saved, 'utf8').split('\n')[0];
    if (!/^# fuseclash input log \d+: seed 3, battle none, games 1, .*ads fill, .*from browser$/.test(header))
      fail(`the browser's log begins "${header}"`);
    if (played.presses < taps) fail(`the page counted ${played.presses} presses after ${taps} touches`);
    for (const native of natives)
      same(`the browser's log replayed by ${native}`, played.summary, lines(run(['--headless', '--autoplay', '--replay', saved], native)));
    games += played.summary.filter((l) => l.startsWith('game ')).length;
    await context.close();
    process.stdout.write(`browser replays: ${games} games, the native logs and the browser's own (${played.presses} presses, ${taps} of them touches) alike\n`);
    process.stdout.write(`games ${games}\n`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(tmp, { recursive: true, force: true });
  }
})().catch((error) => {
  process.stderr.write(`ReplayGame: ${error.message}\n`);
  process.exit(1);
});
