// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A page's service worker (offline_app.js fills in its cache and files): it
// keeps the page, its WebAssembly, its manifest and the media that come after
// its first frame, as one build made them, in a cache named after that
// build, so the page opens with no network.
// The page itself comes from the network while there is one (a new build
// replaces the old at once, as the site's "no-cache" asks) and from the
// cache when there is none. The page asks for its WebAssembly under its
// build's name (NAME.wasm?build=HASH): a cache holds only its own build's,
// so a page is never given another build's.
'use strict';
const CACHE = /*%CACHE%*/'';
const FILES = /*%FILES%*/[];
const PAGE = FILES[0];
// The caches of this page's builds: NAME-HASH.
const PREFIX = CACHE.replace(/[0-9a-f]+$/, '');

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// The cache's name carries the hash of the files it holds: what the server
// sends now is stored only if it is this build's (a newer build put up
// meanwhile has a worker of its own, which stores it).
async function isThisBuild(responses) {
  const bodies = await Promise.all(responses.map((r) => r.clone().arrayBuffer()));
  const whole = new Uint8Array(bodies.reduce((n, b) => n + b.byteLength, 0));
  bodies.reduce((at, b) => (whole.set(new Uint8Array(b), at), at + b.byteLength), 0);
  const digest = hex(await crypto.subtle.digest('SHA-256', whole));
  return CACHE === PREFIX + digest.slice(0, CACHE.length - PREFIX.length);
}

async function store() {
  const responses = await Promise.all(FILES.map((file) => fetch(file, { cache: 'no-cache' })));
  if (!responses.every((r) => r.ok)) throw new Error('a file of this build could not be fetched');
  if (!(await isThisBuild(responses))) throw new Error('the site holds another build');
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map((file, i) => cache.put(file, responses[i])));
}

async function dropOtherBuilds() {
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n)));
}

async function page(request) {
  try {
    return await fetch(request);
  } catch (e) {
    const kept = await caches.match(PAGE, { cacheName: CACHE });
    if (kept) return kept;
    throw e;
  }
}

async function file(request) {
  const kept = await caches.match(request, { cacheName: CACHE });
  return kept || fetch(request);
}

// A new build's worker takes over at once: the page it replaces has its
// WebAssembly already; its media, if it asks for them after that, come from
// the network, and the program takes them only if they are its own build's
// (each block's digest is in its WebAssembly).
self.addEventListener('install', (event) => event.waitUntil(store().then(() => self.skipWaiting())));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(request.mode === 'navigate' ? page(request) : file(request));
});
