// The browser test: the game built for the browser (make web) in Debian's headless chromium.
// It loads the page, checks that its sample friends are the stand-ins' data file's, compares the
// home menu with its golden picture, switches music off, plays a game with mouse and touch to its
// result (the banner it shows and hides logged once), reloads, checks that the setting and the
// best score were kept in the browser's storage, and opens the more-games list fetched from the
// page's server with the games' pictures. Any console error or uncaught exception fails it. Then
// the same page on an emulated phone (phone_run.mjs). With --site DIR it plays the browser site
// (make web-dist) unpacked in DIR instead, served by a plain static server, checks that the page's
// first line carries the version in the site's name, and leaves the phone to the build's own run.
//   node tests/web/browser_test.mjs [--site DIR]   (TUMBLEROO_UPDATE_GOLDEN=1 writes the golden)
import path from 'node:path';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { serve, launchBrowser, viewport, pagePoint, collectFaults, consoleLine, waitForSteps, playToResult,
  projectRoot } from './browser.mjs';
import { compareWithGolden } from './golden.mjs';
import { runPhone } from './phone_run.mjs';

// The home menu after the intro, at exactly this many director steps (5 s of game time).
const MENU_STEPS = 300;
const GOLDEN = path.join(projectRoot, 'tests/hosts/golden/webgl/menu_home.png');
// Design points of what the test presses.
const START = [97, 75];
const SETTINGS = [25, 85];
const MUSIC = [31, 155];
const MORE_GAMES = [447, 72];
const LANE = [400, 160];

const results = [];
function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'ok' : 'FAILED'}: ${name}${detail ? ` (${detail})` : ''}`);
}

async function press(page, [x, y]) {
  const point = pagePoint(x, y);
  await page.mouse.click(point.x, point.y);
}

async function readDataFile(page, name) {
  return page.evaluate((file) => {
    try { return FS.readFile('/data/' + file, { encoding: 'utf8' }); } catch (missing) { return null; }
  }, name);
}

// The site's folder, tumbleroo-web-VERSION, when --site names one.
function siteArgument() {
  const at = process.argv.indexOf('--site');
  return at > 0 ? path.resolve(process.argv[at + 1]) : null;
}

async function main() {
  const site = siteArgument();
  const webDir = site ?? path.join(projectRoot, 'build/web');
  const shots = path.join(projectRoot, site ? 'build/web-dist-test' : 'build/web-test');
  mkdirSync(shots, { recursive: true });
  const server = await serve(webDir, { plain: site !== null });
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport, hasTouch: true });
    const page = await context.newPage();
    const faults = collectFaults(page);
    const missingPictures = [];
    let bannerLines = 0;
    page.on('console', (message) => {
      if (/texture: cannot load '\/data\/moregames_/.test(message.text())) missingPictures.push(message.text());
      if (/ad banner/.test(message.text())) bannerLines += 1;
    });

    const started = consoleLine(page, /browser mode: personal best (\d+)/, 30000);
    const firstLine = site && consoleLine(page, /^tumbleroo (\S+): video /, 30000);
    await page.goto(`${server.origin}/?holdAt=${MENU_STEPS}`);
    await started;
    if (site) {
      const [, version] = await firstLine;
      check('the page\'s first line carries the site\'s version', path.basename(site) === `tumbleroo-web-${version}`,
            `tumbleroo ${version} in ${path.basename(site)}`);
    }
    await page.waitForFunction(() => Module.tumblerooFrames.firstFrameAt !== null, null, { timeout: 30000 });
    check('the first frame is drawn', true);
    // The page's sample friends are read from the data file the Java stand-in reads.
    const sampleData = readFileSync(path.join(projectRoot, 'java/txgamekit/sample-data.properties'), 'utf8');
    const sampleNames = [...sampleData.matchAll(/^friend\.\d+=([^,]*),/gm)].map((match) => match[1]);
    const friends = JSON.parse(await page.evaluate(() => Module.tumblerooPlatform.getFriendsJson()));
    check('the sample friends are those of the stand-ins\' data file',
          sampleNames.length > 0 && friends.map((friend) => friend.name).join() === sampleNames.join(),
          friends.map((friend) => `${friend.name} ${friend.highScore}`).join(', '));
    await waitForSteps(page, MENU_STEPS);
    const menu = await page.screenshot({ path: path.join(shots, 'menu_home.png') });
    if (process.env.TUMBLEROO_UPDATE_GOLDEN === '1') {
      mkdirSync(path.dirname(GOLDEN), { recursive: true });
      writeFileSync(GOLDEN, menu);
      console.log(`golden written: ${GOLDEN}`);
    } else {
      const comparison = await compareWithGolden(browser, menu, readFileSync(GOLDEN));
      check('the home menu matches its golden', comparison.matches, comparison.detail);
    }
    await page.evaluate(() => { Module.tumblerooFrames.holdAtStep = null; });

    // Music off through the settings column: the setting to find again after the reload.
    await press(page, SETTINGS);
    await page.waitForTimeout(800);
    await press(page, MUSIC);
    await page.waitForTimeout(300);
    check('the music switch is stored as off', /setting_music=false/.test(await readDataFile(page, 'settings.txt')));

    await press(page, START);
    const { score, taps } = await playToResult(page, pagePoint(...LANE));
    await page.waitForTimeout(3000);  // the result panel counts up
    await page.screenshot({ path: path.join(shots, 'result_panel.png') });
    check('a game is played to its result', Number.isInteger(score), `score ${score} after ${taps} taps`);
    check('the game scored', score > 0, `score ${score}`);
    // The game showed and hid the banner on the menu, in the game and on the result.
    check('the page shows no banner and says so once', bannerLines === 1, `${bannerLines} lines`);

    await page.evaluate(() => Module.tumblerooStorage.idle());
    const restarted = consoleLine(page, /browser mode: personal best (\d+)/, 30000);
    await page.goto(`${server.origin}/`);  // the same page again, this time not held
    const [, best] = await restarted;
    check('the best score survives a reload', Number(best) === score, `personal best ${best}`);
    await waitForSteps(page, 10);
    check('the music switch survives a reload', /setting_music=false/.test(await readDataFile(page, 'settings.txt')));

    // The more-games list from the page's own server, through the browser's fetch.
    await waitForSteps(page, MENU_STEPS);
    // The converter's closing trace line tells that the answer arrived and was read.
    const fetched = consoleLine(page, /\[TDJson\] - end -/, 20000);
    await press(page, MORE_GAMES);
    await fetched;
    await page.waitForTimeout(2000);
    await page.screenshot({ path: path.join(shots, 'more_games.png') });
    check('the more-games list arrives from the page\'s server', true);
    const pictures = await page.evaluate(() => FS.readdir('/data').filter((name) => name.startsWith('moregames_')));
    check('the more-games pictures are in the writable directory', pictures.length >= 3 && missingPictures.length === 0,
          `${pictures.length} pictures; ${missingPictures.join('; ') || 'none missing'}`);

    for (const fault of faults) console.log(fault);
    check('no console error and no uncaught exception', faults.length === 0, `${faults.length} seen`);

    if (!site) await runPhone(webDir, shots, check);
  } finally {
    await browser.close();
    server.stop();
  }
}

try {
  await main();
} catch (error) {
  console.log(`FAILED: ${error.stack || error}`);
  results.push({ name: 'the run', ok: false });
}
const failed = results.filter((result) => !result.ok).length;
console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
