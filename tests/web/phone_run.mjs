// The browser test's phone run: the page as a phone's browser meets it, in chromium's device
// emulation (touch only, a mobile page at three device pixels to a CSS pixel, landscape and then
// upright). The page can be installed (its manifest read, its service worker active, the build
// kept in one cache named for it); the picture is drawn at the device's pixels; the page keeps
// pinches, double taps, long presses and drags to the game; a game is played by touch to its
// result, two fingers at once among the taps, with a trip to the background on the way (the
// page left and gone back to: pagehide and visibilitychange), after which the pause scene
// waits; upright, the hint to turn the phone shows and takes the touches meant for it, and goes
// when the phone is turned back; the page, reloaded with the network off, plays again; and a new
// build on the server replaces the old one whole, once no page of the old one is open.
// Screenshots: phone_game.png and phone_portrait.png in the test's folder. The phone's page is
// served from a copy of the build, which the run changes into a new build at its end.
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { serve, launchPhone, phoneLandscape, phonePortrait, designToPage, collectFaults, waitForSteps,
  playToResult, readTrace, projectRoot } from './browser.mjs';

const MENU_STEPS = 300;
// Design points of what the run touches.
const START = [97, 75];
const LANE = [400, 160];
const SECOND_FINGER = [300, 200];
// The pause scene's resume button once it has slid in, and the result panel's retry.
const RESUME = [410, 245];
const RETRY = [346, 92];
// The game's touch lock after a swing is half a second; a second finger later than that swings too.
const FINGER_APART_MS = 700;
// What the browser itself says of a request that a page without the network cannot make (the
// more-games list): the only console errors the run allows, and only while offline.
const OFFLINE_REQUEST = /^Failed to load resource: net::ERR_INTERNET_DISCONNECTED$/;

function landscapePoint([x, y]) {
  return designToPage(phoneLandscape, x, y);
}

async function touch(page, point) {
  await page.touchscreen.tap(point.x, point.y);
}

// Resolves once the trace has a line that `matches`, after the first `after` lines.
async function traceLine(page, matches, after = 0, timeoutMs = 15000) {
  const limit = Date.now() + timeoutMs;
  for (;;) {
    const found = (await readTrace(page)).slice(after).find(matches);
    if (found) return found;
    if (Date.now() > limit) throw new Error(`no trace line like ${matches} within ${timeoutMs} ms`);
    await page.waitForTimeout(100);
  }
}

const isScene = (name) => (line) => line.event === 'scene' && line.name === name;

// Evaluates the (asynchronous) `question` in the page until it answers true.
async function until(page, question, timeoutMs = 30000) {
  const limit = Date.now() + timeoutMs;
  while (!(await page.evaluate(question))) {
    if (Date.now() > limit) throw new Error(`the page never answered true to ${question}`);
    await page.waitForTimeout(250);
  }
}

async function checkInstallable(page, cdp, check) {
  await page.waitForFunction(() => Module.tumblerooPhone.serviceWorker !== 'none', null, { timeout: 30000 });
  const worker = await page.evaluate(() => Module.tumblerooPhone.serviceWorker);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const manifest = await cdp.send('Page.getAppManifest');
  const read = JSON.parse(manifest.data || '{}');
  check('the page can be installed: its manifest is read and its service worker is active',
        worker === 'active' && installabilityErrors.length === 0 && manifest.errors.length === 0 &&
        read.display === 'fullscreen' && read.orientation === 'landscape',
        `worker ${worker}; ${installabilityErrors.map((e) => e.errorId).join(', ') || 'no installability errors'}; ` +
        `manifest errors ${manifest.errors.length}, display ${read.display}, orientation ${read.orientation}`);
  const kept = await page.evaluate(async () => {
    const version = await (await fetch('service-worker.js')).text().then((text) => /"version": "(\w+)"/.exec(text)[1]);
    const names = await caches.keys();
    const cache = names.length === 1 ? await caches.open(names[0]) : null;
    const entries = cache ? await cache.keys() : [];
    return { version, names, entries: entries.map((request) => new URL(request.url).pathname) };
  });
  check('the service worker keeps the whole build in one cache named for it',
        kept.names.length === 1 && kept.names[0] === `tumbleroo-${kept.version}` &&
        ['/', '/tumbleroo.js', '/tumbleroo.wasm', '/tumbleroo.data', '/manifest.webmanifest', '/icon-512.png']
          .every((file) => kept.entries.includes(file)),
        `${kept.names.join(', ')}: ${kept.entries.length} files`);
}

