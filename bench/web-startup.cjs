// The browser build's start, phase by phase: loads the page N times in headless Chromium
// (SwiftShader WebGL 2, a 740x360 phone held sideways), each in a fresh browser context (nothing
// cached, no offline worker yet), and prints the median of each start-up phase the page's state
// hook gives (its `startup` list: page time when each phase ended), of the game's start to its
// first frame, and of the page's load to its first frame.
//
//   node bench/web-startup.cjs [BUILD_WEB_DIR [RUNS]]     (after scripts/web.sh --build)
'use strict';
const path = require('path');
const { serve } = require('../tests/web/BrowserGame.cjs');

const dir = path.resolve(process.argv[2] || 'build-web');
const runs = Number(process.argv[3] || 10);
const { chromium } = require(path.join(dir, 'node/node_modules/playwright-core'));
const kPhone = { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function main() {
  const server = await serve(dir);
  const browser = await chromium.launch({
    executablePath: process.env.FC_CHROMIUM || '/usr/bin/chromium',
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const loads = [];
  try {
    for (let i = 0; i < runs; ++i) {
      const context = await browser.newContext(kPhone);
      const page = await context.newPage();
      await page.goto(`http://127.0.0.1:${server.address().port}/?seed=1`);
      const until = Date.now() + 30000;
      let s = null;
      while (!(s && s.firstFrameMs > 0)) {
        if (Date.now() > until) throw new Error(`no first frame after 30 s: ${JSON.stringify(s)}`);
        await page.waitForTimeout(20);
        s = await page.evaluate(() => (window.Module && Module.state ? Module.state() : null)).catch(() => null);
      }
      loads.push(s);
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${runs} loads of ${dir} at 740x360, medians (ms the phase took, page time it ended):`);
  console.log(`  ${'files in, runtime started the game'.padEnd(40)} ${''.padStart(7)}    at ${median(loads.map((s) => s.startMs)).toFixed(1).padStart(7)}`);
  for (let k = 0; k < loads[0].startup.length; ++k) {
    const took = loads.map((s) => s.startup[k][1] - (k ? s.startup[k - 1][1] : s.startMs));
    const at = loads.map((s) => s.startup[k][1]);
    console.log(`  ${loads[0].startup[k][0].padEnd(40)} ${median(took).toFixed(1).padStart(7)} ms at ${median(at).toFixed(1).padStart(7)}`);
  }
  const shown = loads.map((s) => s.firstFrameMs - s.startMs);
  console.log(`the game's start to its first frame: median ${median(shown).toFixed(1)} ms (fastest ${Math.min(...shown).toFixed(1)}, slowest ${Math.max(...shown).toFixed(1)}); load to first frame: median ${median(loads.map((s) => s.firstFrameMs)).toFixed(1)} ms`);
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
