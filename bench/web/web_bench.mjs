// The browser build's figures (make web-bench), on this machine's headless chromium with
// software WebGL: what a first visit transfers (the page's server counts the bytes it sends,
// precompressed where the browser takes it, the service worker's copies included); then, for the
// desktop page and for a phone (chromium's device emulation) unthrottled and with its CPU
// throttled 4x (about a mid-range phone) and 6x (about a low-end one): the time from navigation
// to the first drawn frame, and the cost of each turn of the frame loop (director steps and draw,
// on the page's performance clock) over 30 s of play from the home menu: games by touch, each
// game's end with the result panel opening over the menu, and retry back into a game. "Steady
// play" is the turns of games from a second after they began to the turn before their end. For the slowest turns
// (the worst 1 %) it tells how many director steps they ran and how their time split between the
// steps (with their events) and the draw. Prints the figures; exits 1 when one misses its target.
import path from 'node:path';
import { statSync } from 'node:fs';
import { serve, launchBrowser, viewport, phoneDevice, designToPage, waitForSteps, projectRoot }
  from '../../tests/web/browser.mjs';

const PLAY_MS = 30000;
const TAP_EVERY_MS = 150;
// A game is tapped this long, then left to end, so that every run sees games end and panels open.
const TAPPED_GAME_MS = 8000;
const SETTLING_MS = 1000;  // the start of a game, before its play counts as steady
const RESULT_MS = 2000;  // the result panel arrives and counts up
const START = [97, 75];
const RETRY = [346, 92];  // on the result panel
const LANE = [400, 160];
const FIRST_FRAMES = 3;  // fresh pages per run; the worst is the figure
const MiB = 1048576;

const RUNS = [
  { name: 'desktop page', device: { viewport, hasTouch: true }, rate: 1,
    targets: { firstFrameMs: 2000, medianMs: 4 } },
  { name: 'phone', device: phoneDevice, rate: 1, targets: {} },
  { name: 'phone at 4x CPU throttling', device: phoneDevice, rate: 4,
    targets: { firstFrameMs: 2000, p95Ms: 4, worstMs: 12 } },
  { name: 'phone at 6x CPU throttling', device: phoneDevice, rate: 6, targets: { steadyWorstMs: 16 } },
];
const TRANSFER_TARGET_MIB = 2.5;
const DOWNLOAD_TARGET_MIB = 8;  // uncompressed

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

async function openPage(browser, origin, run) {
  const context = await browser.newContext(run.device);
  const page = await context.newPage();
  if (run.rate > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: run.rate });
  }
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => window.Module?.tumblerooFrames?.firstFrameAt != null, null, { timeout: 60000 });
  return { context, page, firstFrameMs: await page.evaluate(() => Module.tumblerooFrames.firstFrameAt) };
}

// What a first visit transfers: the page, its program and pack, and the service worker keeping
// its copies (which the server answers "not modified", since the browser holds them already).
async function firstVisit(browser, server) {
  const before = server.sent().length;
  const { context, page } = await openPage(browser, server.origin, RUNS[0]);
  await page.waitForFunction(() => Module.tumblerooPhone.serviceWorker === 'active', null, { timeout: 60000 });
  await waitForSteps(page, 300);
  await context.close();
  return server.sent().slice(before);
}

// PLAY_MS of play from the home menu; every turn's cost, and those of steady play.
// PLAY_MS of play from the home menu; every turn's cost, and those of steady play.
async function play(page, run) {
  const point = (design) => designToPage(run.device.viewport, ...design);
  await waitForSteps(page, 300);
  // The turn in which a game ends (its result reaches the platform while the main scene is built
  // over it) is no steady play: the page's platform is asked to note which turn that is.
  await page.evaluate(() => {
    const platform = Module.tumblerooPlatform;
    const submit = platform.submitHighScore;
    window.resultTurns = [];
    platform.submitHighScore = (score) => {
      window.resultTurns.push(Module.tumblerooFrames.turns);
      return submit(score);
    };
  });
  // The turns since the last take, each with its index among all the page's turns.
  const take = async () => page.evaluate(() => {
    const taken = Module.tumblerooFrames.takeTurns();
    const first = Module.tumblerooFrames.turns - taken.length;
    return taken.map((turn, i) => ({ ...turn, index: first + i }));
  });
  const all = [];
  const steady = [];
  await take();
  const began = Date.now();
  let games = 0;
  let button = START;
  for (;;) {
    const lane = point(LANE);
    const { x, y } = point(button);
    await page.touchscreen.tap(x, y);
    games += 1;
    await page.waitForTimeout(SETTLING_MS);
    all.push(...(await take()));
    const gameBegan = Date.now();
    const ended = () => page.evaluate((n) => window.resultTurns.length >= n, games);
    while (!(await ended()) && Date.now() - began < PLAY_MS) {
      if (Date.now() - gameBegan < TAPPED_GAME_MS) await page.touchscreen.tap(lane.x, lane.y);
      await page.waitForTimeout(TAP_EVERY_MS);
    }
    const played = await take();
    const end = await page.evaluate((n) => window.resultTurns[n - 1] ?? Infinity, games);
    all.push(...played);
    steady.push(...played.filter((turn) => turn.index < end));
    if (end === Infinity || Date.now() - began >= PLAY_MS) break;
    await page.waitForTimeout(RESULT_MS);
    button = RETRY;
  }
  all.push(...(await take()));
  return { all, steady, games };
}