async function checkSharpAndStill(page, cdp, check) {
  const sizes = await page.evaluate(() => ({ canvas: [Module.canvas.width, Module.canvas.height],
                                              css: [innerWidth, innerHeight], ratio: devicePixelRatio }));
  check('the picture is drawn at the device\'s pixels',
        sizes.ratio === 3 && sizes.canvas[0] === sizes.css[0] * 3 && sizes.canvas[1] === sizes.css[1] * 3,
        `canvas ${sizes.canvas.join(' x ')} for ${sizes.css.join(' x ')} CSS pixels at ${sizes.ratio}`);

  // A pinch, a double tap, a drag and a long press on the canvas, and a menu asked for there (a
  // long press where the game's own touch handling lets the browser have it). A listener on the
  // window hears every menu last, and tells whether the page kept it from showing.
  await page.evaluate(() => {
    window.menusShown = [];
    window.addEventListener('contextmenu', (event) => window.menusShown.push(!event.defaultPrevented));
  });
  const centre = landscapePoint([240, 160]);
  const touchGesture = { x: centre.x, y: centre.y, gestureSourceType: 'touch' };
  await cdp.send('Input.synthesizePinchGesture', { ...touchGesture, scaleFactor: 2.5 });
  await cdp.send('Input.synthesizeTapGesture', { ...touchGesture, tapCount: 2 });
  await cdp.send('Input.synthesizeScrollGesture', { ...touchGesture, yDistance: -300, xDistance: -200 });
  await cdp.send('Input.synthesizeTapGesture', { ...touchGesture, duration: 1500 });
  await page.evaluate(() => Module.canvas.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })));
  const still = await page.evaluate(() => ({
    scale: visualViewport.scale, scrolled: [scrollX, scrollY, visualViewport.offsetLeft, visualViewport.offsetTop],
    menusShown: window.menusShown, selection: String(getSelection()),
    touchAction: getComputedStyle(Module.canvas).touchAction, userSelect: getComputedStyle(document.body).userSelect,
  }));
  check('pinches, double taps, drags, long presses and selections leave the page as it was',
        still.scale === 1 && still.scrolled.every((offset) => offset === 0) && still.menusShown.length > 0 && !still.menusShown.includes(true) &&
        still.selection === '' && still.touchAction === 'none' && still.userSelect === 'none',
        JSON.stringify(still));
}

async function checkTwoFingers(page, cdp, check) {
  const first = landscapePoint(LANE);
  const second = landscapePoint(SECOND_FINGER);
  const before = (await readTrace(page)).length;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: first.x, y: first.y, id: 7 }] });
  await page.waitForTimeout(FINGER_APART_MS);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [
    { x: first.x, y: first.y, id: 7 }, { x: second.x, y: second.y, id: 9 }] });
  await page.waitForTimeout(100);
  // The second finger lifts first (the first stays), then the first.
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: first.x, y: first.y, id: 7 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(200);
  const taps = (await readTrace(page)).slice(before).filter((line) => line.event === 'tap');
  const near = (tap, [x, y]) => Math.abs(tap.x - x) < 1.5 && Math.abs(tap.y - y) < 1.5;
  check('two fingers on the screen are two touches of the game: the second swings while the first is down',
        taps.length === 2 && near(taps[0], LANE) && near(taps[1], SECOND_FINGER) && taps.every((tap) => tap.accepted),
        JSON.stringify(taps));
}

// Leaves the page for another and goes back: the browser hides it (pagehide, visibilitychange),
// keeps it whole and shows it again. The whole screen is given up first, as a phone does when it
// sends the browser away (a page left in fullscreen is not kept).
async function tripToTheBackground(page, check) {
  const before = (await readTrace(page)).length;
  const soundBefore = await page.evaluate(async () => {
    if (document.fullscreenElement) await document.exitFullscreen();
    return Module.SDL2?.audioContext?.state ?? 'none';
  });
  await page.goto('about:blank');
  await page.waitForTimeout(500);
  await page.goBack({ waitUntil: 'commit' });
  await page.waitForFunction(() => window.Module?.tumblerooLifecycle?.hidden === false, null, { timeout: 10000 });
  const trips = await page.evaluate(() => Module.tumblerooLifecycle.trips.slice(-2));
  const [away, back] = trips;
  check('a hidden page is the background: the director pauses and the sound is suspended',
        away?.event === 'background' && away.paused && soundBefore === 'running' && away.sound === 'suspended',
        `${JSON.stringify(away)}, sound before ${soundBefore}`);
  const soundAfter = await page.evaluate(() => Module.SDL2.audioContext.state);
  check('a page shown again is the foreground: the director runs and the sound resumes',
        back?.event === 'foreground' && !back.paused && back.sound === 'resumed' && soundAfter === 'running',
        `${JSON.stringify(back)}, sound after ${soundAfter}`);
  const pause = await traceLine(page, isScene('pause'), before);
  const between = (await readTrace(page)).slice(before);
  check('the game left in play waits on the pause scene for the player',
        pause && !between.some((line) => line.event === 'gameover'), `${between.length} trace lines since`);
  await page.waitForTimeout(1000);  // the buttons slide in
  const resumed = (await readTrace(page)).length;
  await touch(page, landscapePoint(RESUME));
  await traceLine(page, isScene('game'), resumed);
}

