// What the browser test and the browser benchmark share: the page served on 127.0.0.1 by the
// project's own server (or, for the site, a plain static one), and Debian's chromium started
// headless with WebGL on SwiftShader and driven over the DevTools protocol (playwright-core,
// installed under build/web-driver), as a desktop browser or as a phone's.
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const projectRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const require = createRequire(path.join(projectRoot, 'build/web-driver/'));
const { chromium } = require('playwright-core');

// The page in pixels: twice the 480 x 320 design space, as the desktop window.
export const viewport = { width: 960, height: 640 };

// A phone held in landscape (a common 19.5:9 screen in CSS pixels, three device pixels each),
// and the same phone upright.
export const phoneLandscape = { width: 844, height: 390 };
export const phonePortrait = { width: 390, height: 844 };
// The browser of such a phone: touch only, a mobile page at three device pixels to a CSS pixel.
export const phoneDevice = { viewport: phoneLandscape, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Design points (origin bottom left) to pixels of a page of that size, where the game is
// letterboxed into the middle.
export function designToPage(page, x, y) {
  const scale = Math.min(page.width / 480, page.height / 320);
  return { x: (page.width - 480 * scale) / 2 + x * scale, y: (page.height - 320 * scale) / 2 + (320 - y) * scale };
}

// Design points to pixels of the desktop page.
export function pagePoint(x, y) {
  return designToPage(viewport, x, y);
}

// The build folder served with the more-games list by the project's page server, or with `plain`
// a site's folder by a plain static server (tests/web/plain_static_server.py); resolves to
// { origin, stop, sent }, where sent() lists the page server's answers so far, each
// { path, status, encoding, bytes } (the body as sent; the plain server tells none).
export async function serve(webDir, { plain = false } = {}) {
  const command = plain ? [path.join(projectRoot, 'tests/web/plain_static_server.py'), webDir]
                        : [path.join(projectRoot, 'tools/moregames_server.py'), '--static', webDir];
  const server = spawn('python3', command, { stdio: ['ignore', 'pipe', 'pipe'] });
  const answers = [];
  createInterface({ input: server.stderr }).on('line', (line) => {
    const answer = /^moregames_server: \w+ (\S+) (\d+) (\S+) (\d+) bytes$/.exec(line);
    if (answer) answers.push({ path: answer[1], status: Number(answer[2]), encoding: answer[3], bytes: Number(answer[4]) });
  });
  const lines = createInterface({ input: server.stdout });
  const [port] = await Promise.race([
    once(lines, 'line'),
    once(server, 'exit').then(() => { throw new Error('the page server did not start'); }),
  ]);
  return { origin: `http://127.0.0.1:${port.trim()}`, stop: () => server.kill(), sent: () => answers.slice() };
}

function chromiumPath() {
  if (process.env.TUMBLEROO_CHROMIUM) return process.env.TUMBLEROO_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Headless chromium with software WebGL and none of its calls home. The sandbox stays on
// except for root, where chromium refuses to start with it.
function launchOptions() {
  const asRoot = process.getuid?.() === 0;
  return {
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: !asRoot,
    args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
           '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  };
}

export async function launchBrowser() {
  return chromium.launch(launchOptions());
}

// The browser of a phone held in landscape (phoneDevice) with a profile of its own in
// `profileDir` (an installable page needs one: the browser never offers to install from a
// private window). Its back-forward cache is on, so a page left and gone back to is hidden and
// shown again whole, as a tab sent to the background.
export async function launchPhone(profileDir) {
  return chromium.launchPersistentContext(profileDir, {
    ...launchOptions(),
    ignoreDefaultArgs: ['--disable-back-forward-cache'],
    ...phoneDevice,
  });
}

// Every console error and uncaught exception of a page, for a test that must see none.
export function collectFaults(page) {
  const faults = [];
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => faults.push(`uncaught: ${error.message}`));
  return faults;
}

// Resolves with the first console line that matches `pattern` (its match).
export function consoleLine(page, pattern, timeoutMs) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      page.off('console', listen);
      reject(new Error(`no console line like ${pattern} within ${timeoutMs} ms`));
    }, timeoutMs);
    function listen(message) {
      const match = pattern.exec(message.text());
      if (!match) return;
      clearTimeout(timer);
      page.off('console', listen);
      resolve(match);
    }
    page.on('console', listen);
  });
}

// Waits until the game has run at least `steps` director steps and drawn them.
export async function waitForSteps(page, steps, timeoutMs = 30000) {
  await page.waitForFunction((n) => window.Module?.tumblerooFrames?.steps >= n, steps, { timeout: timeoutMs });
}

// Taps `lane` (page pixels) with a finger every `everyMs` until the game's result reaches the
// page's platform; the score it was given and the taps it took.
export async function playToResult(page, lane, { everyMs = 120, timeoutMs = 180000 } = {}) {
  const submitted = consoleLine(page, /score (\d+) submitted/, timeoutMs);
  let over = false;
  submitted.then(() => { over = true; }, () => { over = true; });
  let taps = 0;
  while (!over) {
    await page.touchscreen.tap(lane.x, lane.y);
    taps += 1;
    await page.waitForTimeout(everyMs);
  }
  const [, score] = await submitted;
  return { score: Number(score), taps };
}

// The game's trace so far, one object a line, of a page opened with ?trace.
export async function readTrace(page) {
  const text = await page.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), '/tmp/trace.jsonl');
  return text.split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));
}
