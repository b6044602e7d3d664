// The browser build's figures (make web-bench), on this machine's headless chromium with
// software WebGL: time from navigation to the first drawn frame, the cost of each turn of the
// frame loop (director steps and draw, on the page's performance clock) over 10 s of play, and
// the download (loader, program and asset pack, uncompressed). Targets: first frame within 2 s,
// median turn within 4 ms, download within 8 MiB. Prints the figures; exits 1 when one misses.
import path from 'node:path';
import { statSync } from 'node:fs';
import { serve, launchBrowser, viewport, pagePoint, waitForSteps, projectRoot } from '../../tests/web/browser.mjs';

const PLAY_MS = 10000;
const TAP_EVERY_MS = 150;
const START = [97, 75];
const RETRY = [346, 92];  // on the result panel
const LANE = [400, 160];
const RUNS = 3;  // first-frame times are taken from fresh pages; the best and the worst are shown
const TARGETS = { firstFrameMs: 2000, medianTurnMs: 4, downloadBytes: 8 * 1024 * 1024 };

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

async function firstFrame(browser, origin) {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => window.Module?.tumblerooFrames?.firstFrameAt != null, null, { timeout: 30000 });
  const at = await page.evaluate(() => Module.tumblerooFrames.firstFrameAt);
  return { context, page, at };
}

// Taps the lane for PLAY_MS; a game that ends is retried at once, so the time is play. The
// turns of the result panels between games are dropped; the costs of the games' turns remain.
async function play(page) {
  await waitForSteps(page, 300);
  const start = pagePoint(...START);
  await page.mouse.click(start.x, start.y);
  await page.waitForTimeout(1000);  // the game scene comes 0.4 s after the button
  await page.evaluate(() => Module.tumblerooFrames.takeCosts());
  let ended = false;
  page.on('console', (message) => { if (/score \d+ submitted/.test(message.text())) ended = true; });
  const lane = pagePoint(...LANE);
  const retry = pagePoint(...RETRY);
  const costs = [];
  let games = 1;
  let played = 0;
  let since = Date.now();
  while (played + (Date.now() - since) < PLAY_MS) {
    await page.touchscreen.tap(lane.x, lane.y);
    await page.waitForTimeout(TAP_EVERY_MS);
    if (!ended) continue;
    played += Date.now() - since;
    costs.push(...(await page.evaluate(() => Module.tumblerooFrames.takeCosts())));
    await page.waitForTimeout(1500);  // the panel arrives and counts up
    await page.mouse.click(retry.x, retry.y);
    await page.waitForTimeout(1000);
    await page.evaluate(() => Module.tumblerooFrames.takeCosts());
    ended = false;
    games += 1;
    since = Date.now();
  }
  costs.push(...(await page.evaluate(() => Module.tumblerooFrames.takeCosts())));
  return { costs, games };
}

const webDir = path.join(projectRoot, 'build/web');
const parts = ['tumbleroo.js', 'tumbleroo.wasm', 'tumbleroo.data', 'index.html'].map((name) => ({
  name, bytes: statSync(path.join(webDir, name)).size,
}));
const download = parts.reduce((sum, part) => sum + part.bytes, 0);

const server = await serve(webDir);
const browser = await launchBrowser();
let figures;
try {
  const firstFrames = [];
  let last;
  for (let run = 0; run < RUNS; ++run) {
    if (last) await last.context.close();
    last = await firstFrame(browser, server.origin);
    firstFrames.push(last.at);
  }
  const { costs: played, games } = await play(last.page);
  const costs = played.sort((a, b) => a - b);
  figures = {
    firstFrameMs: Math.max(...firstFrames),
    medianTurnMs: percentile(costs, 50),
    downloadBytes: download,
  };
  console.log(`first frame: ${firstFrames.map((ms) => ms.toFixed(0)).join(', ')} ms after navigation ` +
              `(${RUNS} fresh pages; target ${TARGETS.firstFrameMs} ms)`);
  console.log(`frame loop over ${PLAY_MS / 1000} s of play (${games} games): ${costs.length} turns, median ` +
              `${percentile(costs, 50).toFixed(2)} ms, 95th percentile ${percentile(costs, 95).toFixed(2)} ms, ` +
              `worst ${costs[costs.length - 1].toFixed(2)} ms (target: median ${TARGETS.medianTurnMs} ms)`);
  console.log(`download: ${(download / 1048576).toFixed(2)} MiB (` +
              parts.map((part) => `${part.name} ${(part.bytes / 1048576).toFixed(2)} MiB`).join(', ') +
              `; target ${TARGETS.downloadBytes / 1048576} MiB)`);
} finally {
  await browser.close();
  server.stop();
}
const missed = Object.keys(TARGETS).filter((key) => figures[key] > TARGETS[key]);
if (missed.length) console.log(`missed: ${missed.join(', ')}`);
process.exit(missed.length ? 1 : 0);