async function checkPortraitHint(page, shots, check) {
  await page.setViewportSize(phonePortrait);
  await page.waitForTimeout(700);
  const upright = await page.evaluate(() => ({ orientation: screen.orientation.type,
                                               hint: getComputedStyle(document.getElementById('turn')).display }));
  await page.screenshot({ path: path.join(shots, 'phone_portrait.png') });
  // Where the result panel's retry button shows in the strip of the game: the hint is over it.
  const before = (await readTrace(page)).length;
  const retry = designToPage(phonePortrait, ...RETRY);
  await touch(page, retry);
  await page.waitForTimeout(1500);
  const since = (await readTrace(page)).slice(before);
  check('held upright, the phone shows the hint to turn it, which takes the touches meant for it',
        upright.orientation.startsWith('portrait') && upright.hint === 'flex' &&
        !since.some((line) => line.event === 'scene' || line.event === 'tap'),
        `${upright.orientation}, hint ${upright.hint}, ${since.length} trace lines after a tap on it`);
  await page.setViewportSize(phoneLandscape);
  await page.waitForTimeout(700);
  const turned = await page.evaluate(() => ({ orientation: screen.orientation.type,
                                              hint: getComputedStyle(document.getElementById('turn')).display }));
  check('turned back to landscape, the hint is gone', turned.orientation.startsWith('landscape') && turned.hint === 'none',
        `${turned.orientation}, hint ${turned.hint}`);
}

async function checkOffline(context, page, check) {
  await page.evaluate(() => Module.tumblerooStorage.idle());
  await context.setOffline(true);
  await page.reload();
  await waitForSteps(page, MENU_STEPS);
  const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
  await touch(page, landscapePoint(START));
  await traceLine(page, isScene('game'));
  for (let i = 0; i < 3; ++i) {
    await touch(page, landscapePoint(LANE));
    await page.waitForTimeout(600);
  }
  const over = await traceLine(page, (line) => line.event === 'gameover', 0, 30000);
  const taps = (await readTrace(page)).filter((line) => line.event === 'tap').length;
  check('reloaded with the network off, the page starts from the service worker and plays a game',
        controlled && taps >= 3 && over, `controlled ${controlled}, ${taps} taps, game over at ${over.score}`);
  await context.setOffline(false);
}

// The build in `webDir` made a new one, as `make web` would after a change: two of its files
// changed, its service worker written again for all of them and the changed ones precompressed.
// Answers the text the changed files end with.
function rebuild(webDir) {
  const mark = 'the next build';
  appendFileSync(path.join(webDir, 'tumbleroo.js'), `\n/* ${mark} */\n`);
  appendFileSync(path.join(webDir, 'index.html'), `<!-- ${mark} -->\n`);
  const worker = readFileSync(path.join(webDir, 'service-worker.js'), 'utf8');
  const files = Object.keys(JSON.parse(/^var BUILD = ([^;]*);/m.exec(worker)[1]).files)
    .map((address) => (address === './' ? 'index.html' : address));
  const tools = path.join(projectRoot, 'tools/web');
  execFileSync('python3', [path.join(tools, 'service_worker.py'), path.join(projectRoot, 'hosts/web/page/service-worker.js'),
                           webDir, ...files], { stdio: 'ignore' });
  execFileSync('python3', [path.join(tools, 'precompress.py'), webDir, 'index.html', 'tumbleroo.js', 'service-worker.js'],
               { stdio: 'ignore' });
  return mark;
}

