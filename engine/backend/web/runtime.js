// The page's half of the browser build: sound, cutscene videos, sharing and the save's storage.
// The game calls in through the functions in WebPlatform.cpp and WebAudioBackend.cpp; every
// answer back (a video ended, a share went through) is picked up by the game's own frame loop,
// so the game is never re-entered from a browser event.
Module['purrzap'] = (function () {
  const saveFolder = '/save';

  function canvas() {
    return Module['canvas'] || document.getElementById('canvas');
  }

  // Times from the start of the page's loading, in milliseconds: the first picture of any kind
  // (a cutscene may come first) and the first frame the game drew.
  const stats = {
    firstPictureMs: null,
    firstFrameMs: null,
    steps: 0,
    stepMs: 0,
    drawMs: 0,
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

  // The save folder is the browser's persistent storage, read in before the game starts and
  // written back after every save. Writes never overlap: one asked for while another is under
  // way runs when it is done.
  const storage = {
    syncs: 0,
    failures: 0,
    busy: false,
    again: false,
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
  };

  // Each file is decoded once; effects are dropped while the page has not been touched yet
  // (browsers keep sound off until then), music waits and starts with the first touch.
  const audio = {
    context: null,
    musicGain: null,
    buffers: new Map(),
    effects: new Set(),
    music: null,
    musicToken: 0,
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
      this.musicGain.connect(this.context.destination);
      return this.context;
    },
    resume() {
      const context = this.ensure();
      if (context && context.state !== 'running') context.resume().catch(() => {});
    },
    buffer(path) {
      let pending = this.buffers.get(path);
      if (!pending) {
        const context = this.ensure();
        if (!context) return Promise.reject(new Error('no WebAudio'));
        const bytes = FS.readFile(path);
        pending = context.decodeAudioData(bytes.buffer).then(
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
    start(buffer, loop, rate, output, offset) {
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.playbackRate.value = rate;
      source.connect(output);
      source.start(0, offset || 0);
      this.played++;
      return source;
    },
    playEffect(path, loop, pitch, pan, gain) {
      const context = this.ensure();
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
        const source = this.start(buffer, loop, pitch > 0 ? pitch : 1, level);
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
      this.stopMusic();
      if (!this.ensure()) return;
      const token = ++this.musicToken;
      this.buffer(path).then((buffer) => {
        if (token !== this.musicToken) return;
        this.music = {buffer, loop, offset: 0, startedAt: 0, source: null};
        this.startMusic();
      }, () => {});
    },
    startMusic() {
      const music = this.music;
      music.source = this.start(music.buffer, music.loop, 1, this.musicGain, music.offset);
      music.startedAt = this.context.currentTime - music.offset;
      this.lastPlayed = 'music';
    },
    stopMusic() {
      this.musicToken++;
      if (this.music && this.music.source) this.music.source.stop();
      this.music = null;
    },
    pauseMusic() {
      const music = this.music;
      if (!music || !music.source) return;
      const played = this.context.currentTime - music.startedAt;
      const length = music.buffer.duration;
      music.offset = music.loop ? played % length : Math.min(played, length);
      music.source.stop();
      music.source = null;
    },
    resumeMusic() {
      if (this.music && !this.music.source) this.startMusic();
    },
    setMusicVolume(volume) {
      if (this.ensure()) this.musicGain.gain.value = volume;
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

  function canvasSize() {
    const c = canvas();
    const w = c ? c.clientWidth : 0;
    const h = c ? c.clientHeight : 0;
    return w > 0 && h > 0 ? [w, h] : [window.innerWidth, window.innerHeight];
  }

  for (const kind of ['pointerdown', 'touchstart', 'keydown']) {
    document.addEventListener(kind, () => audio.resume(), {capture: true, passive: true});
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], [() => storage.mount()]);

  return {
    audio,
    video,
    storage,
    stats,
    share,
    canvasSize,
    takeShareResult() {
      const result = shareResult;
      shareResult = -1;
      return result;
    },
  };
})();
