// One game on its page: the 320 x 240 picture scaled by whole factors, full screen, the player's
// files kept in the browser's IndexedDB, sound once a key has been pressed.
//
// For tests the page also takes, in its address:
//   args=WORDS          the program's command line ("-headless -script /run/script.txt ...")
//   put=PATH:URL        a file to fetch from the server into the program's files before the
//                       start (repeatable; after the stored files are read, so it can damage one)
//   storage=none       keep the player's files out of the browser's storage, as if it could
//                       not be written (every save then fails)
//   report=PATH         where on the serving host to hand back what the run made: each file of
//                       /run/frames, each download, the player's stored files, the canvas as
//                       shown last (canvas.png) and at the end a summary (result.json)
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var game = document.body.dataset.game;
  var canvas = document.getElementById('screen');
  var frame = document.getElementById('frame');
  var status = document.getElementById('status');
  var report = params.get('report');
  var home = '/home/web_user';
  var log = [];
  var started = performance.now();
  var counts = {frames: 0, firstFrameMs: null, busyMs: 0, busiestMs: 0, timedFrames: 0};
  var resumedAt = null;
  var keysPath = home + '/.config/' + game + '/keys.cfg';
  var keysText = document.getElementById('keys');

  function fit() {
    var full = document.fullscreenElement === frame;
    var width = full ? window.innerWidth : frame.clientWidth;
    var height = full ? window.innerHeight : Math.max(240, window.innerHeight - 220);
    var factor = Math.max(1, Math.floor(Math.min(width / 320, height / 240)));
    canvas.style.width = (320 * factor) + 'px';
    canvas.style.height = (240 * factor) + 'px';
  }

  function say(text) { status.textContent = text; }

  function post(path, body, type) {
    var request = new XMLHttpRequest();
    request.open('POST', report + '/' + path, false);
    request.setRequestHeader('Content-Type', type || 'application/octet-stream');
    request.send(body);
  }

  function fetchBytes(url) {
    var request = new XMLHttpRequest();
    request.open('GET', url, false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    request.send(null);
    if (request.status !== 200) throw new Error('cannot fetch ' + url + ': ' + request.status);
    var text = request.responseText, bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  function makeParents(path) {
    var parts = path.split('/').slice(1, -1), at = '';
    parts.forEach(function (part) {
      at += '/' + part;
      try { FS.mkdir(at); } catch (e) { /* already there */ }
    });
  }

  function storedFiles(dir) {
    var found = [];
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) found = found.concat(storedFiles(path));
      else found.push(path);
    });
    return found;
  }

  function putFiles() {
    params.getAll('put').forEach(function (entry) {
      var colon = entry.indexOf(':');
      var path = entry.slice(0, colon), url = entry.slice(colon + 1);
      makeParents(path);
      FS.writeFile(path, fetchBytes(url));
    });
  }

  var reported = false;
  function finish(outcome) {
    if (reported) return;
    reported = true;
    say(outcome);
    if (!report) return;
    try {
      var dir = '/run/frames';
      FS.readdir(dir).forEach(function (name) {
        if (name !== '.' && name !== '..') post('file/' + name, FS.readFile(dir + '/' + name));
      });
    } catch (e) { log.push('page: ' + e); }
    try {
      // What the player saw last, as the canvas holds it.
      var shown = atob(canvas.toDataURL('image/png').split(',')[1]);
      var png = new Uint8Array(shown.length);
      for (var i = 0; i < shown.length; ++i) png[i] = shown.charCodeAt(i);
      post('canvas.png', png);
    } catch (e) { log.push('page: the canvas cannot be read: ' + e); }
    try {
      storedFiles(home).forEach(function (path) { post('stored' + path, FS.readFile(path)); });
    } catch (e) { log.push('page: the stored files cannot be listed: ' + e + ' ' + (e.errno || '') + ' ' + e.stack); }
    post('result.json', JSON.stringify({outcome: outcome, counts: counts, log: log}), 'application/json');
  }

  window.Module = {
    canvas: canvas,
    noAudioDecoding: true,  // sounds are read from the program's files when first played
    arguments: (params.get('args') || '').split(' ').filter(function (word) { return word.length > 0; }),
    print: function (text) { log.push(text); console.log(text); },
    printErr: function (text) { log.push(text); console.error(text); },
    preRun: [function () {
      // The player's files (saves, records, settings, keys.cfg) live under the home directory,
      // kept in IndexedDB; they are read back before the game starts.
      Module.FS.mount(Module.IDBFS, {}, home);
      Module.storageMounted = params.get('storage') !== 'none';
      Module.addRunDependency('storage');
      Module.FS.syncfs(true, function (error) {
        if (error) log.push('page: the stored files cannot be read: ' + error);
        else log.push('page: stored files: ' + storedFiles(home).join(' '));
        try { keysText.value = FS.readFile(keysPath, {encoding: 'utf8'}); } catch (e) { /* none yet */ }
        try {
          makeParents('/run/frames/x');
          putFiles();
        } catch (e) { log.push('page: ' + e); }
        Module.removeRunDependency('storage');
      });
    }],
    onRuntimeInitialized: function () { say('Running'); },
    onResume: function () { resumedAt = performance.now(); },
    onFrame: function () {
      var now = performance.now();
      counts.frames += 1;
      if (counts.firstFrameMs === null) counts.firstFrameMs = now - started;
      if (resumedAt !== null) {
        var busy = now - resumedAt;
        counts.busyMs += busy;
        counts.timedFrames += 1;
        counts.busiestMs = Math.max(counts.busiestMs, busy);
        resumedAt = null;
      }
    },
    onDownload: function (name, bytes) { if (report) post('download/' + name, bytes); },
    onExit: function (code) { finish('ended with status ' + code); },
    onAbort: function (what) { finish('stopped: ' + what); },
    toggleFullScreen: function () {
      if (document.fullscreenElement) document.exitFullscreen();
      else frame.requestFullscreen();
    }
  };
  var FS = null;
  Module.preRun.unshift(function () { FS = Module.FS; });

  // Browsers start sound only after the player has done something on the page.
  function startSound() {
    if (typeof SDL !== 'undefined' && SDL.audioContext && SDL.audioContext.state === 'suspended') SDL.audioContext.resume();
  }
  document.addEventListener('keydown', startSound);
  canvas.addEventListener('click', function () { canvas.focus(); startSound(); });
  document.getElementById('fullscreen').addEventListener('click', function () { Module.toggleFullScreen(); canvas.focus(); });
  // The player's key table: written among the stored files, read by the game when it starts.
  document.getElementById('save-keys').addEventListener('click', function () {
    if (!FS) return;
    makeParents(keysPath);
    FS.writeFile(keysPath, keysText.value);
    FS.syncfs(false, function () { window.location.reload(); });
  });
  // Typing in the table is not playing.
  ['keydown', 'keyup', 'keypress'].forEach(function (kind) {
    keysText.addEventListener(kind, function (event) { event.stopPropagation(); });
  });
  document.addEventListener('fullscreenchange', fit);
  window.addEventListener('resize', fit);
  fit();
})();
