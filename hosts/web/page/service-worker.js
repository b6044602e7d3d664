// The page's service worker. The build puts BUILD before this text: the build's version (a hash
// of every file below) and, by address, the hash of each file the game needs, the page first.
// Installing keeps exactly those bytes in a cache named for the version, so a second visit plays
// with the network off. A new build is a new worker with a cache of its own: it takes over only
// once no page of the old build is open (as the platform has it), and then drops the old cache,
// so a page never mixes the files of two builds.
var CACHE = 'tumbleroo-' + BUILD.version;
var PAGE = './';

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), function (byte) { return byte.toString(16).padStart(2, '0'); }).join('');
}

// The file as the server has it now; refused unless it is the one this build named, so that a
// server already holding a newer build cannot slip its files into this cache.
function fetchChecked(address) {
  // Asked as the page asked: the server answers "not modified" for the copy the browser holds.
  return fetch(address).then(function (answer) {
    if (!answer.ok) throw new Error(address + ': HTTP ' + answer.status);
    return answer.clone().arrayBuffer().then(function (bytes) {
      return crypto.subtle.digest('SHA-256', bytes);
    }).then(function (digest) {
      if (hex(digest) !== BUILD.files[address]) throw new Error(address + ' is not the one of build ' + BUILD.version);
      return answer;
    });
  });
}

self.addEventListener('install', function (event) {
  var addresses = Object.keys(BUILD.files);
  event.waitUntil(Promise.all(addresses.map(fetchChecked)).then(function (answers) {
    return caches.open(CACHE).then(function (cache) {
      return Promise.all(answers.map(function (answer, i) { return cache.put(addresses[i], answer); }));
    });
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('tumbleroo-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }));
});

// The build's files come from the cache, the page by either of its addresses; anything else (the
// more-games list and its pictures) is left to the network.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  var scope = new URL(PAGE, self.location.href);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return;
  var relative = url.pathname.slice(scope.pathname.length);
  var address = relative === '' || relative === 'index.html' ? PAGE : relative;
  if (!(address in BUILD.files)) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(address);
  }).then(function (kept) {
    return kept || fetch(request);
  }));
});
