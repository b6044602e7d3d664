// What the browser test and the browser benchmark share: the page served on 127.0.0.1 by the
// project's own server, and Debian's chromium started headless with WebGL on SwiftShader and
// driven over the DevTools protocol (playwright-core, installed under build/web-driver).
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

// Design points (origin bottom left) to page pixels.
export function pagePoint(x, y) {
  return { x: (x * viewport.width) / 480, y: ((320 - y) * viewport.height) / 320 };
}

// The build folder served with the more-games list; resolves to { origin, stop }.
export async function serve(webDir) {
  const server = spawn('python3', [path.join(projectRoot, 'tools/moregames_server.py'), '--static', webDir],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  const lines = createInterface({ input: server.stdout });
  const [port] = await Promise.race([
    once(lines, 'line'),
    once(server, 'exit').then(() => { throw new Error('the page server did not start'); }),
  ]);
  return { origin: `http://127.0.0.1:${port.trim()}`, stop: () => server.kill() };
}

function chromiumPath() {
  if (process.env.TUMBLEROO_CHROMIUM) return process.env.TUMBLEROO_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Headless chromium with software WebGL and none of its calls home. The sandbox stays on
// except for root, where chromium refuses to start with it.
export async function launchBrowser() {
  const asRoot = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: !asRoot,
    args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
           '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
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
