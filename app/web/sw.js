// Keeps one version of the game for offline play: every file of the version is cached under
// the version's own name, and only files of the version that controls the page are served
// from it. A new version is cached beside the old one and takes over once no page of the old
// one is open; then the old cache goes. The lines before this code name the version's files.
'use strict';

const CACHE = 'sparklenook-' + VERSION;
// The page registers the worker for the density whose packages it fetched.
const DENSITY = new URL(location.href).searchParams.get('set') || 'packages';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    await cache.addAll(FILES.concat(PACKAGES[DENSITY] || []));
    // The page cached must be this version's, not a newer one published meanwhile.
    const page = await cache.match('index.html');
    if (!page || !(await page.text()).includes(PAGE))
      throw new Error('the page changed while this version was cached');
  }).catch(async (error) => {
    // A full storage quota ends here too: the install fails (the browser reports why), nothing
    // of this version stays behind, and the game goes on playing from the network.
    await caches.delete(CACHE);
    throw new Error(`not kept for offline play: ${error.name}: ${error.message}`);
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('sparklenook-') && name !== CACHE)
    .map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  const page = request.mode === 'navigate' || url.pathname === scope.pathname;
  event.respondWith(caches.open(CACHE)
    .then((cache) => (page ? cache.match('index.html') : cache.match(request)))
    .then((found) => found || fetch(request))
    .catch(() => fetch(request)));
});
