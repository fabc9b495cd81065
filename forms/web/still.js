// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Writes a program's page with the program's script (the JavaScript beside
// its WebAssembly), the fonts its text is drawn in (its WOFF2 subsets, as
// base64) and a still of its first frame in it, made at
// build time from the program itself: its WebAssembly runs in Node up to its
// first frame against a recording page side, which keeps what the program
// asks the page to draw (the window, its pictures, the paint calls, in client
// pixels, so the page replays them at any device-pixel ratio with its own
// drawing code). The program lays its text out from its faces' own tables,
// in Node as in the browser, so the still's text sits where the live frame's
// does; a program that asks the page to measure text (what those tables
// cannot measure), or that cannot be run so, gets a page without a still.
//   node still.js PROGRAM.wasm PAGE_TEMPLATE.html PAGE_PAINT.js FACES_DIR CWEBP OUT.html
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

// --- Pictures as their RGBA bytes (base64), which the page draws as the
// program does (page_paint.js imageCanvas), to the same pixels. The opaque
// ones are written again, once the still is recorded, into one lossless WebP
// (the sprite), an image of the page that the browser decodes to the very
// bytes while it parses the rest; the two photographs, nearly alike, are
// coded together in little more than one.
function picture(bytes, w, h) {
  let opaque = true;
  for (let i = 3; i < bytes.length && opaque; i += 4) opaque = bytes[i] === 255;
  return { rgba: Buffer.from(bytes).toString('base64'), width: w, height: h, opaque };
}

// The opaque pictures side by side, top-aligned, in one lossless WebP made by
// cwebp (its bytes as base64, or null where there are none); each of them
// says where it is in it (`at`) and keeps no bytes.
function packSprite(still, cwebp) {
  const pictures = Object.values(still.images).concat(still.window.icon ? [still.window.icon] : []);
  const opaque = pictures.filter((p) => p.opaque);
  for (const p of pictures) delete p.opaque;
  if (opaque.length === 0) return null;
  const width = opaque.reduce((sum, p) => sum + p.width, 0);
  const height = Math.max(...opaque.map((p) => p.height));
  const header = Buffer.from(`P6\n${width} ${height}\n255\n`);
  const rgb = Buffer.alloc(width * height * 3);
  let left = 0;
  for (const p of opaque) {
    const rgba = Buffer.from(p.rgba, 'base64');
    for (let y = 0; y < p.height; ++y) {
      for (let x = 0; x < p.width; ++x) {
        const i = 4 * (y * p.width + x), o = 3 * (y * width + left + x);
        rgb[o] = rgba[i];
        rgb[o + 1] = rgba[i + 1];
        rgb[o + 2] = rgba[i + 2];
      }
    }
    p.at = [left, 0];
    delete p.rgba;
    left += p.width;
  }
  const options = ['-quiet', '-lossless', '-exact', '-z', '9', '-metadata', 'none'];
  const webp = execFileSync(cwebp, [...options, '-o', '-', '--', '-'],
    { input: Buffer.concat([header, rgb]), maxBuffer: 64 << 20 });
  return webp.toString('base64');
}

// --- The program, run up to its first frame: its own script (the factory
// emscripten links, in a context of its own with no page) and its
// WebAssembly, whose imports from the page side (forms_web_*) are the
// recorder's and every other import the script's own. The WebAssembly's
// imports are named by the link's symbol map (--emit-symbol-map: one
// "index:name" line per function, imports first, in their order).
class FirstFrame extends Error {}

function symbolNames(symbolsFile) {
  const names = new Map();
  for (const line of fs.readFileSync(symbolsFile, 'utf8').split('\n')) {
    const colon = line.indexOf(':');
    if (colon > 0) names.set(Number(line.slice(0, colon)), line.slice(colon + 1));
  }
  return names;
}

// The page side as the recorder plays it, given the program's memory.
function recordingPage(still, wasmFile, memoryOf) {
  const u8 = () => new Uint8Array(memoryOf().buffer);
  const text = (p, n) => {
    const bytes = u8();
    let end = p;
    if (n === undefined) while (bytes[end] !== 0) ++end;
    else end = p + n;
    return Buffer.from(bytes.subarray(p, end)).toString('utf8');
  };
  const rgba = (p, w, h) => u8().slice(p, p + 4 * w * h);
  const nothing = () => {};
  return {
    forms_web_start: () => 1,
    forms_web_open_window: (title, width, height, ow, oh, centred, closeBox, icon, iw, ih) => {
      still.window = {
        title: text(title), client: [width, height], outer: [ow, oh], centred: centred !== 0, closeBox: closeBox !== 0,
        icon: iw > 0 ? picture(rgba(icon, iw, ih), iw, ih) : null
      };
      return 1;
    },
    forms_web_show_window: nothing,
    forms_web_place_window: (x, y) => {
      still.at = [x, y];
    },
    forms_web_frame_drawn: () => {
      still.drawn = true;
      throw new FirstFrame();
    },
    forms_web_ms_of_day: () => 0,
    forms_web_viewport_width: () => 1366,
    forms_web_viewport_height: () => 768,
    forms_web_page_name: (out, size) => {
      const name = Buffer.from(path.basename(wasmFile, '.wasm') + '.html\0');
      u8().set(name.subarray(0, size), out);
    },
    forms_web_add_image: (id, pixels, w, h) => {
      still.images[id] = picture(rgba(pixels, w, h), w, h);
    },
    forms_web_begin_paint: () => still.paint.push(['begin']),
    forms_web_end_paint: () => still.paint.push(['end']),
    forms_web_clip: (x, y, w, h) => still.paint.push(['clip', x, y, w, h]),
    forms_web_fill: (x, y, w, h, rgb) => still.paint.push(['fill', x, y, w, h, rgb]),
    forms_web_draw_image: (id, x, y) => still.paint.push(['image', id, x, y]),
    forms_web_draw_text: (font, t, n, x, baseline, rgb) =>
      still.paint.push(['text', text(font), text(t, n), x, baseline, rgb]),
    forms_web_measure: (font, t, n) => {
      throw new Error(`the program asks the page to measure "${text(t, n)}" in ${text(font)}`);
    },
    forms_web_audio_listen: nothing,
    forms_web_audio_ready: () => 0,
    forms_web_make_buffer: () => 0,
    forms_web_start_buffer: nothing,
    forms_web_make_alert: nothing,
    forms_web_audio_stop: nothing,
    forms_web_listen: nothing,
    forms_web_mirror_begin: nothing,
    forms_web_mirror_node: nothing,
    forms_web_mirror_end: nothing,
    forms_web_unlisten: nothing,
    forms_web_next_input: () => 0
  };
}

