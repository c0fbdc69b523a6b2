// Keeps the game's files for play without a network: all of them are fetched into a cache named
// after the build's version when the worker is installed, and every request for one is answered
// from there. A new build (another version) brings a new worker, which fetches its own files and
// then drops the old build's. tools/web-site writes the version and the list in.
const version = 'purrzap:version';
const files = ['purrzap:files'];
const cacheName = 'purrzap-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
                      .then((cache) => cache.addAll(files))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter(
                          (name) => name.startsWith('purrzap-') && name !== cacheName)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page is the same page whatever options its address carries (?start=...).
  const navigation = request.mode === 'navigate';
  event.respondWith(caches.open(cacheName)
                        .then((cache) => cache.match(navigation ? './' : request,
                                                     {ignoreSearch: navigation}))
                        .then((kept) => kept || fetch(request)));
});
