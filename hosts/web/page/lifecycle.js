// The page plays the part a phone's app plays for the game: a hidden tab (another app in front, a
// call, the screen off; or the page leaving) is the game's trip to the background, the tab shown
// again its return. The game hears of each at once (in a game it is paused for the player first,
// as by the pause button), and the page suspends the sound while the tab is hidden and resumes
// what it suspended when it comes back; the game itself leaves the music alone. `trips` is the
// page's report of each change: why, whether the game's director is paused after it, the steps
// run so far and what the page did with the sound.
Module.tumblerooLifecycle = (function () {
  var lifecycle = { hidden: false, attached: false, trips: [] };
  var suspendedSound = null;

  function soundContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  function report(event, why, paused, sound) {
    lifecycle.trips.push({ event: event, why: why, paused: paused, steps: Module.tumblerooFrames.steps,
                           sound: sound });
  }

  function hide(why) {
    if (lifecycle.hidden) return;
    lifecycle.hidden = true;
    if (!lifecycle.attached) return;  // the game is still loading: attach tells it
    var paused = Module._tumblerooPageHidden() !== 0;
    var context = soundContext();
    var running = context && context.state === 'running';
    if (running) {
      suspendedSound = context;
      context.suspend();
    }
    report('background', why, paused, running ? 'suspended' : 'silent');
  }

  function show(why) {
    if (!lifecycle.hidden) return;
    lifecycle.hidden = false;
    if (!lifecycle.attached) return;
    var paused = Module._tumblerooPageShown() !== 0;
    var resumed = suspendedSound !== null;
    if (resumed) {
      suspendedSound.resume();
      suspendedSound = null;
    }
    report('foreground', why, paused, resumed ? 'resumed' : 'silent');
  }

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hide('visibilitychange'); else show('visibilitychange');
  });
  window.addEventListener('pagehide', function () { hide('pagehide'); });
  // Back from the browser's page cache.
  window.addEventListener('pageshow', function (event) { if (event.persisted) show('pageshow'); });

  // Called by the game once it runs: from then on it hears of every change, and of a tab that
  // was hidden while it loaded.
  lifecycle.attach = function () {
    lifecycle.attached = true;
    if (document.visibilityState === 'hidden') {
      lifecycle.hidden = false;
      hide('hidden at start');
    }
  };
  return lifecycle;
})();