async function record(wasmFile) {
  const still = { window: null, at: [16, 16], images: {}, paint: [], drawn: false };
  const script = wasmFile.replace(/\.wasm$/, '.js');
  const symbols = symbolNames(`${script}.symbols`);
  const module = new WebAssembly.Module(fs.readFileSync(wasmFile));
  let memory = null;
  const page = recordingPage(still, wasmFile, () => memory);
  // The WebAssembly's imports: the page side's are the recorder's, any other
  // page function a fault; the rest are the script's own.
  const link = (given) => {
    const imports = {};
    let index = 0;
    for (const i of WebAssembly.Module.imports(module)) {
      imports[i.module] = imports[i.module] || {};
      let value = given[i.module] && given[i.module][i.name];
      if (i.kind === 'function') {
        const name = symbols.get(index++) || '';
        if (name.startsWith('forms_web_')) {
          value = page[name] || (() => {
            throw new Error(`the program called ${name} before its first frame`);
          });
        }
      } else if (i.kind === 'memory') {
        memory = value;
      }
      imports[i.module][i.name] = value;
    }
    return imports;
  };
  const context = vm.createContext({
    console: { log: (...a) => console.warn(...a), warn: console.warn, error: console.warn },
    WebAssembly, TextDecoder, setTimeout, clearTimeout, performance
  });
  vm.runInContext(fs.readFileSync(script, 'utf8'), context, { filename: script });
  const factory = context.formsProgram;
  if (typeof factory !== 'function') throw new Error(`${script} defines no formsProgram`);
  let failure = null;
  const fail = (e) => {
    if (!(e instanceof FirstFrame) && !failure) failure = e;
  };
  try {
    const started = factory({
      print: (t) => console.warn(t),
      printErr: (t) => console.warn(t),
      instantiateWasm: (given, receive) => {
        const instance = new WebAssembly.Instance(module, link(given));
        for (const e of WebAssembly.Module.exports(module))
          if (e.kind === 'memory') memory = instance.exports[e.name];
        receive(instance, module);
        return instance.exports;
      }
    });
    if (started && typeof started.catch === 'function') started.catch(fail);
  } catch (e) {
    fail(e);
  }
  await new Promise((resolve) => setImmediate(resolve));
  if (still.drawn) return still;
  if (failure) throw failure;
  throw new Error('the program ended before its first frame');
}

// The faces the page makes from its own bytes, those its program uses (the
// build writes them, page_faces.py): [CSS weight, WOFF2 as base64].
function inlineFonts(fontsDir) {
  return [['400', 'Regular'], ['700', 'Bold']]
    .map(([weight, face]) => [weight, path.join(fontsDir, `FormsSans-${face}.woff2`)])
    .filter(([, file]) => fs.existsSync(file))
    .map(([weight, file]) => [weight, fs.readFileSync(file).toString('base64')]);
}

async function main() {
  const [wasmFile, template, paintScript, fontsDir, cwebp, out] = process.argv.slice(2);
  if (!out) {
    console.error('usage: node still.js PROGRAM.wasm PAGE_TEMPLATE.html PAGE_PAINT.js FACES_DIR CWEBP OUT.html');
    process.exit(2);
  }
  let still = null;
  try {
    still = await record(wasmFile);
  } catch (e) {
    // The page works without its still; the build says why there is none.
    console.warn(`${path.basename(wasmFile)}: no still of the first frame: ${e.message}`);
  }
  const spriteBytes = still ? packSprite(still, cwebp) : null;
  // The still's sprite as an image of the page, hidden, which the browser
  // loads while it parses what follows.
  const sprite = () =>
    (spriteBytes ? `<img id="forms-sprite" hidden alt="" src="data:image/webp;base64,${spriteBytes}">` : '');
  // As script text inside the page: no "</" may end the script early, and
  // no character beyond Latin-1, which would have the browser hold the whole
  // page's text, and its scripts' source, at two bytes a character.
  const script = (value) => JSON.stringify(value).replace(/</g, '\\u003c')
    .replace(/[\u0100-\uffff]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
  const code = (file) => {
    const text = fs.readFileSync(file, 'utf8');
    if (/<\/script|<!--/i.test(text)) throw new Error(`${file} cannot stand inline: it holds "</script" or "<!--"`);
    return text;
  };
  const page = fs.readFileSync(template, 'utf8')
    .replace('/*%PROGRAM%*/', () => code(wasmFile.replace(/\.wasm$/, '.js')))
    .replace('/*%PAGE_PAINT%*/', () => code(paintScript))
    .replace('/*%FONTS%*/[]', () => script(inlineFonts(fontsDir)))
    .replace('<!--%SPRITE%-->', sprite)
    .replace('/*%STILL%*/null', () => script(still));
  fs.writeFileSync(out, page);
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
