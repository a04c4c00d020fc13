// The page around the game: downloads the program and its packages with a progress bar,
// a message and retries when that fails; fits the canvas to the screen as it changes; starts
// the sound with a touch and pauses it while the page is hidden; and passes the address's
// options to the program. The release table before this code names every file by its hash.
'use strict';

(function () {
  const release = self.SPARKLENOOK_RELEASE;
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const trouble = document.getElementById('trouble');
  const turn = document.getElementById('turn');
  const ended = document.getElementById('ended');
  const query = new URLSearchParams(location.search);
  const kDesignWidth = 1024, kDesignHeight = 768;
  // Back-off between tries of a failed download, and how long a download may go without a byte.
  const kFirstRetry = 1000, kLongestRetry = 30000, kStall = 15000;

  let started = false;  // the program's first frame is on the canvas

  // ---- Layout -------------------------------------------------------------------------------

  function viewportSize() {
    const v = window.visualViewport;
    return v ? [v.width, v.height] : [innerWidth, innerHeight];
  }

  // A phone held upright, where the 4:3 game would be a strip; a tablet fits it well enough.
  function phoneUpright() {
    const [w, h] = viewportSize();
    return h > w && Math.min(screen.width, screen.height) < 600 &&
      matchMedia('(pointer: coarse)').matches;
  }

  // The largest 4:3 box on the screen. SDL reads the canvas's CSS size on a resize and gives
  // it pixels at the screen's density; the game's own exact fit then scales 1:1.
  function boxSize() {
    const [vw, vh] = viewportSize();
    const scale = Math.min(vw / kDesignWidth, vh / kDesignHeight);
    return [Math.max(1, Math.floor(kDesignWidth * scale)),
            Math.max(1, Math.floor(kDesignHeight * scale))];
  }

  function fitCanvas() {
    const [vw, vh] = viewportSize();
    const [w, h] = boxSize();
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = Math.floor((vw - w) / 2) + 'px';
    canvas.style.top = Math.floor((vh - h) / 2) + 'px';
    turn.hidden = !phoneUpright();
    setPaused('turn', !turn.hidden);
    return [w, h];
  }

  // Added before the program's own listener, so that SDL sees the new size.
  addEventListener('resize', fitCanvas);
  // These come without a window resize, or before it: SDL is told by one.
  function refitAndTell() {
    fitCanvas();
    dispatchEvent(new Event('resize'));
  }
  addEventListener('orientationchange', refitAndTell);
  document.addEventListener('fullscreenchange', refitAndTell);
  if (window.visualViewport) visualViewport.addEventListener('resize', refitAndTell);

  // ---- Sound and pausing --------------------------------------------------------------------

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // Why the game is paused now: the page hidden, a phone upright.
  const pausedFor = new Set();
  let soundWasRunning = false;

  function setPaused(reason, on) {
    const was = pausedFor.size > 0;
    if (on) pausedFor.add(reason); else pausedFor.delete(reason);
    const now = pausedFor.size > 0;
    if (now === was) return;
    const context = audioContext();
    if (now) {
      soundWasRunning = !!context && context.state === 'running';
      if (soundWasRunning) context.suspend();
    } else if (soundWasRunning && context && context.state === 'suspended') {
      context.resume();
    }
    if (started && Module._sn_set_paused) Module._sn_set_paused(now ? 1 : 0);
  }

  document.addEventListener('visibilitychange', () => setPaused('hidden', document.hidden));

  // Browsers start sound only in answer to a gesture they count (not a touchstart): on each of
  // them while the sound is still suspended.
  function startSound() {
    const context = audioContext();
    if (context && context.state === 'suspended' && pausedFor.size === 0) context.resume();
  }
  for (const gesture of ['touchend', 'pointerup', 'click', 'keydown'])
    document.addEventListener(gesture, startSound, {capture: true, passive: true});

  // Escape and Backspace belong to the game (its back key), never to the browser.
  addEventListener('keydown', (e) => {
    if (e.key === 'Escape' || e.key === 'Backspace') e.preventDefault();
  }, true);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- Downloads ----------------------------------------------------------------------------

  // The message for a failed download: over everything while the game has not started, as a
  // strip below it afterwards. Shown while any download is failing.
  const failing = new Set();
  let retryNow = [];

  function showTrouble(what, on) {
    if (on) failing.add(what); else failing.delete(what);
    trouble.hidden = failing.size === 0;
    trouble.classList.toggle('small', started);
  }
  trouble.querySelector('.again').addEventListener('click', () => {
    const waiting = retryNow;
    retryNow = [];
    for (const wake of waiting) wake();
  });

  // Waits `ms`, or less: until the message's button is pressed or `signal` aborts.
  function pause(ms, signal) {
    return new Promise((resolve) => {
      const timer = setTimeout(done, ms);
      function done() {
        clearTimeout(timer);
        retryNow = retryNow.filter((f) => f !== done);
        if (signal) signal.removeEventListener('abort', done);
        resolve();
      }
      retryNow.push(done);
      if (signal) signal.addEventListener('abort', done);
    });
  }

  function hex(buffer) {
    return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
  }

  // The file's bytes, refused unless they are all there and match its hash. `onBytes` hears
  // of each chunk, and of bytes thrown away with a negative count. A download cut off keeps
  // what came (`entry.kept`), and the next try asks only for the rest where the host answers
  // such a request (206); the whole is checked all the same. The program (`entry.compile`) is
  // compiled as it comes, always from its start, and its compiled module is the answer instead.
  async function fetchChecked(entry, onBytes, signal) {
    const stall = new AbortController();
    let timer = setTimeout(() => stall.abort(), kStall);
    const stop = () => stall.abort();
    if (signal) signal.addEventListener('abort', stop);
    const kept = entry.kept || {bytes: new Uint8Array(entry.bytes), got: 0};
    entry.kept = null;
    let {bytes, got} = kept;
    let suspect = false;  // bytes that are not this file's: none of them is kept
    const drop = () => { onBytes(-got); got = 0; };
    try {
      const from = entry.compile ? 0 : got;
      const response = await fetch(entry.file, {signal: stall.signal,
                                                headers: from ? {Range: `bytes=${from}-`} : {}});
      if (!response.ok) throw new Error(`${entry.file}: HTTP ${response.status}`);
      if (response.status === 206) {
        const range = /^bytes (\d+)-/.exec(response.headers.get('Content-Range') || '');
        if (!range || Number(range[1]) !== from) {
          suspect = true;
          throw new Error(`${entry.file}: answered from another byte`);
        }
      } else {
        drop();  // the whole file again
      }
      let body = response.body;
      let compiled = null;
      if (entry.compile) {
        const [mine, compiler] = body.tee();
        body = mine;
        compiled = WebAssembly.compileStreaming(
          new Response(compiler, {headers: {'Content-Type': 'application/wasm'}}));
        compiled.catch(() => {});  // a failed download says why below
      }
      const reader = body.getReader();
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        clearTimeout(timer);
        timer = setTimeout(() => stall.abort(), kStall);
        if (got + value.length > bytes.length) {
          suspect = true;
          throw new Error(`${entry.file}: too long`);
        }
        bytes.set(value, got);
        got += value.length;
        onBytes(value.length);
      }
      if (got !== bytes.length) throw new Error(`${entry.file}: cut short at ${got} bytes`);
      // Without a secure context there is no digest to check; the length still is.
      if (crypto.subtle && hex(await crypto.subtle.digest('SHA-256', bytes)) !== entry.sha256) {
        suspect = true;
        throw new Error(`${entry.file}: not the bytes of this version`);
      }
      return compiled ? await compiled : bytes;
    } catch (error) {
      if (entry.compile || suspect) drop();
      else entry.kept = {bytes, got};
      throw signal && signal.aborted ? new DOMException('replaced', 'AbortError') : error;
    } finally {
      clearTimeout(timer);
      if (signal) signal.removeEventListener('abort', stop);
    }
  }

  // Tries until the file is in: after a failure the message shows, and the next try comes by
  // itself, later each time, or at once from its button.
  async function fetchRetrying(entry, onBytes, signal) {
    for (let wait = kFirstRetry; ; wait = Math.min(wait * 2, kLongestRetry)) {
      try {
        const bytes = await fetchChecked(entry, onBytes, signal);
        showTrouble(entry.file, false);
        return bytes;
      } catch (error) {
        if (!(signal && signal.aborted)) {
          console.info(`download failed, trying again in ${wait / 1000} s: ${error.message}`);
          if (entry.onFailed) entry.onFailed(true);
          showTrouble(entry.file, true);
          await pause(wait, signal);
          if (entry.onFailed) entry.onFailed(false);
        }
        if (signal && signal.aborted) {
          showTrouble(entry.file, false);
          throw new DOMException('replaced', 'AbortError');
        }
      }
    }
  }

  // ---- The first download: the program and the title's package, with one progress bar ----

  // Pictures at two pixels per unit where the canvas has clearly more pixels than that (a
  // tablet, a dense desktop screen); a phone keeps one, its screen is small anyway.
  function chosenPictureScale() {
    if (!release.packages2x) return 1;
    const dense = boxSize()[0] * (window.devicePixelRatio || 1) >= 1.5 * kDesignWidth;
    return dense && Math.min(screen.width, screen.height) >= 600 ? 2 : 1;
  }
  const pictureScale = chosenPictureScale();
  const packageSet = pictureScale === 2 ? 'packages2x' : 'packages';
  const packages = release[packageSet];

  const program = release.program;
  const first = packages[0];
  const firstTotal = program.wasmBytes + program.jsBytes + first.bytes;
  let firstGot = 0;

  // When the bar moved, in milliseconds after the page began to load, for measuring.
  const progressAt = [];
  let shownShare = -1;

  function progressed(n) {
    firstGot = Math.max(0, firstGot + n);
    const share = Math.min(100, Math.round(100 * firstGot / firstTotal));
    if (share === shownShare) return;
    shownShare = share;
    fill.style.width = share + '%';
    loading.setAttribute('aria-valuenow', String(share));
    progressAt.push(performance.now());
  }

  function writePackage(entry, bytes) {
    for (const [path, start, end] of entry.files) {
      const slash = path.lastIndexOf('/');
      const dir = '/assets' + (slash >= 0 ? '/' + path.slice(0, slash) : '');
      FS.mkdirTree(dir);
      FS.createDataFile(dir, path.slice(slash + 1), bytes.subarray(start, end), true, false, true);
    }
  }

  const wasmModule = fetchRetrying({file: program.wasm, bytes: program.wasmBytes,
                                    sha256: program.wasmSha256, compile: true}, progressed);
  const firstBytes = fetchRetrying(first, progressed);

  function loadProgram() {
    const tag = document.createElement('script');
    tag.src = program.js;
    tag.onload = () => { showTrouble(program.js, false); progressed(program.jsBytes); };
    tag.onerror = () => {
      tag.remove();
      showTrouble(program.js, true);
      pause(kFirstRetry * 4).then(loadProgram);
    };
    document.body.appendChild(tag);
  }

  // ---- The other packages, after the first frame: one at a time, a wanted room first -----
  // A room's first frame waits for its pictures only. The shared effects come next (the sound
  // starts with them), then the room's own sounds (NAME_sounds); the music and the other
  // rooms after.

  const later = packages.slice(1);
  const state = new Map(later.map((p) => [p.name, {entry: p, done: false, failed: false}]));
  let current = null;  // {name, abort}

  function nextToFetch() {
    for (const p of later) if (!state.get(p.name).done) return p.name;
    return null;
  }

  async function fetchLater(name) {
    const s = state.get(name);
    const abort = new AbortController();
    current = {name, abort};
    s.entry.onFailed = (on) => { s.failed = on; };
    try {
      writePackage(s.entry, await fetchRetrying(s.entry, () => {}, abort.signal));
      s.done = true;
    } catch (error) {
      if (!abort.signal.aborted) throw error;
    } finally {
      s.failed = false;
      if (current && current.name === name) current = null;
    }
    if (state.has(name + '_sounds')) owedSounds = name + '_sounds';
    const next = wantedNext || ['sounds', owedSounds].find((n) => state.has(n) &&
                                                         !state.get(n).done) || nextToFetch();
    wantedNext = null;
    if (next) fetchLater(next);
    else offerOffline();
  }

  let wantedNext = null;
  let owedSounds = null;  // the sounds of the room whose pictures came last
  let laterStarted = false;

  function startLater() {
    if (laterStarted) return;
    laterStarted = true;
    const next = wantedNext || nextToFetch();
    wantedNext = null;
    if (next) fetchLater(next);
  }

  // Asked by the program: 0 the package is in, 1 on its way, 2 its last try failed.
  // A package that is `wanted` goes ahead of the one being fetched.
  function packageState(name, wanted) {
    const s = state.get(name);
    if (!s || s.done) return 0;
    if (wanted) {
      if (!laterStarted) {
        wantedNext = name;
        startLater();
      } else if (!current) {
        fetchLater(name);
      } else if (current.name !== name) {
        wantedNext = name;
        current.abort.abort();
      }
    }
    return s.failed ? 2 : 1;
  }

  // After everything is in once: kept for offline play, and for later visits.
  // A newer version found here is cached beside this one and takes over on a later visit.
  function offerOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js?set=' + packageSet)
      .then((registration) => {
        // Only a copy already kept looks for a newer version: a look queued behind a first
        // copy that fails (a full storage quota) holds up every later try in Chromium.
        if (!registration.installing) return registration.update();
      })
      .catch((error) => console.info('offline copy not renewed: ' + error.message));
  }

  // ---- The program --------------------------------------------------------------------------

  function programArguments() {
    const [w, h] = fitCanvas();
    const density = window.devicePixelRatio || 1;
    const args = ['--frame', Math.round(w * density) + 'x' + Math.round(h * density)];
    for (const name of ['seed', 'speed', 'banner-height']) {
      if (query.has(name)) args.push('--' + name, query.get(name));
    }
    if (query.has('log')) args.push('--log', '-');
    if (query.has('script')) args.push('--script', '/script.txt');
    return args;
  }

  function showEnded() {
    started = false;
    document.body.classList.remove('running');
    loading.hidden = true;
    trouble.hidden = true;
    ended.hidden = false;
  }
  ended.querySelector('.again').addEventListener('click', () => location.reload());

  window.Module = {
    canvas: canvas,
    arguments: [],
    instantiateWasm: function (imports, done) {
      wasmModule.then((compiled) => WebAssembly.instantiate(compiled, imports)).then(done);
      return {};
    },
    locateFile: (name) => (name.endsWith('.wasm') ? program.wasm : name),
    preRun: [function () {
      Module.arguments.push(...programArguments());
      Module.addRunDependency('first package');
      firstBytes.then((bytes) => {
        writePackage(first, bytes);
        Module.removeRunDependency('first package');
      });
      if (query.has('script')) {
        Module.addRunDependency('script');
        fetch(query.get('script'))
          .then((r) => { if (!r.ok) throw new Error(r.status); return r.text(); })
          .then((text) => { FS.writeFile('/script.txt', text); Module.removeRunDependency('script'); })
          .catch((e) => console.error('cannot load the script: ' + e));
      }
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.debug(text),
    setStatus: () => {},
    // Called by the program when its first frame is on the canvas.
    onFirstFrame: function () {
      Module.firstFrameAt = performance.now();  // milliseconds after the page began to load
      started = true;
      document.body.classList.add('running');
      trouble.classList.add('small');
      canvas.focus();
      if (pausedFor.size > 0) Module._sn_set_paused(1);
      startLater();
    },
    onEnd: showEnded,
    onAbort: showEnded,
    packageState: packageState,
    pictureScale: pictureScale,
    progressAt: progressAt,
  };

  fitCanvas();
  loadProgram();
})();
