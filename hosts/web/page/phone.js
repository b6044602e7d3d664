// What the page does for a phone, apart from the game: the first tap asks for the whole screen
// held in landscape (where the browser refuses either, the game plays on as it is); the page
// keeps a finger's gestures (pinch, double tap, long press) to the game; and a service worker
// keeps the game for playing without the network. Module.tumblerooPhone tells what happened.
Module.tumblerooPhone = (function () {
  var phone = { fullscreen: 'not asked', orientation: 'not asked', asks: 0, serviceWorker: 'none' };
  var asked = false;

  // Whether the page is on a phone is settled once, when it opens: the page shows the hint to
  // turn the phone only there (the class "finger" on the root).
  if (matchMedia('(pointer: coarse)').matches) document.documentElement.classList.add('finger');

  function log(text) { console.log('tumbleroo: ' + text); }

  function lockLandscape() {
    if (!screen.orientation || !screen.orientation.lock) {
      phone.orientation = 'unsupported';
      return;
    }
    screen.orientation.lock('landscape').then(function () {
      phone.orientation = 'locked';
    }, function (error) {
      phone.orientation = 'refused: ' + error.name;
      log('the browser keeps the screen turnable (' + error.name + ')');
    });
  }

  // Fullscreen first, since most browsers lock the orientation only there.
  function askForLandscape() {
    phone.asks += 1;
    var root = document.documentElement;
    var installed = matchMedia('(display-mode: fullscreen)').matches;
    if (document.fullscreenElement || installed || !root.requestFullscreen) {
      phone.fullscreen = document.fullscreenElement || installed ? 'already' : 'unsupported';
      lockLandscape();
      return;
    }
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      phone.fullscreen = 'granted';
      lockLandscape();
    }, function (error) {
      phone.fullscreen = 'refused: ' + error.name;
      log('the browser keeps its own bars (' + error.name + ')');
    });
  }

  // A finger's lift is a tap the browser lets a page answer with fullscreen. Asked once, and
  // again after a trip to the background, which most browsers end fullscreen for.
  window.addEventListener('pointerup', function (event) {
    if (asked || event.pointerType !== 'touch') return;
    asked = true;
    askForLandscape();
  }, true);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible' && !document.fullscreenElement) asked = false;
  });

  // CSS stops scrolling, zooming and selection; these are the gestures it cannot stop.
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
  document.addEventListener('dblclick', function (event) { event.preventDefault(); });

  if ('serviceWorker' in navigator) {
    // After the page has loaded, so that the worker's copies never hold up the first frame.
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').then(function () {
        return navigator.serviceWorker.ready;
      }).then(function () {
        phone.serviceWorker = 'active';
      }, function (error) {
        phone.serviceWorker = 'failed: ' + error;
        console.warn('tumbleroo: the game cannot be kept for playing offline: ' + error);
      });
    });
  }
  return phone;
})();
