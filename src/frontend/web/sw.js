// The installed game's offline copy: the page's files are kept in a cache of this build's own
// (scripts/web.sh writes the build's version below), and served from it before the network, so
// after the first visit the game starts without a connection. A new build's worker keeps its own
// copy and removes the old ones once it takes over.
'use strict';
const kVersion = '@VERSION@';
const kCache = 'fuseclash-' + kVersion;
const kFiles = ['./', 'index.html', 'fuseclash.js', 'fuseclash.wasm', 'fuseclash.data', 'files.json',
                'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: 'reload' })))).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('fuseclash-') && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// Only the page's own files; anything else (a replay's log, say) goes to the network as usual.
const scope = new URL(self.registration.scope);
const kept = new Set(kFiles.map((f) => new URL(f, scope).pathname));

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== scope.origin || !kept.has(url.pathname)) return;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
