// The page's side of the game, run before the game's own script starts: the canvas fitted to the
// screen, the saves in the browser's persistent storage, sound after the first touch, the page's
// visibility as the game's pause, and window.gravetapDrive for automation.
var SavesRoot = '/saves';  // app/web/WebMain.cpp names it too

Module.canvas = document.getElementById('canvas');
Module.print = function (text) { console.log(text); };
Module.printErr = function (text) { console.error(text); };

function showStatus(text) {
  var status = document.getElementById('status');
  status.textContent = text;
  status.style.display = text ? 'block' : 'none';
}

// A phone held upright is filled; a wider screen shows the game as a 9:16 column on black.
function fitCanvas() {
  var width = window.innerWidth;
  var height = window.innerHeight;
  if (width / height > 0.75) {
    width = Math.round(height * 9 / 16);
  }
  Module.canvas.style.width = width + 'px';
  Module.canvas.style.height = height + 'px';
  return [width, height];
}
Module.gravetapScreen = fitCanvas;
window.addEventListener('resize', function () {
  var size = fitCanvas();
  if (Module._GravetapResize) Module._GravetapResize(size[0], size[1]);
});

// ---- the saves -----------------------------------------------------------------------------
// The files are written in memory and copied to IndexedDB after every atomic write (its last step
// is a rename) and every removal. A copy that runs while another is asked for runs once more after.
var persisting = false;
var persistAgain = false;
var persistWaiters = [];

function persistSaves() {
  if (persisting) {
    persistAgain = true;
    return;
  }
  persisting = true;
  FS.syncfs(false, function (error) {
    persisting = false;
    if (error) console.error('the saves could not be stored: ' + error);
    if (persistAgain) {
      persistAgain = false;
      persistSaves();
      return;
    }
    persistWaiters.splice(0).forEach(function (resolve) { resolve(); });
  });
}

function isSave(path) { return String(path).indexOf(SavesRoot + '/') === 0; }

function watchSaves() {
  ['rename', 'unlink', 'rmdir'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (path) {
      var result = original.apply(FS, arguments);
      if (isSave(path)) persistSaves();
      return result;
    };
  });
}

/// Resolves once every write so far has reached the persistent storage.
window.gravetapSavesStored = function () {
  return new Promise(function (resolve) {
    if (persisting) persistWaiters.push(resolve); else resolve();
  });
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  fitCanvas();
  FS.mkdir(SavesRoot);
  FS.mount(IDBFS, {}, SavesRoot);
  addRunDependency('gravetap-saves');
  FS.syncfs(true, function (error) {
    if (error) {
      // A fresh game now would copy its empty folder over the stored saves: stop instead.
      Module.gravetapStopped('the saves could not be read (' + error + '); reload the page to try again');
      return;
    }
    watchSaves();
    removeRunDependency('gravetap-saves');
  });
});

Module.gravetapStopped = function (reason) {
  window.gravetapStopReason = reason;
  console.error(reason);
  showStatus(reason);
};
Module.onRuntimeInitialized = function () { showStatus(''); };

// ---- sound and visibility ------------------------------------------------------------------
// Browsers start sound only from a touch or a key (some only when the finger lifts); SDL's audio
// context waits suspended until then, and is asked again on every touch until it runs.
function resumeSound() {
  var sdl = Module.SDL2;
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
}
['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
  document.addEventListener(type, resumeSound, true);
});
// The frame callback stops in a hidden tab, so the pause (which saves) is sent from here.
document.addEventListener('visibilitychange', function () {
  if (Module._GravetapSetHidden) Module._GravetapSetHidden(document.hidden ? 1 : 0);
});
window.addEventListener('pagehide', function () {
  if (Module._GravetapSetHidden) Module._GravetapSetHidden(1);
});

// ---- automation ----------------------------------------------------------------------------
/// One line of `gravetap drive`'s protocol to its reply, a line of JSON. From the first line on,
/// time moves only when a command advances it.
window.gravetapDrive = function (line) {
  if (!Module._GravetapDrive) return JSON.stringify({ ok: false, error: 'the game has not started' });
  return Module.ccall('GravetapDrive', 'string', ['string'], [String(line)]);
};
/// Whether the game has taken over from the loading screen, why it stopped, and its frame times.
window.gravetapStatus = function () {
  var status = Module._GravetapStatus ? JSON.parse(Module.ccall('GravetapStatus', 'string', [], [])) : {};
  status.stopped = window.gravetapStopReason || null;
  return status;
};