function describe(turns) {
  const sorted = turns.map((turn) => turn.ms).sort((a, b) => a - b);
  return { turns: sorted.length, median: percentile(sorted, 50), p95: percentile(sorted, 95),
           p99: percentile(sorted, 99), worst: sorted[sorted.length - 1] };
}

// The turns at or over the 95th percentile, and the worst 1 %: how many steps each ran and where
// the time went, on average.
function slowest(turns) {
  const sorted = turns.slice().sort((a, b) => b.ms - a.ms);
  const part = (share) => {
    const slow = sorted.slice(0, Math.max(1, Math.ceil(turns.length * share)));
    const mean = (key) => slow.reduce((sum, turn) => sum + turn[key], 0) / slow.length;
    return `${slow.length} turns: ${mean('steps').toFixed(1)} steps, ${mean('stepMs').toFixed(2)} ms stepping ` +
           `and ${mean('drawMs').toFixed(2)} ms drawing`;
  };
  const several = turns.filter((turn) => turn.steps > 1).length;
  return `slowest 5 % (${part(0.05)}), slowest 1 % (${part(0.01)}); ${several} of ${turns.length} turns ran more ` +
         'than one step';
}

const webDir = path.join(projectRoot, 'build/web');
const parts = ['index.html', 'phone.js', 'tumbleroo.js', 'tumbleroo.wasm', 'tumbleroo.data'].map((name) => ({
  name, bytes: statSync(path.join(webDir, name)).size,
}));
const download = parts.reduce((sum, part) => sum + part.bytes, 0);

const server = await serve(webDir);
const browser = await launchBrowser();
const missed = [];
function target(what, value, limit, unit) {
  if (limit === undefined) return '';
  if (value > limit) missed.push(what);
  return ` (target ${limit} ${unit}${value > limit ? ': MISSED' : ''})`;
}
try {
  const answers = await firstVisit(browser, server);
  const transferred = answers.reduce((sum, answer) => sum + answer.bytes, 0);
  const byFile = answers.filter((answer) => answer.bytes >= 10240)
    .map((answer) => `${answer.path} ${(answer.bytes / MiB).toFixed(2)} (${answer.encoding})`).join(', ');
  console.log(`first visit: ${(transferred / MiB).toFixed(2)} MiB transferred in ${answers.length} answers, ` +
              `${answers.filter((answer) => answer.status === 304).length} of them "not modified"; ` +
              `those of 10 KiB or more: ${byFile}` +
              target('transfer', transferred / MiB, TRANSFER_TARGET_MIB, 'MiB'));
  console.log(`download, uncompressed: ${(download / MiB).toFixed(2)} MiB (` +
              parts.map((part) => `${part.name} ${(part.bytes / MiB).toFixed(2)}`).join(', ') + ')' +
              target('download', download / MiB, DOWNLOAD_TARGET_MIB, 'MiB'));

  for (const run of RUNS) {
    const firstFrames = [];
    let last;
    for (let i = 0; i < FIRST_FRAMES; ++i) {
      if (last) await last.context.close();
      last = await openPage(browser, server.origin, run);
      firstFrames.push(last.firstFrameMs);
    }
    const { all, steady, games } = await play(last.page, run);
    await last.context.close();
    const whole = describe(all);
    const calm = describe(steady);
    const t = run.targets;
    console.log(`${run.name}:`);
    console.log(`  first frame: ${firstFrames.map((ms) => ms.toFixed(0)).join(', ')} ms after navigation` +
                target(`${run.name} first frame`, Math.max(...firstFrames), t.firstFrameMs, 'ms'));
    console.log(`  frame loop over ${PLAY_MS / 1000} s (${games} games, their results and retries): ${whole.turns} turns, ` +
                `median ${whole.median.toFixed(2)} ms${target(`${run.name} median`, whole.median, t.medianMs, 'ms')}, ` +
                `95th percentile ${whole.p95.toFixed(2)} ms${target(`${run.name} 95th percentile`, whole.p95, t.p95Ms, 'ms')}, ` +
                `99th ${whole.p99.toFixed(2)} ms, worst ${whole.worst.toFixed(2)} ms` +
                target(`${run.name} worst`, whole.worst, t.worstMs, 'ms'));
    console.log(`  steady play: ${calm.turns} turns, median ${calm.median.toFixed(2)} ms, 95th percentile ` +
                `${calm.p95.toFixed(2)} ms, 99th ${calm.p99.toFixed(2)} ms, worst ${calm.worst.toFixed(2)} ms` +
                target(`${run.name} steady worst`, calm.worst, t.steadyWorstMs, 'ms'));
    console.log(`  ${slowest(all)}`);
  }
} finally {
  await browser.close();
  server.stop();
}
if (missed.length) console.log(`missed: ${missed.join(', ')}`);
process.exit(missed.length ? 1 : 0);
