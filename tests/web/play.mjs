// Plays the browser build in headless Chromium with a phone's touch screen: the splash video
// plays over the canvas and a tap skips it, the title comes up and its buttons lead to a wave,
// taps shoot a cat, sounds are decoded and played, hiding the page pauses the game, and the save
// of a finished wave outlives a reload. Writes screenshots and the measured figures (download
// sizes, time to the first frame, the world step's cost) to the output folder.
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

// A phone held sideways.
const phone = {width: 844, height: 390, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
               isLandscape: true};
const tracePath = '/trace.jsonl';
let passed = 0;
let failed = 0;
const figures = {};

function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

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

async function waitFor(page, what, test, timeout = 30000) {
  try {
    await page.waitForFunction(test, {timeout, polling: 100});
    return true;
  } catch (error) {
    console.log(`     (gave up waiting for ${what})`);
    return false;
  }
}

async function open(page, query) {
  const started = Date.now();
  await page.goto(`${address}?${query}`, {waitUntil: 'load'});
  const shown = await waitFor(page, 'the first frame',
                              () => window.Module && Module.purrzap.stats.firstFrameMs !== null,
                              60000);
  return {shown, wallMs: Date.now() - started};
}

// Design points (y up, 320 wide) to page points, as the game lays its picture on the canvas.
async function toPage(page, x, y) {
  return page.evaluate((x, y) => {
    const canvas = Module.canvas;
    const outW = canvas.width;
    const outH = canvas.height;
    const designW = 320;
    const designH = Math.min(220, outH * designW / outW);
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

const chromium = findChromium();
if (!chromium) {
  console.error('play.mjs: no chromium found (install Debian\'s chromium or set PURRZAP_CHROMIUM)');
  process.exit(1);
}
const {server, address} = await serve();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'purrzap-web-'));
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync',
              '--disable-quic', '--mute-audio'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: chromium, headless: true, args,
                                        userDataDir: profile, defaultViewport: phone});
const errors = [];
try {
  const page = await browser.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));

  // The title, as a player opening the address sees it: the splash video comes first, over the
  // canvas, and a tap skips it.
  await page.goto(`${address}?trace=${tracePath}`, {waitUntil: 'load'});
  const splash = await waitFor(page, 'the splash video',
                               () => document.querySelector('.purrzap-video') !== null, 60000);
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.screenshot({path: path.join(out, 'splash.png')});
  const box = splash && await (await page.$('.purrzap-video')).boundingBox();
  if (box) await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  const skipped = await waitFor(page, 'the game to hear the splash ended',
                                () => Module.purrzap.video.heard === 1 &&
                                      document.querySelector('.purrzap-video') === null);
  check('the splash video plays over the canvas and a tap skips it', splash && skipped);
  const drawn = await waitFor(page, 'the title',
                              () => Module.purrzap.stats.firstFrameMs !== null, 30000);
  figures.firstPictureMs = await page.evaluate(() => Math.round(Module.purrzap.stats.firstPictureMs));
  figures.firstFrameAfterSkipMs = await page.evaluate(() => Math.round(Module.purrzap.stats.firstFrameMs));
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await page.screenshot({path: path.join(out, 'title.png')});
  const firstScenes = (await trace(page)).filter((e) => e.event === 'scene');
  figures.firstScreen = firstScenes.length ? firstScenes[0].screen : null;
  check('the title is drawn', drawn && figures.firstScreen !== null, String(figures.firstScreen));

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

  // A wave, played by touch.
  let opened = await open(page, `start=wave:1-1&seed=1&trace=${tracePath}`);
  check('the wave starts', opened.shown);
  figures.waveFirstFrameMs = await page.evaluate(() => Math.round(Module.purrzap.stats.firstFrameMs));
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
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
  const events = await trace(page);
  const shots = events.filter((e) => e.event === 'sound' && /gun|shot|pistol/.test(e.file));
  check('taps fire Tom\'s gun', shots.length > 0, `${shots.length} shots`);
  check('a tapped shot kills a cat', kills.length > 0,
        kills.length ? `${kills[0].type} at frame ${kills[0].frame}` : 'no kill');
  await page.screenshot({path: path.join(out, 'wave.png')});
  const sound = await page.evaluate(() => {
    const audio = Module.purrzap.audio;
    return {state: audio.context && audio.context.state, decoded: audio.decoded,
            played: audio.played, last: audio.lastPlayed};
  });
  check('sounds are decoded and played through WebAudio',
        sound.state === 'running' && sound.decoded > 0 && sound.played > 0, JSON.stringify(sound));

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
  await open(second, 'start=hub&seed=1');
  await new Promise((resolve) => setTimeout(resolve, 500));
  await second.screenshot({path: path.join(out, 'second-tab.png')});
  const locks = {
    first: await page.evaluate(() => Module.purrzapSaveLock && Module.purrzapSaveLock.held),
    second: await second.evaluate(() => Module.purrzapSaveLock && Module.purrzapSaveLock.held),
  };
  await second.close();
  check('a second tab plays without saving, the first keeps the save',
        locks.first === true && locks.second === false, JSON.stringify(locks));

  // Esc is the back key in the browser too: it pauses the wave, and the pause's MAP leaves it.
  await open(page, `start=wave:1-1&seed=1&trace=${tracePath}`);
  await page.focus('#canvas');
  await page.keyboard.press('Escape');
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.screenshot({path: path.join(out, 'pause.png')});
  const designHeight = await page.evaluate(
      () => Math.min(220, Module.canvas.height * 320 / Module.canvas.width));
  await tap(page, 200, designHeight / 2 - 30);
  const leftForMap = await waitFor(page, 'the map', () => {
    try {
      const text = new TextDecoder().decode(Module.FS.readFile('/trace.jsonl'));
      return /"event":"scene","screen":"MapMenuScene"/.test(text);
    } catch (error) {
      return false;
    }
  }, 10000);
  check('Esc pauses the wave and the pause leaves it for the map', leftForMap);
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, {recursive: true, force: true});
}

for (const file of ['purrzap.wasm', 'purrzap.js', 'purrzap.data']) {
  const bytes = fs.readFileSync(path.join(site, file));
  figures[file] = {bytes: bytes.length, gzipped: zlib.gzipSync(bytes, {level: 9}).length};
}
fs.writeFileSync(path.join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
console.log(JSON.stringify(figures));
check('the page logged no errors', errors.length === 0, errors.slice(0, 3).join(' | '));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
