// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The site as a person puts it up: served once by Debian's nginx with the
// configuration the site ships (servers/nginx.conf), unprivileged on a free
// port of 127.0.0.1, and opened from disk, where the page must say that it
// needs a web server.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

// The site of the build under test (run.sh names its product facts, in the build's tests/support/).
const SITE = process.env.SITE_DIR ||
  path.resolve(path.dirname(process.env.PRODUCT_FACTS || path.join(__dirname, '../../build/web/tests/support/x')), '../../site');
const NGINX = '/usr/sbin/nginx';
const BROTLI_MODULE = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';
const FLAGS = ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'];

let server = null;
let port = 0;
let work = null;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port: free } = probe.address();
      probe.close(() => resolve(free));
    });
  });
}

// The shipped server block, on this run's port and site folder; each line
// replaced must be there exactly once, so that a changed configuration is
// noticed here rather than tested half.
function shippedServer(site, listenPort) {
  let text = fs.readFileSync(path.join(SITE, 'servers/nginx.conf'), 'utf8');
  const replace = (pattern, by) => {
    assert.equal((text.match(pattern) || []).length, 1, `servers/nginx.conf has one ${pattern}`);
    text = text.replace(pattern, by);
  };
  replace(/^ *listen 80;$/m, `    listen 127.0.0.1:${listenPort};`);
  replace(/^ *listen \[::\]:80;$/m, '');
  replace(/^ *root \/var\/www\/quorvana-zembrilo;$/m, `    root ${site};`);
  return text;
}

function mainConfig(dir) {
  const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
    .map((kind) => `  ${kind}_temp_path ${dir}/${kind};`).join('\n');
  // Started by root, nginx's workers take the user "nobody", which reads the site.
  const user = process.getuid() === 0 ? 'user nobody nogroup;\n' : '';
  return `${user}load_module ${BROTLI_MODULE};
pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
events { worker_connections 64; }
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
${temp}
${shippedServer(SITE, port)}
}
`;
}

function get(file, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding ? { 'Accept-Encoding': acceptEncoding } : {};
    http.get({ host: '127.0.0.1', port, path: '/' + file, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

async function waitServing() {
  for (let i = 0; i < 100; i += 1) {
    try {
      if ((await get('index.html')).status === 200) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('nginx did not answer: ' + fs.readFileSync(path.join(work, 'error.log'), 'utf8'));
}

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'site-nginx-'));
  fs.chmodSync(work, 0o755);
  port = await freePort();
  fs.writeFileSync(path.join(work, 'nginx.conf'), mainConfig(work));
  server = spawn(NGINX, ['-e', path.join(work, 'error.log'), '-p', work, '-c', path.join(work, 'nginx.conf'),
    '-g', 'daemon off;'], { stdio: 'inherit' });
  await waitServing();
});

after(() => {
  if (server) server.kill('SIGTERM');
  if (work) fs.rmSync(work, { recursive: true, force: true });
});

const TYPES = { '.html': 'text/html; charset=utf-8', '.wasm': 'application/wasm', '.txt': 'text/plain; charset=utf-8',
  '.js': 'application/javascript', '.webmanifest': 'application/manifest+json', '.media': 'application/octet-stream' };
// What a browser asks for, what is sent (encoding and the copy on disk).
const ENCODINGS = [['br, gzip', 'br', '.br'], ['gzip, deflate', 'gzip', '.gz'], ['', undefined, '']];

test('the shipped nginx configuration sends each copy with its encoding, its type, Vary and no-cache', async () => {
  const sent = {};
  for (const file of ['quorvana.html', 'quorvana.wasm', 'zembrilo.html', 'zembrilo.wasm', 'index.html', 'LEIA-ME.txt',
    'quorvana.webmanifest', 'quorvana.sw.js', 'quorvana.media']) {
    const precompressed = fs.existsSync(path.join(SITE, file + '.br'));
    for (const [accept, encoding, suffix] of ENCODINGS) {
      const what = `${file}, Accept-Encoding "${accept}"`;
      const res = await get(file, accept);
      const copy = precompressed ? suffix : '';
      assert.equal(res.status, 200, what);
      assert.equal(res.headers['content-encoding'], precompressed ? encoding : undefined, what);
      assert.ok(res.body.equals(fs.readFileSync(path.join(SITE, file + copy))), `${what}: the bytes of ${file}${copy}`);
      assert.equal(res.headers['content-type'], TYPES[path.extname(file)], what);
      assert.equal(res.headers['cache-control'], 'no-cache', what);
      if (precompressed) assert.match(res.headers.vary || '', /Accept-Encoding/, what);
      if (precompressed && /\.(html|wasm)$/.test(file)) {
        const page = file.replace(/\..*/, '');
        sent[page] = sent[page] || {};
        sent[page][accept || 'identity'] = (sent[page][accept || 'identity'] || 0) + res.body.length;
      }
    }
  }
  // Page and program as sent, for the record.
  console.log('bytes sent through servers/nginx.conf (page + WebAssembly):', JSON.stringify(sent));
  for (const page of ['quorvana', 'zembrilo']) {
    assert.ok(sent[page]['br, gzip'] < sent[page]['gzip, deflate'], `${page}: brotli sends less than gzip`);
    assert.ok(sent[page]['gzip, deflate'] < sent[page].identity, `${page}: gzip sends less than the files`);
  }
});

test('both pages served through the shipped nginx configuration start their programs', async () => {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  try {
    for (const name of ['quorvana', 'zembrilo']) {
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      await page.goto(`http://127.0.0.1:${port}/${name}.html`);
      await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined);
      assert.equal(await page.locator('#missing').isHidden(), true, name);
      assert.deepEqual(errors, [], name);
      await page.close();
    }
  } finally {
    await browser.close();
  }
});

test('a page opened from disk says it must be opened through a web server, and how', async () => {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
  try {
    for (const name of ['quorvana', 'zembrilo']) {
      const page = await browser.newPage();
      await page.goto(pathToFileURL(path.join(SITE, `${name}.html`)).href);
      await page.waitForSelector('#missing:not([hidden])');
      assert.equal(await page.locator('#missing').textContent(),
        'Esta página precisa ser aberta por um servidor web: na pasta dela, rode python3 -m http.server ' +
        `e abra http://localhost:8000/${name}.html (veja LEIA-ME.txt).`, name);
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
