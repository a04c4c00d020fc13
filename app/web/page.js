// The page around the game: sizes the canvas, passes the address's options to the program,
// loads the room packages after the first frame and shows a spinner until then.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const query = new URLSearchParams(location.search);
  const kDesignWidth = 1024, kDesignHeight = 768;

  // The largest 4:3 box in the window; the game's own exact fit then scales 1:1.
  function fitCanvas() {
    const scale = Math.min(innerWidth / kDesignWidth, innerHeight / kDesignHeight);
    const w = Math.max(1, Math.floor(kDesignWidth * scale));
    const h = Math.max(1, Math.floor(kDesignHeight * scale));
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = Math.floor((innerWidth - w) / 2) + 'px';
    canvas.style.top = Math.floor((innerHeight - h) / 2) + 'px';
    return [w, h];
  }

  // Pixels for the canvas: its CSS size times the screen's density, so tablets stay sharp.
  function framePixels() {
    const [w, h] = fitCanvas();
    const density = Math.min(window.devicePixelRatio || 1, 2);
    return [Math.round(w * density), Math.round(h * density)];
  }

  function programArguments() {
    const [w, h] = framePixels();
    const args = ['--frame', w + 'x' + h];
    for (const name of ['seed', 'speed', 'banner-height']) {
      if (query.has(name)) args.push('--' + name, query.get(name));
    }
    if (query.has('log')) args.push('--log', '-');
    if (query.has('script')) args.push('--script', '/script.txt');
    return args;
  }

  // Keys the browser would act on itself: Escape is the game's back key, never the page's.
  addEventListener('keydown', (e) => {
    if (e.key === 'Escape' || e.key === 'Backspace') e.preventDefault();
  }, true);

  // The room packages (named by packages.js) load after the first frame; each one counts when
  // its files are in.
  let roomsPending = Infinity;

  function loadRoomPackages() {
    const roomPackages = window.SPARKLENOOK_ROOM_PACKAGES || [];
    roomsPending = roomPackages.length;
    const removeDependency = Module.removeRunDependency;
    Module.removeRunDependency = function (id) {
      removeDependency(id);
      if (String(id).startsWith('datafile_')) roomsPending = Math.max(0, roomsPending - 1);
    };
    for (const file of roomPackages) {
      const tag = document.createElement('script');
      tag.src = file;
      document.body.appendChild(tag);
    }
  }

  window.Module = {
    canvas: canvas,
    arguments: [],
    preRun: [function () {
      Module.arguments.push(...programArguments());
      if (query.has('script')) {
        Module.addRunDependency('script');
        fetch(query.get('script'))
          .then((r) => { if (!r.ok) throw new Error(r.status); return r.text(); })
          .then((text) => { FS.writeFile('/script.txt', text); Module.removeRunDependency('script'); })
          .catch((e) => { status.textContent = 'Cannot load the script: ' + e; });
      }
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => { if (text) status.textContent = text; },
    // Called by the program when its first frame is on the canvas.
    onFirstFrame: function () {
      Module.firstFrameAt = performance.now();  // milliseconds after the page began to load
      document.body.classList.add('running');
      canvas.focus();
      loadRoomPackages();
    },
    // Asked by the program before it lets a touch reach the room selection screen.
    roomsReady: () => roomsPending === 0,
    // The frame size the program should use now (after a resize or a rotation).
    framePixels: framePixels,
  };
})();
