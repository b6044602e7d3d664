// The game's writable directory, /data, kept in the browser's IndexedDB. It is read in before
// the game starts and copied out after every write the game makes; a copy asked for while one
// runs follows it, so the last write always reaches the database.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tumbleroo-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('tumbleroo: the stored game data could not be read, starting afresh: ' + error);
    removeRunDependency('tumbleroo-data');
  });
});

Module.tumblerooStorage = (function () {
  var running = false;
  var again = false;
  var waiting = [];

  function settled() {
    var callbacks = waiting;
    waiting = [];
    callbacks.forEach(function (callback) { callback(); });
  }

  function persist() {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('tumbleroo: the game data could not be stored in the browser: ' + error);
      if (again) {
        again = false;
        persist();
      } else {
        settled();
      }
    });
  }

  // A promise kept once every write so far is in the database (for a reload that must find it).
  function idle() {
    return new Promise(function (resolve) {
      if (running) waiting.push(resolve); else resolve();
    });
  }

  return { persist: persist, idle: idle };
})();
