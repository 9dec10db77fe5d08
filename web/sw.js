// Keeps the game working offline: the page's files are cached when the
// worker is installed and served from the cache from then on. The page has
// just loaded them, so they come from the browser's own cache, not again
// over the network: a file named after its content as it is, any other
// after asking the server whether it has changed.
const CACHE = '@CACHE_NAME@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: /\.[0-9a-f]{12}\./.test(file) ? 'force-cache' : 'no-cache' })))).then(() => self.skipWaiting()));
});

// A new build has a new cache: the old ones go.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('velmar-') && name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
