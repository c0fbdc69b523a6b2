// Plays the browser build in headless Chromium as a phone player would: the splash video plays
// over the canvas and a tap skips it, the title comes up and its buttons lead to a wave, taps
// shoot a cat, sounds and music play, hiding the page pauses the game, and the save of a
// finished wave outlives a reload. Then the phone's side: phones of today's shapes and a tablet
// lay a wave out whole, an upright phone shows the turn-your-phone picture and turning it starts
// the game, turning it mid-wave holds the wave, the back gesture pauses a wave and stays on the
// page, a resize lays the next screen out for the new shape, a screen waits for a part of the
// pack that has not come, the page is an installable web app that plays offline. Writes
// screenshots and the measured figures (download sizes, time to the first picture on a phone's
// network, time to a wave's first frame, the world step's cost) to the output folder.
//
// Usage: node play.mjs SITE_FOLDER OUTPUT_FOLDER
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node play.mjs SITE_FOLDER OUTPUT_FOLDER');
  process.exit(2);
}
fs.mkdirSync(out, {recursive: true});

// Phones held sideways, as the emulation of their browsers reports them, and a tablet.
const phones = {
  '19.5x9': {width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
             isLandscape: true},
  '20x9': {width: 914, height: 411, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true,
           isLandscape: true},
  '4x3': {width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
          isLandscape: true},
};
const phone = phones['19.5x9'];
const upright = (shape) => ({...shape, width: shape.height, height: shape.width, isLandscape: false});
// A phone's network on a good day, and its processor against this machine's.
const phoneNetwork = {offline: false, latency: 170, downloadThroughput: 9e6 / 8,
                      uploadThroughput: 2e6 / 8};
const phoneSlowdown = 4;
const budgets = {siteGzipped: 10e6, titleGzipped: 1.5e6, firstPictureMs: 4000, waveFrameMs: 800};
const tracePath = '/trace.jsonl';
let passed = 0;
let failed = 0;
const figures = {};

function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

// A time is a figure, not a check: this machine is shared, so it is said against its budget.
function timing(name, ms, budget, detail) {
  const verdict = ms === null ? 'not measured' : ms <= budget ? 'within' : 'OVER';
  console.log(`time ${name}: ${ms} ms ${detail} (${verdict} its ${budget} ms)`);
}

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function findChromium() {
  const candidates = [process.env.PURRZAP_CHROMIUM, '/usr/lib/chromium/chromium'];
  for (const dir of (process.env.PATH || '').split(':')) candidates.push(path.join(dir, 'chromium'));
  return candidates.find((file) => file && fs.existsSync(file));
}

