// The browser build end to end in headless Chromium: the page loads the game a step a frame and plays
// it in real time (the loading's and the play's frame times are printed) and saves as it plays; a tap through the page's automation function
// and a finger on the canvas each hit a zombie and pay gold, and the finger starts the sound; the
// gold survives a reload (the saves live in the browser's storage) and so does the rest when one
// save is damaged; a picture of the page shows the road and the HUD; a wide window letterboxes; the
// progress reset starts the game again in the page and a reload keeps the fresh game.
//   node web/test/browser-test.mjs SITE_DIR OUT_DIR
import { writeFileSync, mkdirSync } from 'node:fs';
import { join, normalize } from 'node:path';
import { Browser, Page, check, serve } from './chromium.mjs';
import { decodePng } from './png.mjs';
import { inspectPage } from './page-picture.mjs';

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: browser-test.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
const gold = (state) => BigInt(state.profile.gold.amount);

/// Reloads the page and waits for its game; the old document answers until the new one has
/// replaced it, and the mark tells them apart.
async function reload(page) {
  await page.evaluate('window.gravetapBeforeReload = true');
  await page.send('Page.reload', { ignoreCache: true });
  await page.waitForGame();
}

/// Taps the zombie nearest the barricades with `tap` ([x, y] on the page, which is the game's
/// screen) until the gold rises, a second of game time apart (the Hand's cooldown).
async function tapUntilPaid(page, tap) {
  let state = await page.drive({ cmd: 'state', parts: ['profile', 'zombies'] });
  const before = gold(state);
  for (let attempt = 0; attempt < 20; ++attempt) {
    const alive = state.zombies.filter((zombie) => zombie.lifeState === 'Alive');
    const target = alive.sort((a, b) => b.screen[1] - a.screen[1])[0];
    if (target) await tap(target.screen);
    await page.drive({ cmd: 'advance', seconds: 1 });
    state = await page.drive({ cmd: 'state', parts: ['profile', 'zombies'] });
    if (gold(state) > before) return { before, after: gold(state) };
  }
  throw new Error(`tapping the zombies paid nothing: the gold stayed ${before}`);
}

const saves = '/saves/data';
const listSaves = (page) => page.evaluate(`JSON.stringify(Module.FS.readdir('${saves}'))`).then(JSON.parse);
const soundState = (page) =>
  page.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');

/// The game is built a step a frame behind the loading screen, so no one frame holds the page for
/// the whole load; how long the longest takes depends on the machine: printed, not checked.
async function reportLoadingFrames(page) {
  const { frameTimes } = await page.evaluate('JSON.stringify(window.gravetapStatus())').then(JSON.parse);
  console.log(`loading: ${frameTimes.loadingFrames} frames, the longest ${frameTimes.longestLoadingWorkMs} ms of work`);
}

/// Real-time play: the frame times, and the autosave that keeps a page left without a pause.
async function playInRealTime(page) {
  await new Promise((resolve) => setTimeout(resolve, 6000));
  const played = (await page.evaluate('JSON.stringify(window.gravetapStatus())').then(JSON.parse)).frameTimes;
  console.log(`frame times while played: ${JSON.stringify(played)}`);
  check(played.frames > 60, `only ${played.frames} frames in six seconds`);
  // The autosave counts the frames' time, which a loaded machine draws less of.
  for (let waited = 0; !(await listSaves(page)).includes('gamecontroller.json') && waited < 20; ++waited) {
    await new Promise((resolve) => setTimeout(resolve, 1000));
  }
  await page.evaluate('window.gravetapSavesStored()');
  await reload(page);
  const saved = await listSaves(page);
  check(saved.includes('gamecontroller.json'), `the played game left no save: ${saved.join(', ')}`);
}

/// A tap through the protocol and a finger on the canvas each pay gold; the finger starts the sound.
/// From here on the page is driven: time moves only when a command advances it. Returns the gold.
async function tapZombies(page) {
  // Browsers hold sound back until a touch (headless Chromium too, without an autoplay flag).
  const soundBefore = await soundState(page);
  await page.drive({ cmd: 'advance', seconds: 4 });
  // A new player is welcomed first: the tutorial's finger points at the button that starts the waves.
  const { tutorial } = await page.drive({ cmd: 'state', parts: ['tutorial'] });
  if (tutorial.finger) {
    await page.drive({ cmd: 'click', path: tutorial.finger });
    await page.drive({ cmd: 'advance', seconds: 4 });
  }
  const byProtocol = await tapUntilPaid(page, async ([x, y]) => {
    await page.drive({ cmd: 'pointer', x, y, down: true });
    await page.drive({ cmd: 'advance', steps: 1 });
    await page.drive({ cmd: 'pointer', x, y, down: false });
  });
  console.log(`gold ${byProtocol.before} -> ${byProtocol.after} after tapping a zombie through gravetapDrive`);
  const byTouch = await tapUntilPaid(page, async ([x, y]) => {
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await page.nextFrames();
    await page.drive({ cmd: 'advance', steps: 1 });
    await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.nextFrames();
  });
  console.log(`gold ${byTouch.before} -> ${byTouch.after} after touching a zombie on the page`);
  const soundAfter = await soundState(page);
  check(soundAfter === 'running', `the sound is ${soundAfter} after a touch (it was ${soundBefore} before)`);
  console.log(`sound: ${soundBefore} before the first touch, ${soundAfter} after`);
  return byTouch.after;
}

