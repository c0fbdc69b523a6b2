// The page's half of the browser build: the asset pack in parts, sound, cutscene videos, sharing,
// the save's storage, and what a phone adds (turning it, its back gesture, full screen, an
// installed game that plays offline). The game calls in through the functions in WebPlatform.cpp
// and WebAudioBackend.cpp; every answer back (a video ended, a share went through, the phone
// turned, the back gesture) is picked up by the game's own frame loop, so the game is never
// re-entered from a browser event.
Module['purrzap'] = (function () {
  const saveFolder = '/save';
  const assetFolder = '/assets';
  // Written into the page by tools/web-site: the parts of the pack and the compiled game.
  const site = window.purrzapSite || {startParts: 0, parts: [], wasm: {url: 'purrzap.wasm', bytes: 0}};

  function canvas() {
    return Module['canvas'] || document.getElementById('canvas');
  }

  // The page's one line for a game that cannot go on (index.html's `say`).
  function tell(text) {
    if (typeof say === 'function') say(text);
  }

  // Times from the start of the page's loading, in milliseconds: this script running, the
  // compiled game and the first parts of the pack here, the game starting, the first picture of
  // any kind (a cutscene may come first), the first frame the game drew and the first frame of
  // each screen; and what the game has up.
  const stats = {
    scriptMs: performance.now(),
    wasmMs: null,
    startPartsMs: null,
    startMs: null,
    firstPictureMs: null,
    firstFrameMs: null,
    screenMs: {},
    steps: 0,
    stepMs: 0,
    drawMs: 0,
    designWidth: null,
    designHeight: null,
    screen: null,
    paused: false,
    turnPhone: false,
    firstFrame() {
      this.firstFrameMs = performance.now();
      this.firstPicture();
    },
    firstPicture() {
      if (this.firstPictureMs === null) this.firstPictureMs = performance.now();
    },
    reportTimes(stepMs, drawMs, steps) {
      this.stepMs += stepMs;
      this.drawMs += drawMs;
      this.steps += steps;
    },
  };

  // The page's covers: the loading bar while the game's first parts come, and the
  // turn-your-phone picture while the page is taller than wide.
  const cover = {
    element(id) {
      return document.getElementById(id);
    },
    progress(fraction) {
      const fill = this.element('fill');
      if (fill) fill.style.width = (100 * Math.max(0, Math.min(1, fraction))).toFixed(1) + '%';
    },
    hideLoading() {
      const loading = this.element('loading');
      if (loading) loading.classList.remove('shown');
    },
    showTurn(shown) {
      const turn = this.element('turn');
      if (turn) turn.classList.toggle('shown', shown);
    },
  };

  // The asset pack comes in parts (assets/packs), each one file holding its files end to end,
  // fetched in order: the first ones all at once before the game starts, the rest one after
  // another while it plays. A part's files go into the game's file system the moment it is
  // here. A file that is the same as one before it is stored once and listed in both parts.
  const parts = {
    list: site.parts,
    loaded: site.parts.map(() => 0),
    data: site.parts.map(() => null),
    installed: site.parts.map(() => false),
    partOf: new Map(),
    ready: false,
    startHeld: false,
    wasmLoaded: 0,
    failures: 0,
    begin() {
      this.list.forEach((part, index) => {
        for (const name of Object.keys(part.files)) this.partOf.set(name, index);
      });
      // An address that starts the game on a later screen (?start=wave:3-2) needs later parts
      // at once: the one after the title's (the menus, zone 1 and what every wave draws on)
      // comes with the first ones, and once they are here all the others come together. Read
      // while the game starts, the later zones' parts would only hold up its first frame.
      const start = new URLSearchParams(location.search).get('start');
      const together = start !== null && start !== 'title' ?
          Math.min(this.list.length, site.startParts + 1) : site.startParts;
      const first = [];
      for (let i = 0; i < together; i++) first.push(this.fetchPart(i));
      const later =
          first.slice(site.startParts).map((fetched) => fetched.then(() => this.installReady()));
      Promise.all(first.slice(0, site.startParts)).then(() => {
        stats.startPartsMs = performance.now();
        // The next part is asked for before these go in, as the game starts as they do.
        if (later.length === 0) this.fetchRest(site.startParts);
        // What did not come is asked for again in order, with the parts after it.
        else Promise.allSettled(later).then(() => this.fetchTogether(together))
            .then(() => this.fetchRest(site.startParts));
        this.installReady();
      }, (error) => {
        console.error('purrzap: the game could not be loaded:', error);
        tell('The game could not be loaded. Check the connection and reload the page.');
      });
    },
    // The parts from `index` on, all at once, each going in as it comes; settled when all are.
    fetchTogether(index) {
      const fetched = [];
      for (let i = index; i < this.list.length; i++)
        fetched.push(this.fetchPart(i).then(() => this.installReady()));
      return Promise.allSettled(fetched);
    },
    fetchRest(index) {
      while (index < this.list.length && this.data[index]) index++;
      if (index >= this.list.length) {
        page.allHere();
        return;
      }
      this.fetchPart(index).then(() => {
        this.fetchRest(index + 1);
        this.installReady();
      }, (error) => {
        this.failures++;
        console.warn('purrzap: part ' + this.list[index].name + ' did not come:', error);
        // The site holds another build now: this page's parts are gone from it.
        if (error.status === 404) {
          tell('A new version of the game is out: reload the page to play on.');
          return;
        }
        // Offline and not kept yet: the screens that need it wait, and it is asked for again.
        setTimeout(() => this.fetchRest(index), 5000);
      });
    },
    fetchPart(index, tries = 3) {
      const part = this.list[index];
      return fetch(part.url, {credentials: 'same-origin'}).then((response) => {
        if (!response.ok) {
          throw Object.assign(new Error(part.url + ': ' + response.status),
                              {status: response.status});
        }
        const bytes = new Uint8Array(part.bytes);
        const reader = response.body.getReader();
        let at = 0;
        const read = () => reader.read().then(({done, value}) => {
          if (done) {
            if (at !== part.bytes) throw new Error(part.url + ': ' + at + ' of ' + part.bytes + ' bytes');
            this.data[index] = bytes;
            return;
          }
          if (at + value.length > part.bytes) throw new Error(part.url + ': longer than listed');
          bytes.set(value, at);
          at += value.length;
          this.loaded[index] = at;
          this.showProgress();
          return read();
        });
        return read();
      }).catch((error) => {
        this.loaded[index] = 0;
        if (tries <= 1) throw error;
        return new Promise((resolve) => setTimeout(resolve, 500)).then(() => this.fetchPart(index, tries - 1));
      });
    },
    showProgress() {
      let done = this.wasmLoaded;
      let total = site.wasm.bytes;
      for (let i = 0; i < site.startParts; i++) {
        done += this.loaded[i];
        total += this.list[i].bytes;
      }
      cover.progress(total > 0 ? done / total : 0);
    },
    // Parts go into the file system in order, once it exists and the ones before them are in.
    installReady() {
      if (!this.ready) return;
      for (let i = 0; i < this.list.length && this.data[i]; i++) {
        if (this.installed[i]) continue;
        if (i < site.startParts && !this.data.slice(0, site.startParts).every(Boolean)) return;
        for (const [name, [offset, length, from]] of Object.entries(this.list[i].files)) {
          const source = this.data[from === undefined ? i : from];
          FS.createDataFile(assetFolder, name, source.subarray(offset, offset + length), true, false, true);
        }
        this.installed[i] = true;
      }
      if (this.startHeld && this.installed.slice(0, site.startParts).every(Boolean)) {
        this.startHeld = false;
        removeRunDependency('purrzap-parts');
      }
    },
    fileSystemReady() {
      FS.createPath('/', assetFolder.slice(1), true, true);
      this.ready = true;
      this.startHeld = true;
      addRunDependency('purrzap-parts');
      this.installReady();
    },
    // How far what `name` waits for has come: the parts come in order, so a file waits for its
    // own part and every part before it. 1 when those are here or the name is in no part.
    arrival(name) {
      const index = this.partOf.get(name);
      if (index === undefined || this.installed[index]) return 1;
      let done = 0;
      let total = 0;
      for (let i = 0; i <= index; i++) {
        done += this.installed[i] ? this.list[i].bytes : this.loaded[i];
        total += this.list[i].bytes;
      }
      return Math.min(0.99, total > 0 ? done / total : 0);
    },
  };

  // The compiled game comes with the first parts; its arrival counts towards the loading bar.
  Module['instantiateWasm'] = function (imports, receive) {
    const url = site.wasm.url;
    const fallback = () => fetch(url, {credentials: 'same-origin'})
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports));
    fetch(url, {credentials: 'same-origin'}).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      const counted = response.clone().body.getReader();
      const count = () => counted.read().then(({done, value}) => {
        if (done) return;
        parts.wasmLoaded += value.length;
        parts.showProgress();
        return count();
      });
      count().catch(() => {});
      return WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(response, imports)
                                              .catch(fallback)
                                              : fallback();
    }).then((result) => {
      stats.wasmMs = performance.now();
      receive(result.instance, result.module);
    }, (error) => {
      console.error('purrzap: the game could not be loaded:', error);
      tell('The game could not be loaded. Check the connection and reload the page.');
    });
    return {};
  };

  // The save folder is the browser's persistent storage, read in before the game starts and
  // written back after every save. Writes never overlap: one asked for while another is under
  // way runs when it is done. The browser is asked to keep the storage at the first touch.
  const storage = {
    syncs: 0,
    failures: 0,
    busy: false,
    again: false,
    persistAsked: false,
    persisted: null,
    mount() {
      FS.mkdir(saveFolder);
      FS.mount(IDBFS, {}, saveFolder);
      addRunDependency('purrzap-save');
      FS.syncfs(true, (error) => {
        if (error) console.error('purrzap: the saved game cannot be read from this browser:', error);
        removeRunDependency('purrzap-save');
      });
    },
    sync() {
      if (this.busy) {
        this.again = true;
        return;
      }
      this.busy = true;
      FS.syncfs(false, (error) => {
        this.busy = false;
        if (error) {
          this.failures++;
          console.error('purrzap: the game could not be saved in this browser:', error);
        } else {
          this.syncs++;
        }
        if (this.again) {
          this.again = false;
          this.sync();
        }
      });
    },
    askToKeep() {
      if (this.persistAsked || !navigator.storage || !navigator.storage.persist) return;
      this.persistAsked = true;
      navigator.storage.persist().then((kept) => {
        this.persisted = kept;
      }, () => {
        this.persisted = false;
      });
    },
  };

  // Effects are decoded once each with WebAudio and dropped while the page has not been touched
  // yet (browsers keep sound off until then, so the sound is set up at the first touch). Music
  // plays through an audio element, which decodes as it plays rather than holding a whole track
  // in memory; it waits for the first touch to start.
  const audio = {
    context: null,
    musicGain: null,
    buffers: new Map(),
    effects: new Set(),
    decoded: 0,
    played: 0,
    failed: 0,
    lastPlayed: null,
    ensure() {
      if (this.context) return this.context;
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      this.context = new Context();
      this.musicGain = this.context.createGain();
      this.musicGain.gain.value = music.volume;
      this.musicGain.connect(this.context.destination);
      music.connect();
      return this.context;
    },
    resume() {
      const context = this.ensure();
      if (context && context.state !== 'running')
        context.resume().then(() => music.follow(), () => {});
      else
        music.follow();
    },
    buffer(path) {
      let pending = this.buffers.get(path);
      if (!pending) {
        const bytes = FS.readFile(path);
        pending = this.context.decodeAudioData(bytes.buffer).then(
          (decoded) => {
            this.decoded++;
            return decoded;
          },
          (error) => {
            this.failed++;
            console.error('purrzap: sound ' + path + ' cannot be decoded:', error);
            throw error;
          });
        this.buffers.set(path, pending);
      }
      return pending;
    },
    playEffect(path, loop, pitch, pan, gain) {
      const context = this.context;
      if (!context || context.state !== 'running') return;
      this.buffer(path).then((buffer) => {
        const level = context.createGain();
        level.gain.value = gain;
        let output = level;
        if (context.createStereoPanner) {
          const panner = context.createStereoPanner();
          panner.pan.value = Math.max(-1, Math.min(1, pan));
          level.connect(panner);
          output = panner;
        }
        output.connect(context.destination);
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop;
        source.playbackRate.value = pitch > 0 ? pitch : 1;
        source.connect(level);
        source.start(0);
        this.played++;
        this.lastPlayed = path;
        this.effects.add(source);
        source.onended = () => this.effects.delete(source);
      }, () => {});
    },
    stopEffects() {
      for (const source of this.effects) source.stop();
      this.effects.clear();
    },
    playMusic(path, loop) {
      music.play(path, loop);
    },
    stopMusic() {
      music.stop();
    },
    pauseMusic() {
      music.pause();
    },
    resumeMusic() {
      music.resume();
    },
    setMusicVolume(volume) {
      music.setVolume(volume);
    },
  };

  // The one music track: `wanted` says whether the game wants it heard now (played and not
  // paused); the element follows once the browser lets sound play.
  const music = {
    element: null,
    urls: new Map(),
    file: null,
    wanted: false,
    volume: 1,
    connected: false,
    started: 0,
    failed: 0,
    setUp() {
      if (this.element) return this.element;
      const element = new Audio();
      element.preload = 'auto';
      element.addEventListener('playing', () => {
        audio.lastPlayed = 'music';
      });
      element.addEventListener('error', () => {
        this.failed++;
        console.error('purrzap: music ' + this.file + ' cannot be played');
      });
      this.element = element;
      if (!window.AudioContext && !window.webkitAudioContext) element.volume = this.volume;
      this.connect();
      return element;
    },
    // Through the page's sound, so its volume holds where an element's own is fixed (iOS).
    connect() {
      const context = audio.context;
      if (this.connected || !this.element || !context || !context.createMediaElementSource) return;
      context.createMediaElementSource(this.element).connect(audio.musicGain);
      this.connected = true;
    },
    url(path) {
      let url = this.urls.get(path);
      if (!url) {
        url = URL.createObjectURL(new Blob([FS.readFile(path)], {type: 'audio/mp4'}));
        this.urls.set(path, url);
      }
      return url;
    },
    play(path, loop) {
      let url;
      try {
        url = this.url(path);
      } catch (error) {
        console.error('purrzap: music ' + path + ' cannot be read:', error);
        return;
      }
      const element = this.setUp();
      this.file = path;
      element.loop = loop;
      if (element.src !== url) element.src = url;
      element.currentTime = 0;
      this.wanted = true;
      this.follow();
    },
    stop() {
      this.wanted = false;
      this.file = null;
      if (this.element) {
        this.element.pause();
        this.element.currentTime = 0;
      }
    },
    pause() {
      this.wanted = false;
      if (this.element) this.element.pause();
    },
    resume() {
      if (!this.file) return;
      this.wanted = true;
      this.follow();
    },
    setVolume(volume) {
      this.volume = volume;
      if (audio.musicGain) audio.musicGain.gain.value = volume;
      else if (this.element && !window.AudioContext && !window.webkitAudioContext)
        this.element.volume = volume;
    },
    follow() {
      const element = this.element;
      if (!element || !this.wanted || !element.paused) return;
      const context = audio.context;
      const sound = window.AudioContext || window.webkitAudioContext;
      if (sound && (!context || context.state !== 'running')) return;
      element.play().then(() => {
        this.started++;
        if (!this.wanted) element.pause();
      }, () => {});
    },
    isPlaying() {
      return !!this.element && !this.element.paused;
    },
  };

  // A cutscene plays in a video element laid over the canvas; a tap on it skips it. A video
  // that cannot play ends at once, so the game always hears of its end.
  const video = {
    element: null,
    url: null,
    ended: false,
    started: 0,
    finished: 0,
    heard: 0,
    lastVideo: null,
    play(path) {
      this.stop();
      this.started++;
      this.lastVideo = path;
      let bytes;
      try {
        bytes = FS.readFile(path);
      } catch (error) {
        console.error('purrzap: video ' + path + ' cannot be read:', error);
        this.end();
        return;
      }
      this.url = URL.createObjectURL(new Blob([bytes], {type: 'video/mp4'}));
      const element = document.createElement('video');
      element.className = 'purrzap-video';
      element.playsInline = true;
      element.src = this.url;
      element.addEventListener('playing', () => stats.firstPicture());
      element.addEventListener('ended', () => this.end());
      element.addEventListener('error', () => {
        console.error('purrzap: video ' + path + ' cannot be played');
        this.end();
      });
      element.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        this.end();
      });
      const host = canvas().parentElement || document.body;
      host.appendChild(element);
      this.element = element;
      // Browsers may refuse sound without a touch first; the picture still plays muted.
      element.play().catch(() => {
        element.muted = true;
        return element.play();
      }).catch(() => this.end());
    },
    stop() {
      if (this.element) {
        this.element.pause();
        this.element.remove();
        this.element = null;
      }
      if (this.url) {
        URL.revokeObjectURL(this.url);
        this.url = null;
      }
    },
    end() {
      if (this.ended) return;
      this.stop();
      this.ended = true;
      this.finished++;
    },
    takeEnded() {
      const ended = this.ended;
      this.ended = false;
      return ended;
    },
  };

  // -1: nothing to report; 0: the share did not go through; 1: it did; 2: it went to the
  // clipboard (the game then says so on screen).
  let shareResult = -1;
  function share(text) {
    console.log(text);
    const done = (result) => () => {
      shareResult = result;
    };
    if (navigator.share) {
      navigator.share({text}).then(done(1), done(0));
    } else if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(done(2), done(0));
    } else {
      shareResult = 0;
    }
  }

  // The phone around the game. Turned upright, the page shows the turn-your-phone picture: the
  // game does not start until it is sideways, and one under way holds still. The first touch
  // asks for full screen held sideways (on a touch screen), for the storage to be kept, and puts
  // one history entry of the page's own on top, so that the browser's back (a phone's back
  // gesture) comes to the game as its back key instead of leaving the page. Once every part of
  // the pack is here, a service worker keeps the game for play offline.
  const page = {
    turnPhone: false,
    startHeld: false,
    backs: 0,
    entryPushed: false,
    fullscreenTried: false,
    fullscreenFailed: false,
    worker: null,
    upright() {
      return window.innerHeight > window.innerWidth;
    },
    watchShape() {
      const turn = this.upright();
      if (turn === this.turnPhone) return;
      this.turnPhone = turn;
      stats.turnPhone = turn;
      cover.showTurn(turn);
      if (!turn && this.startHeld) {
        this.startHeld = false;
        removeRunDependency('purrzap-turn');
      }
    },
    holdStart() {
      this.watchShape();
      if (this.turnPhone) {
        this.startHeld = true;
        addRunDependency('purrzap-turn');
      }
    },
    started() {
      stats.startMs = performance.now();
      cover.hideLoading();
    },
    fullscreen() {
      return !!document.fullscreenElement || matchMedia('(display-mode: fullscreen)').matches;
    },
    showFullscreenButton() {
      const button = cover.element('fullscreen');
      if (!button) return;
      const offered = document.fullscreenEnabled && !this.fullscreen() &&
                      (!matchMedia('(pointer: coarse)').matches || this.fullscreenTried);
      button.classList.toggle('shown', !!offered);
    },
    goFullscreen() {
      const root = document.documentElement;
      if (!root.requestFullscreen || this.fullscreen()) return Promise.resolve();
      return root.requestFullscreen({navigationUI: 'hide'}).then(() => {
        if (screen.orientation && screen.orientation.lock)
          return screen.orientation.lock('landscape').catch(() => {});
      });
    },
    touched(event) {
      audio.resume();
      storage.askToKeep();
      if (!this.entryPushed) {
        this.entryPushed = true;
        history.pushState({purrzap: true}, '');
      }
      if (!this.fullscreenTried && event.pointerType === 'touch') {
        this.fullscreenTried = true;
        this.goFullscreen().catch(() => {
          this.fullscreenFailed = true;
        }).then(() => this.showFullscreenButton());
      }
    },
    back() {
      // The page's own entry was left: the game hears its back key, and the entry is put back at
      // the next touch (an entry pushed without one would be skipped by the next back).
      this.backs++;
      this.entryPushed = false;
    },
    takeBacks() {
      const backs = this.backs;
      this.backs = 0;
      return backs;
    },
    allHere() {
      if (!('serviceWorker' in navigator) || !window.isSecureContext) {
        this.worker = 'unavailable';
        return;
      }
      navigator.serviceWorker.register('sw.js').then(() => {
        this.worker = 'registered';
      }, (error) => {
        this.worker = 'failed';
        console.warn('purrzap: the game cannot be kept for offline play:', error);
      });
    },
  };

  function canvasSize() {
    const c = canvas();
    const w = c ? c.clientWidth : 0;
    const h = c ? c.clientHeight : 0;
    return w > 0 && h > 0 ? [w, h] : [window.innerWidth, window.innerHeight];
  }

  for (const kind of ['pointerdown', 'keydown']) {
    document.addEventListener(kind, (event) => page.touched(event), {capture: true, passive: true});
  }
  window.addEventListener('popstate', () => page.back());
  for (const kind of ['resize', 'orientationchange'])
    window.addEventListener(kind, () => page.watchShape());
  document.addEventListener('fullscreenchange', () => page.showFullscreenButton());
  const fullscreenButton = document.getElementById('fullscreen');
  if (fullscreenButton) {
    fullscreenButton.addEventListener('click', (event) => {
      event.stopPropagation();
      page.fullscreenTried = true;
      page.goFullscreen().catch(() => {}).then(() => page.showFullscreenButton());
    });
  }
  page.watchShape();
  page.showFullscreenButton();
  parts.begin();

  // The save's database is opened while the compiled game is still on its way.
  Module['preInit'] = [].concat(Module['preInit'] || [], [() => {
    if (typeof IDBFS !== 'undefined' && IDBFS.getDB) IDBFS.getDB(saveFolder, () => {});
  }]);
  // The file system takes files once the compiled game is here (its memory holds them).
  Module['preRun'] = [].concat(Module['preRun'] || [], [() => {
    storage.mount();
    parts.fileSystemReady();
    page.holdStart();
  }]);
  Module['onRuntimeInitialized'] = () => page.started();

  return {
    audio,
    music,
    video,
    storage,
    stats,
    parts,
    page,
    share,
    canvasSize,
    takeShareResult() {
      const result = shareResult;
      shareResult = -1;
      return result;
    },
  };
})();