function serve() {
  const server = spawn('python3', [path.join(here, '../../tools/web-serve'), site],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const match = /http:\/\/[\d.:]+\//.exec(chunk.toString());
      if (match) resolve({server, address: match[0]});
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

async function trace(page) {
  const text = await page.evaluate((file) => {
    try {
      return new TextDecoder().decode(Module.FS.readFile(file));
    } catch (error) {
      return '';
    }
  }, tracePath);
  // The last line may still be on its way.
  return text.split('\n').slice(0, -1).map((line) => JSON.parse(line));
}

async function waitFor(page, what, test, timeout = 30000, ...args) {
  try {
    await page.waitForFunction(test, {timeout, polling: 100}, ...args);
    return true;
  } catch (error) {
    console.log(`     (gave up waiting for ${what})`);
    return false;
  }
}

const stats = (page) => page.evaluate(() => {
  const s = Module.purrzap.stats;
  return {designWidth: s.designWidth, designHeight: s.designHeight, screen: s.screen,
          paused: s.paused, turnPhone: s.turnPhone, steps: s.steps, screenMs: s.screenMs,
          firstPictureMs: s.firstPictureMs, startMs: s.startMs};
});

// Waits until the running screen is `screen` and has been drawn.
const showing = (page, screen, timeout = 60000) => waitFor(
    page, screen, (name) => window.Module && Module.purrzap && name in Module.purrzap.stats.screenMs &&
                            Module.purrzap.stats.screen === name, timeout, screen);

async function open(page, query, screen) {
  const started = Date.now();
  await page.goto(`${address}?${query}`, {waitUntil: 'load'});
  const shown = screen ? await showing(page, screen)
                       : await waitFor(page, 'the first frame',
                                       () => window.Module && Module.purrzap.stats.firstFrameMs !== null,
                                       60000);
  return {shown, wallMs: Date.now() - started};
}

// Design points (y up) to page points, as the game lays its picture on the canvas.
async function toPage(page, x, y) {
  return page.evaluate((x, y) => {
    const canvas = Module.canvas;
    const outW = canvas.width;
    const outH = canvas.height;
    const designW = Module.purrzap.stats.designWidth;
    const designH = Module.purrzap.stats.designHeight;
    const fit = Math.min(outW / designW, outH / designH);
    const factor = fit >= 1 ? Math.floor(fit) : fit;
    const left = (outW - designW * factor) / 2;
    const top = (outH - designH * factor) / 2;
    const ratio = outW / canvas.clientWidth;
    return {x: (left + x * factor) / ratio, y: (top + (designH - y) * factor) / ratio};
  }, x, y);
}

async function tap(page, x, y) {
  const point = await toPage(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// Where the game's picture lies on the canvas, in canvas pixels, and whether all of it is there.
async function picture(page) {
  return page.evaluate(() => {
    const canvas = Module.canvas;
    const {designWidth: w, designHeight: h} = Module.purrzap.stats;
    const fit = Math.min(canvas.width / w, canvas.height / h);
    const factor = fit >= 1 ? Math.floor(fit) : fit;
    const box = {left: (canvas.width - w * factor) / 2, top: (canvas.height - h * factor) / 2,
                 width: w * factor, height: h * factor, factor};
    box.inside = box.left >= 0 && box.top >= 0 && box.left + box.width <= canvas.width &&
                 box.top + box.height <= canvas.height;
    return box;
  });
}

// Every response the browser received, for the download figures.
function countDownloads(cdp) {
  const log = {responses: new Map(), finished: [], pageAt: null};
  cdp.on('Network.requestWillBeSent', (e) => {
    if (log.pageAt === null && e.type === 'Document') log.pageAt = e.timestamp;
  });
  cdp.on('Network.responseReceived', (e) => log.responses.set(e.requestId, e.response.url));
  cdp.on('Network.loadingFinished', (e) => {
    log.finished.push({url: log.responses.get(e.requestId), bytes: e.encodedDataLength,
                       at: e.timestamp});
  });
  return log;
}

async function launch(profile) {
  return puppeteer.launch({executablePath: chromium, headless: true, args, userDataDir: profile,
                           defaultViewport: phone});
}

const chromium = findChromium();
if (!chromium) {
  console.error('play.mjs: no chromium found (install Debian\'s chromium or set PURRZAP_CHROMIUM)');
  process.exit(1);
}
const {server, address} = await serve();
const profiles = [];
const newProfile = () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'purrzap-web-'));
  profiles.push(dir);
  return dir;
};
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync',
              '--disable-quic', '--mute-audio'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browsers = [];
const errors = [];
function watch(page) {
  page.on('console', (message) => {
    // The game says on stderr (a console warning) what asset it missed.
    if (message.type() === 'error' || /^purrzap: missing/.test(message.text()))
      errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  return page;
}

try {
  // The first visit on a phone's network, from nothing: how much comes before the first picture
  // and how long it takes.
  {
    const browser = await launch(newProfile());
    browsers.push(browser);
    const page = watch(await browser.newPage());
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', phoneNetwork);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: phoneSlowdown});
    const downloads = countDownloads(cdp);
    const started = Date.now();
    await page.goto(address, {waitUntil: 'domcontentloaded'});
    // The page's own loading bar, part filled while the first parts come.
    const filling = await waitFor(page, 'the loading bar to fill', () => {
      const fill = document.getElementById('fill');
      const filled = fill ? parseFloat(fill.style.width) || 0 : 0;
      return document.getElementById('loading').classList.contains('shown') && filled >= 20 &&
             filled <= 80;
    }, 30000);
    if (filling) await page.screenshot({path: path.join(out, 'loading.png')});
    check('the page shows its loading bar while the first parts come', filling);
    const pictured = await waitFor(page, 'the first picture on a phone\'s network',
                                   () => window.Module && Module.purrzap &&
                                         Module.purrzap.stats.firstPictureMs !== null, 90000);
    figures.slowNetworkFirstPictureMs = pictured ?
        Math.round(await page.evaluate(() => Module.purrzap.stats.firstPictureMs)) : null;
    const elapsed = Date.now() - started;
    // What had fully come by the first picture, counted from the page's own request.
    const pictureAt = downloads.pageAt + (figures.slowNetworkFirstPictureMs || 0) / 1000;
    figures.firstDownloadBytes = downloads.finished.filter((f) => f.at <= pictureAt)
                                     .reduce((sum, f) => sum + f.bytes, 0);
    timing(`the first picture on a phone's network (9 Mbit/s, 170 ms, processor slowed 4x)`,
           figures.slowNetworkFirstPictureMs, budgets.firstPictureMs,
           `after the page was asked for (${elapsed} ms by the clock)`);
    await browser.close();
    browsers.pop();
  }

  const browser = await launch(newProfile());
  browsers.push(browser);
  const page = watch(await browser.newPage());
  const cdp = await page.createCDPSession();

  // The title, as a player opening the address sees it: the splash video comes first, over the
  // canvas, and a tap skips it.
  await page.goto(`${address}?trace=${tracePath}`, {waitUntil: 'load'});
  const splash = await waitFor(page, 'the splash video',
                               () => document.querySelector('.purrzap-video') !== null, 60000);
  await wait(500);
  await page.screenshot({path: path.join(out, 'splash.png')});
  const box = splash && await (await page.$('.purrzap-video')).boundingBox();
  if (box) await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  const skipped = await waitFor(page, 'the game to hear the splash ended',
                                () => Module.purrzap.video.heard === 1 &&
                                      document.querySelector('.purrzap-video') === null);
  check('the splash video plays over the canvas and a tap skips it', splash && skipped);
  const drawn = await showing(page, 'ModeSelectScene', 30000);
  figures.firstPictureMs = await page.evaluate(() => Math.round(Module.purrzap.stats.firstPictureMs));
  await wait(1500);
  await page.screenshot({path: path.join(out, 'title.png')});
  check('the title is drawn', drawn);
  const touched = await page.evaluate(() => ({
    kept: Module.purrzap.storage.persistAsked,
    entry: history.state && history.state.purrzap === true,
    fullscreen: document.fullscreenElement !== null || Module.purrzap.page.fullscreenFailed,
  }));
  check('the first touch asks to keep the save, for full screen, and puts the page\'s own entry ' +
        'in the history', touched.kept && touched.entry && touched.fullscreen, JSON.stringify(touched));

  // Every part of the pack comes, and then a service worker keeps the game: the browser has
  // nothing against installing it, and a reload without a network still reaches the title.
  const allHere = await waitFor(page, 'every part of the pack',
                                () => Module.purrzap.parts.installed.every(Boolean), 60000);
  const working = await waitFor(page, 'the service worker',
                                () => navigator.serviceWorker && navigator.serviceWorker.controller !== null,
                                60000);
  check('every part of the pack comes and a service worker takes the page', allHere && working);
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  check('Chromium has nothing against installing the game', installabilityErrors.length === 0,
        installabilityErrors.map((e) => e.errorId).join(', '));
  const {errors: manifestErrors} = await cdp.send('Page.getAppManifest');
  check('the web app manifest reads without errors', manifestErrors.length === 0,
        manifestErrors.map((e) => e.message).join(' | '));
  await page.setOfflineMode(true);
  const offline = await open(page, '', 'ModeSelectScene');
  check('without a network, a reload after one visit reaches the title', offline.shown);
  await page.setOfflineMode(false);

  // From the title to the first wave, the way the game's own bot presses through the menus; the
  // splash plays to its end this time.
  await page.goto(`${address}?autoplay&seed=1&trace=${tracePath}`, {waitUntil: 'load'});
  const reached = await waitFor(page, 'the first wave', () => {
    try {
      const text = new TextDecoder().decode(Module.FS.readFile('/trace.jsonl'));
      return /"event":"scene","screen":"Zone1Wave1/.test(text);
    } catch (error) {
      return false;
    }
  }, 120000);
  const ended = await page.evaluate(() => Module.purrzap.video.heard);
  const walk = (await trace(page)).filter((e) => e.event === 'scene').map((e) => e.screen);
  check('the splash plays to its end and the title\'s buttons lead to the first wave',
        reached && ended >= 1, walk.join(' > '));
  // The career's cutscene before the wave is a second video; the wave comes once it has ended.
  if (walk.includes('CutsceneScene')) {
    check('the cutscene before the wave plays to its end and the wave follows', ended === 2,
          `${ended} videos ended`);
  }

  // A wave's first frame, opened in a new tab with everything it needs kept from before, the
  // processor slowed.
  const timed = [];
  for (let i = 0; i < 3; i++) {
    const tab = watch(await browser.newPage());
    const tabCdp = await tab.createCDPSession();
    await tabCdp.send('Emulation.setCPUThrottlingRate', {rate: phoneSlowdown});
    await tab.goto(`${address}?start=wave:1-1&seed=1`, {waitUntil: 'load'});
    if (await showing(tab, 'Zone1Wave1Scene'))
      timed.push(Math.round(await tab.evaluate(() => Module.purrzap.stats.screenMs.Zone1Wave1Scene)));
    await tab.close();
  }
  figures.waveFirstFrameSlowedMs = timed.length ? Math.min(...timed) : null;
  check('a wave opened from its address comes up each time, processor slowed 4x',
        timed.length === 3);
  timing('a wave\'s first frame, all it needs kept from before, processor slowed 4x',
         figures.waveFirstFrameSlowedMs, budgets.waveFrameMs,
         `after the page was asked for (best of ${timed.join(', ')})`);

  // Phones of today's shapes and a tablet, each with a wave: the whole of the design area, 180
  // to 220 points high, lies on the canvas (the powerup bar along its bottom edge included).
  for (const [name, shape] of Object.entries(phones)) {
    await page.setViewport(shape);
    const opened = await open(page, 'start=wave:1-1&seed=1', 'Zone1Wave1Scene');
    await wait(1500);
    const s = await stats(page);
    const box = await picture(page);
    await page.screenshot({path: path.join(out, `wave-${name}.png`)});
    check(`a ${name} screen lays the wave out 180 to 220 points high, all of it on the canvas`,
          opened.shown && s.designHeight >= 180 && s.designHeight <= 220 && box.inside,
          `${s.designWidth}x${s.designHeight} points at x${box.factor}`);
  }

  // Upright, the page shows the turn-your-phone picture and the game does not start; turned
  // sideways it starts with the splash.
  await page.setViewport(upright(phone));
  await page.goto(address, {waitUntil: 'load'});
  await wait(2000);
  const held = await page.evaluate(() => ({
    turn: Module.purrzap.stats.turnPhone,
    shown: document.getElementById('turn').classList.contains('shown'),
    started: Module.purrzap.stats.startMs !== null,
  }));
  await page.screenshot({path: path.join(out, 'turn-your-phone.png')});
  check('an upright phone shows the turn-your-phone picture and the game waits',
        held.turn && held.shown && !held.started, JSON.stringify(held));
  await page.setViewport(phone);
  const turned = await waitFor(page, 'the splash after turning the phone',
                               () => document.querySelector('.purrzap-video') !== null &&
                                     !document.getElementById('turn').classList.contains('shown'),
                               30000);
  check('turned sideways, the game starts with the splash', turned);

  // A wave, played by touch; turned upright mid-wave it holds, and turned back it plays on
  // after a touch.
  let opened = await open(page, `start=wave:1-1&seed=1&trace=${tracePath}`, 'Zone1Wave1Scene');
  check('the wave starts', opened.shown);
  await waitFor(page, 'a cat', () => {
    try {
      return new TextDecoder().decode(Module.FS.readFile('/trace.jsonl')).includes('"spawn"');
    } catch (error) {
      return false;
    }
  });
  let kills = [];
  for (let round = 0; round < 60 && kills.length === 0; round++) {
    const events = await trace(page);
    kills = events.filter((e) => e.event === 'kill');
    const lanes = [...new Set(events.filter((e) => e.event === 'spawn').map((e) => e.y))];
    for (const y of lanes) await tap(page, 200, y + 8);
    // An empty clip is reloaded by tapping Tom.
    if (round % 4 === 3) await tap(page, 24, 40);
    await wait(150);
  }
  const events = await trace(page);
  const shots = events.filter((e) => e.event === 'sound' && /gun|shot|pistol/.test(e.file));
  check('taps fire Tom\'s gun', shots.length > 0, `${shots.length} shots`);
  check('a tapped shot kills a cat', kills.length > 0,
        kills.length ? `${kills[0].type} at frame ${kills[0].frame}` : 'no kill');
  await page.screenshot({path: path.join(out, 'wave.png')});
  const sound = await page.evaluate(() => {
    const audio = Module.purrzap.audio;
    const music = Module.purrzap.music;
    return {state: audio.context && audio.context.state, decoded: audio.decoded,
            played: audio.played, music: music.file, musicPlaying: music.isPlaying(),
            musicFailed: music.failed};
  });
  check('effects are decoded and played through WebAudio',
        sound.state === 'running' && sound.decoded > 0 && sound.played > 0, JSON.stringify(sound));
  check('the wave\'s music streams through an audio element',
        sound.musicPlaying && /music_level1_wave1/.test(sound.music) && sound.musicFailed === 0);

  const stepsNow = async () => (await stats(page)).steps;
  await page.setViewport(upright(phone));
  await wait(1500);
  const uprightStats = await stats(page);
  const before = await stepsNow();
  await wait(1500);
  const duringUpright = (await stepsNow()) - before;
  const musicHeld = await page.evaluate(() => !Module.purrzap.music.isPlaying());
  await page.setViewport(phone);
  await wait(1500);
  const sideways = await stats(page);
  await tap(page, 160, 100);
  await wait(2000);
  const playing = await stats(page);
  check('turned upright mid-wave the wave holds with its music; turned back it plays on after a touch',
        uprightStats.turnPhone && uprightStats.paused && duringUpright === 0 && musicHeld &&
        !sideways.turnPhone && sideways.paused && !playing.paused && playing.steps > sideways.steps,
        JSON.stringify({duringUpright, musicHeld, sidewaysPaused: sideways.paused,
                        afterTouch: playing.steps - sideways.steps}));

  // The back gesture (the browser's back) is the game's back key: it pauses the wave, and the
  // page stays.
  await page.evaluate(() => { window.purrzapStillHere = true; });
  await page.goBack();
  await wait(1000);
  const backed = await page.evaluate(() => ({here: window.purrzapStillHere === true,
                                             paused: Module.purrzap.stats.paused,
                                             screen: Module.purrzap.stats.screen}));
  check('the back gesture pauses the wave and the page stays', backed.here && backed.paused &&
        backed.screen === 'Zone1Wave1Scene', JSON.stringify(backed));

  // Hiding the page is going to the background: the world stops until it shows again.
  const hidden = await page.evaluate(async () => {
    const pretend = (hidden) => {
      Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
      Object.defineProperty(document, 'visibilityState',
                            {value: hidden ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    };
    const steps = () => Module.purrzap.stats.steps;
    const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    pretend(true);
    await wait(1200);
    const before = steps();
    await wait(2000);
    const during = steps() - before;
    pretend(false);
    await wait(2000);
    return {during, after: steps() - before - during};
  });
  check('a hidden page holds the game still', hidden.during === 0 && hidden.after > 0,
        JSON.stringify(hidden));

  // A whole wave played by the built-in bot: the same wave the desktop build is timed on, and
  // its end is saved. The save lives in the browser's storage and is there after a reload.
  opened = await open(page, `start=wave:1-1&seed=1&autoplay&trace=${tracePath}`);
  const waveSaved = await waitFor(page, 'the end of the wave', () => {
    try {
      return new TextDecoder().decode(Module.FS.readFile('/trace.jsonl')).includes('"save"');
    } catch (error) {
      return false;
    }
  }, 180000);
  check('the bot finishes the wave and it is saved', waveSaved);
  const times = await page.evaluate(() => Module.purrzap.stats);
  figures.browserStepMs = times.steps ? times.stepMs / times.steps : null;
  figures.browserDrawMs = times.steps ? times.drawMs / times.steps : null;
  figures.browserSteps = times.steps;
  figures.waveEndFrame = ((await trace(page)).find((e) => e.event === 'waveEnd') || {}).frame;
  const stored = await page.evaluate(async () => {
    const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    for (let i = 0; i < 50 && (Module.purrzap.storage.busy || !Module.purrzap.storage.syncs); i++)
      await wait(100);
    return {syncs: Module.purrzap.storage.syncs, failures: Module.purrzap.storage.failures,
            save: new TextDecoder().decode(Module.FS.readFile('/save/save.json'))};
  });
  check('the save reaches the browser\'s storage', stored.syncs > 0 && stored.failures === 0,
        `${stored.syncs} syncs`);
  await open(page, 'start=wave:1-1&seed=1');
  const reloaded = await page.evaluate(() => {
    try {
      return new TextDecoder().decode(Module.FS.readFile('/save/save.json'));
    } catch (error) {
      return null;
    }
  });
  check('the save survives a reload of the page', reloaded === stored.save && reloaded !== null,
        reloaded === null ? 'no save after the reload' : `${reloaded.length} bytes`);

  // A second tab of the game finds the save's lock held by the first: it plays without saving
  // (and says so on screen), and the first tab keeps the lock.
  const second = await browser.newPage();
  await open(second, 'start=hub&seed=1', 'MainMenu');
  await new Promise((resolve) => setTimeout(resolve, 500));
  await second.screenshot({path: path.join(out, 'second-tab.png')});
  const locks = {
    first: await page.evaluate(() => Module.purrzapSaveLock && Module.purrzapSaveLock.held),
    second: await second.evaluate(() => Module.purrzapSaveLock && Module.purrzapSaveLock.held),
  };
  await second.close();
  check('a second tab plays without saving, the first keeps the save',
        locks.first === true && locks.second === false, JSON.stringify(locks));

  // A wave laid out on a tablet keeps its layout when the page changes shape under it (scaled
  // and bordered again at once); the next screen is laid out for the new shape. Esc is the back
  // key in the browser too: it pauses the wave, and the pause's MAP leaves it.
  await page.setViewport(phones['4x3']);
  await open(page, `start=wave:1-1&seed=1&trace=${tracePath}`, 'Zone1Wave1Scene');
  const tall = await stats(page);
  await page.setViewport(phone);
  await wait(1000);
  const reshaped = await stats(page);
  const rescaled = await picture(page);
  await page.focus('#canvas');
  await page.keyboard.press('Escape');
  await wait(500);
  await page.screenshot({path: path.join(out, 'pause.png')});
  await tap(page, 200, reshaped.designHeight / 2 - 30);
  const leftForMap = await showing(page, 'MapMenuScene', 10000);
  const map = await stats(page);
  check('Esc pauses the wave and the pause leaves it for the map', leftForMap);
  check('a wave keeps its layout when the page changes shape, rescaled at once; the next ' +
        'screen is laid out for the new shape',
        tall.designHeight === 220 && reshaped.designHeight === 220 && rescaled.inside &&
        map.designHeight === 180,
        `${tall.designHeight} > ${reshaped.designHeight} (x${rescaled.factor}) > ${map.designHeight}`);
  await browser.close();
  browsers.pop();

  // A screen that needs a part of the pack still on its way waits behind a progress picture:
  // with the menus' part held back, the title works on its own, and the career waits for it.
  {
    const browser = await launch(newProfile());
    browsers.push(browser);
    const page = watch(await browser.newPage());
    await page.setRequestInterception(true);
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    page.on('request', (request) => {
      if (/packs\/menus-/.test(request.url())) released.then(() => request.continue());
      else request.continue();
    });
    await page.goto(address, {waitUntil: 'load'});
    await waitFor(page, 'the splash', () => document.querySelector('.purrzap-video') !== null, 60000);
    await page.touchscreen.tap(200, 200);
    const title = await showing(page, 'ModeSelectScene', 30000);
    await wait(500);
    await tap(page, 280, 90);
    await wait(1500);
    const waiting = await page.evaluate(() => ({screen: Module.purrzap.stats.screen,
                                                menus: Module.purrzap.parts.installed[1]}));
    await page.screenshot({path: path.join(out, 'waiting-for-a-part.png')});
    release();
    const arrived = await showing(page, 'MainMenu', 60000);
    check('the title plays on its own part; the career waits for the menus\' part, then comes',
          title && waiting.screen === 'ModeSelectScene' && !waiting.menus && arrived,
          JSON.stringify(waiting));
    await browser.close();
    browsers.pop();
  }
} finally {
  for (const browser of browsers) await browser.close();
  server.kill();
  for (const profile of profiles) fs.rmSync(profile, {recursive: true, force: true});
}

// What the site weighs: all of it, and what the title needs before it can show.
const files = [];
const walk = (dir) => {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(file);
    else files.push(file);
  }
};
walk(site);
const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
figures.siteGzipped = files.reduce((sum, file) => sum + gzipped(file), 0);
figures.siteBytes = files.reduce((sum, file) => sum + fs.statSync(file).size, 0);
const title = ['index.html', 'purrzap.js', 'purrzap.wasm',
               ...files.filter((f) => /packs\/title-/.test(f)).map((f) => path.relative(site, f))];
figures.titleGzipped = title.reduce((sum, file) => sum + gzipped(path.join(site, file)), 0);
for (const file of ['purrzap.wasm', 'purrzap.js']) {
  const bytes = fs.readFileSync(path.join(site, file));
  figures[file] = {bytes: bytes.length, gzipped: zlib.gzipSync(bytes, {level: 9}).length};
}
fs.writeFileSync(path.join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
console.log(`figures: the site ${mb(figures.siteGzipped)} gzipped (${mb(figures.siteBytes)});` +
            ` the title with the game ${mb(figures.titleGzipped)} gzipped;` +
            ` first download ${mb(figures.firstDownloadBytes)};` +
            ` first picture on a phone's network ${figures.slowNetworkFirstPictureMs} ms;` +
            ` a wave's first frame, slowed 4x, ${figures.waveFirstFrameSlowedMs} ms`);
console.log(JSON.stringify(figures));
check(`the whole site is at most ${mb(budgets.siteGzipped)} gzipped`,
      figures.siteGzipped <= budgets.siteGzipped, mb(figures.siteGzipped));
check(`the title with the compiled game is at most ${mb(budgets.titleGzipped)} gzipped`,
      figures.titleGzipped <= budgets.titleGzipped, mb(figures.titleGzipped));
check('the page logged no errors', errors.length === 0, errors.slice(0, 3).join(' | '));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