/// The pause saves; the page's storage has the files once its copy has ended.
async function reloadKeepsGold(page, earned) {
  await page.drive({ cmd: 'pause' });
  await page.evaluate('window.gravetapSavesStored()');
  await reload(page);
  const state = await page.drive({ cmd: 'state', parts: ['profile'] });
  check(gold(state) >= earned, `after the reload the gold is ${gold(state)}, it was ${earned}`);
  console.log(`gold after the reload: ${gold(state)}`);
}

/// A damaged save in the browser's storage is set aside under a dated name; the rest plays on.
async function damagedSaveIsSetAside(page, earned) {
  const files = await listSaves(page);
  check(files.includes('barricades.json'), `no barricades.json among the saves: ${files.join(', ')}`);
  await page.drive({ cmd: 'pause' });  // saves first, then the damage lands on the stored files
  await page.evaluate('window.gravetapSavesStored()');
  await page.evaluate(`Module.FS.writeFile('${saves}/damage.tmp', '{"broken'); ` +
    `Module.FS.rename('${saves}/damage.tmp', '${saves}/barricades.json'); window.gravetapSavesStored()`);
  await reload(page);
  const afterDamage = await listSaves(page);
  check(afterDamage.some((name) => name.startsWith('barricades.json.damaged-')),
    `the damaged save was not set aside: ${afterDamage.join(', ')}`);
  const state = await page.drive({ cmd: 'state', parts: ['profile'] });
  check(gold(state) >= earned, `a damaged barricades save cost the gold: ${gold(state)}, it was ${earned}`);
}

async function pictureShowsTheGame(page) {
  // Past the loading screen's fade, then drawn.
  await page.drive({ cmd: 'advance', seconds: 4 });
  await page.nextFrames();
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  const png = Buffer.from(data, 'base64');
  writeFileSync(join(outDir, 'web.png'), png);
  const problems = inspectPage(decodePng(png));
  check(problems.length === 0, `the page's picture (${join(outDir, 'web.png')}): ${problems.join('; ')}`);
}

/// A desktop's wide window shows the game as a 9:16 column in the middle, and the game follows.
async function wideWindowShowsAColumn(page) {
  await page.send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 800, deviceScaleFactor: 1, mobile: false });
  await page.nextFrames();
  await page.nextFrames();
  const box = await page.evaluate('JSON.stringify(document.getElementById("canvas").getBoundingClientRect())').then(JSON.parse);
  check(box.width === 450 && box.height === 800 && box.left === 415, `the canvas sits at ${JSON.stringify(box)} in a 1280x800 window`);
  await page.drive({ cmd: 'advance', steps: 1 });
  const { screen } = await page.drive({ cmd: 'state', parts: ['screen'] });
  check(screen.width === 450 && screen.height === 800, `the game's screen is ${JSON.stringify(screen)} in a 450x800 canvas`);
}

/// The cheats' progress reset starts the driven game again at once; what reaches the storage is the
/// fresh game's, so a reload does not bring the old one back.
async function resetStartsAgainAndIsStored(page, earned) {
  const cheats = 'WindowsCanvas/CheatsWindow/Panel/';
  const tap = async (path) => {
    const reply = await page.drive({ cmd: 'click', path });
    await page.drive({ cmd: 'advance', seconds: 0.5 });
    return reply;
  };
  await tap('PreferencesCanvas/CheatsButton');
  await tap(`${cheats}NextButton`);
  await tap(`${cheats}NextButton`);
  const reply = await page.drive({ cmd: 'click', path: `${cheats}Switches/ResetProgressButton` });
  check(reply.restarted === true, `the reset did not start the game again: ${JSON.stringify(reply)}`);
  await page.drive({ cmd: 'advance', seconds: 4 });
  const fresh = gold(await page.drive({ cmd: 'state', parts: ['profile'] }));
  check(fresh < earned, `after the reset the gold is ${fresh}, it was ${earned}`);
  await page.drive({ cmd: 'pause' });
  await page.evaluate('window.gravetapSavesStored()');
  await reload(page);
  const reloaded = gold(await page.drive({ cmd: 'state', parts: ['profile'] }));
  check(reloaded === fresh, `after the reset and a reload the gold is ${reloaded}, the new game had ${fresh}`);
  console.log(`gold after the progress reset: ${fresh}, after a reload: ${reloaded}`);
}

async function main() {
  mkdirSync(outDir, { recursive: true });
  const server = await serve(normalize(siteDir));
  const browser = new Browser();
  let failed = false;
  try {
    const page = await Page.open(browser);
    await page.send('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/` });
    await page.waitForGame();
    await reportLoadingFrames(page);
    await playInRealTime(page);
    const earned = await tapZombies(page);
    await reloadKeepsGold(page, earned);
    await damagedSaveIsSetAside(page, earned);
    await pictureShowsTheGame(page);
    await wideWindowShowsAColumn(page);
    await resetStartsAgainAndIsStored(page, earned);
  } catch (error) {
    failed = true;
    console.error(`FAILED: ${error.message}`);
    console.error(browser.log.join('').split('\n').filter((line) => /CONSOLE|ERROR/.test(line)).slice(-40).join('\n'));
  } finally {
    await browser.close();
    server.close();
  }
  process.exit(failed ? 1 : 0);
}

main();