// A new build on the server: the open page goes on with the old one whole (its service worker
// installs the new build beside it and waits); once no page of the old build is open, the next
// page is all the new build and the old cache is gone.
async function checkNewBuild(context, page, origin, webDir, check) {
  const cacheNames = (on) => on.evaluate(() => caches.keys());
  const [oldCache] = await cacheNames(page);
  const mark = rebuild(webDir);
  const build = (on) => on.evaluate(async (text) => {
    const marked = async (address) => (await (await fetch(address)).text()).includes(text);
    const registration = await navigator.serviceWorker.getRegistration();
    return { page: await marked('./'), loader: await marked('tumbleroo.js'), caches: await caches.keys(),
             active: registration.active?.scriptURL && registration.active.state, waiting: !!registration.waiting };
  }, mark);
  await page.reload();
  await waitForSteps(page, 10);
  await until(page, async () => !!(await navigator.serviceWorker.getRegistration())?.waiting);
  const during = await build(page);
  check('a new build waits while a page of the old one is open, which keeps to the old build whole',
        !during.page && !during.loader && during.caches.includes(oldCache) && during.caches.length === 2,
        `${JSON.stringify(during)}, old cache ${oldCache}`);

  // The last page of the old build closes: the new worker takes over (the old one is dropped).
  const next = await context.newPage();
  const faults = collectFaults(next);
  const cdp = await context.newCDPSession(next);
  const states = new Map();
  cdp.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
    for (const version of versions) states.set(version.versionId, version.status);
  });
  await cdp.send('ServiceWorker.enable');
  await page.close();
  const limit = Date.now() + 30000;
  while (!([...states.values()].includes('redundant') && [...states.values()].includes('activated'))) {
    if (Date.now() > limit) throw new Error(`the new build's worker never took over: ${JSON.stringify([...states])}`);
    await next.waitForTimeout(100);
  }
  await next.goto(`${origin}/`);
  await waitForSteps(next, 10);
  await until(next, async () => (await caches.keys()).length === 1);
  const after = await build(next);
  check('once no page of the old build is open, the next page is the new build whole and the old cache is gone',
        after.page && after.loader && after.caches.length === 1 && after.caches[0] !== oldCache, JSON.stringify(after));
  return faults;
}

export async function runPhone(builtDir, shots, check) {
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'tumbleroo-phone-'));
  const profile = path.join(scratch, 'profile');
  const webDir = path.join(scratch, 'web');
  cpSync(builtDir, webDir, { recursive: true });
  const server = await serve(webDir);
  const origin = server.origin;
  const context = await launchPhone(profile);
  let offline = false;
  try {
    const page = context.pages()[0] ?? await context.newPage();
    const faults = collectFaults(page);
    const offlineFaults = [];
    page.on('console', (message) => {
      if (offline && message.type() === 'error' && OFFLINE_REQUEST.test(message.text())) offlineFaults.push(message.text());
    });
    const cdp = await context.newCDPSession(page);
    await page.goto(`${origin}/?trace`);
    await waitForSteps(page, MENU_STEPS);
    await checkInstallable(page, cdp, check);
    await checkSharpAndStill(page, cdp, check);

    // The first tap asks for the whole screen in landscape; after a trip to the background
    // (which ends fullscreen) the first tap asks again, and no other tap does.
    await touch(page, landscapePoint(START));
    await traceLine(page, isScene('game'));
    const firstAsk = await page.evaluate(() => ({ ...Module.tumblerooPhone }));
    check('the first tap asks for fullscreen and a landscape lock, and a refusal harms nothing',
          firstAsk.asks === 1 && firstAsk.fullscreen !== 'not asked' && firstAsk.orientation !== 'not asked',
          `fullscreen ${firstAsk.fullscreen}, orientation ${firstAsk.orientation}`);
    await tripToTheBackground(page, check);
    await checkTwoFingers(page, cdp, check);
    await page.screenshot({ path: path.join(shots, 'phone_game.png') });
    const { score, taps } = await playToResult(page, landscapePoint(LANE));
    const over = (await readTrace(page)).filter((line) => line.event === 'gameover');
    check('a game is played by touch to its result', over.length === 1 && over[0].score === score && score > 0,
          `score ${score} after ${taps} taps`);
    const asks = await page.evaluate(() => Module.tumblerooPhone.asks);
    check('back from the background out of fullscreen, the first tap asks again, and no other',
          asks === 2, `${asks} asks in ${taps + 4} taps`);
    await page.waitForTimeout(2500);  // the result panel comes up
    await checkPortraitHint(page, shots, check);

    offline = true;
    await checkOffline(context, page, check);
    offline = false;
    faults.push(...(await checkNewBuild(context, page, origin, webDir, check)));
    const unexpected = faults.filter((fault) => !offlineFaults.some((allowed) => fault.endsWith(allowed)));
    for (const fault of unexpected) console.log(fault);
    check('no console error and no uncaught exception on the phone', unexpected.length === 0,
          `${unexpected.length} seen; ${offlineFaults.length} requests the offline page could not make`);
  } finally {
    await context.close();
    server.stop();
    rmSync(scratch, { recursive: true, force: true });
  }
}
