// The page's service worker: keeps every file of one version of the page
// and answers from them, so the game plays with no network. The build
// writes the version (a digest of every file) and the list below; a changed
// page is a changed worker, which the browser fetches at the next visit.
"use strict";

const kVersion = "@VERSION@";
const kFiles = [@FILES@];
const kCache = `zappolo-${kVersion}`;

self.addEventListener("install", (event) => {
  // "no-cache": every file asked of the server afresh (a 304 where it has
  // not changed), never an older one from the browser's own cache.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("zappolo-") && k !== kCache).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // ?scale=N is read by the page, not the server: one stored page serves all.
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((stored) => stored || fetch(event.request)));
});
