// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Writes a program's page with the program's script (the JavaScript beside
// its WebAssembly), the fonts its text is drawn in (the WOFF2 subsets, as
// base64) and a still of its first frame in it, made at
// build time from the program itself: its WebAssembly runs in Node up to its
// first frame against a recording page side, which keeps what the program
// asks the page to draw (the window, its pictures, the paint calls, in client
// pixels, so the page replays them at any device-pixel ratio with its own
// drawing code). The program lays its text out from its faces' own tables,
// in Node as in the browser, so the still's text sits where the live frame's
// does; a program that asks the page to measure text (what those tables
// cannot measure), or that cannot be run so, gets a page without a still.
//   node still.js PROGRAM.wasm PAGE_TEMPLATE.html PAGE_PAINT.js FONTS_DIR OUT.html
'use strict';
const fs = require('fs');
const path = require('path');

// --- Pictures as their RGBA bytes (base64), which the page draws as the
// program does (page_paint.js imageCanvas), at once and to the same pixels;
// an opaque picture as its RGB bytes, a quarter fewer.
function picture(bytes, w, h) {
  let opaque = true;
  for (let i = 3; i < bytes.length && opaque; i += 4) opaque = bytes[i] === 255;
  if (!opaque) return { rgba: Buffer.from(bytes).toString('base64'), width: w, height: h };
  const rgb = Buffer.alloc((bytes.length / 4) * 3);
  for (let i = 0, o = 0; i < bytes.length; i += 4, o += 3) {
    rgb[o] = bytes[i];
    rgb[o + 1] = bytes[i + 1];
    rgb[o + 2] = bytes[i + 2];
  }
  return { rgb: rgb.toString('base64'), width: w, height: h };
}

// --- The program, run up to its first frame.
class FirstFrame extends Error {}

// The names the optimised build gave the WebAssembly's imports and exports,
// read from its JavaScript: import name -> page function, and the memory,
// the constructors and main.
function linkNames(jsFile) {
  const js = fs.readFileSync(jsFile, 'utf8');
  const table = /asmLibraryArg\s*=\s*\{([^}]*)\}/.exec(js);
  if (!table) throw new Error(`${jsFile}: no import table`);
  const imports = new Map();
  for (const m of table[1].matchAll(/"?(\w+)"?\s*:\s*_(\w+)/g)) imports.set(m[1], m[2]);
  const exported = (pattern, what) => {
    const m = pattern.exec(js);
    if (!m) throw new Error(`${jsFile}: cannot find ${what}`);
    return m[1];
  };
  return {
    imports,
    memory: exported(/wasmMemory\s*=\s*Module\["asm"\]\["(\w+)"\]/, 'the memory'),
    ctors: exported(/addOnInit\(Module\["asm"\]\["(\w+)"\]\)/, 'the constructors'),
    main: exported(/Module\["_main"\]\s*=\s*Module\["asm"\]\["(\w+)"\]/, 'main')
  };
}

function record(wasmFile) {
  const still = { window: null, at: [16, 16], images: {}, paint: [] };
  let memory = null;
  const u8 = () => new Uint8Array(memory.buffer);
  const u32 = () => new Uint32Array(memory.buffer);
  const text = (p, n) => {
    const bytes = u8();
    let end = p;
    if (n === undefined) while (bytes[end] !== 0) ++end;
    else end = p + n;
    return Buffer.from(bytes.subarray(p, end)).toString('utf8');
  };
  const rgba = (p, w, h) => u8().slice(p, p + 4 * w * h);
  const unsupported = (name) => () => {
    throw new Error(`the program called ${name} before its first frame`);
  };
  let tempRet0 = 0;
  const page = {
    forms_web_start: () => 1,
    forms_web_open_window: (title, width, height, ow, oh, centred, closeBox, icon, iw, ih) => {
      still.window = {
        title: text(title), client: [width, height], outer: [ow, oh], centred: centred !== 0, closeBox: closeBox !== 0,
        icon: iw > 0 ? picture(rgba(icon, iw, ih), iw, ih) : null
      };
      return 1;
    },
    forms_web_show_window: () => {},
    forms_web_place_window: (x, y) => {
      still.at = [x, y];
    },
    forms_web_frame_drawn: () => {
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
    forms_web_audio_listen: () => {},
    forms_web_audio_ready: () => 0,
    forms_web_make_buffer: () => 0,
    forms_web_start_buffer: () => {},
    forms_web_make_alert: () => {},
    forms_web_audio_stop: () => {},
    forms_web_listen: () => {},
    forms_web_mirror_begin: () => {},
    forms_web_mirror_node: () => {},
    forms_web_mirror_end: () => {},
    forms_web_unlisten: () => {},
    forms_web_next_input: () => 0,
    forms_web_close_window: unsupported('forms_web_close_window'),
    forms_web_wait_for_input: unsupported('forms_web_wait_for_input'),
    forms_web_message_box: unsupported('forms_web_message_box'),
    abort: unsupported('abort'),
    __cxa_allocate_exception: unsupported('__cxa_allocate_exception'),
    __cxa_throw: unsupported('__cxa_throw'),
    emscripten_memcpy_big: (dest, src, num) => {
      u8().copyWithin(dest, src, src + num);
    },
    emscripten_resize_heap: (size) => {
      const grow = Math.ceil((size - memory.buffer.byteLength) / 65536);
      try {
        memory.grow(grow);
        return 1;
      } catch (e) {
        return 0;
      }
    },
    setTempRet0: (v) => {
      tempRet0 = v;
    },
    getTempRet0: () => tempRet0,
    fd_write: (fd, iov, count, written) => {
      const w = u32();
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const p = w[(iov >> 2) + 2 * i], n = w[(iov >> 2) + 2 * i + 1];
        process.stderr.write(Buffer.from(u8().subarray(p, p + n)));
        total += n;
      }
      u32()[written >> 2] = total;
      return 0;
    },
    fd_close: () => 0,
    fd_seek: () => 70
  };
  const names = linkNames(wasmFile.replace(/\.wasm$/, '.js'));
  const module = new WebAssembly.Module(fs.readFileSync(wasmFile));
  const imports = {};
  for (const i of WebAssembly.Module.imports(module)) {
    if (i.kind !== 'function') continue;
    const name = names.imports.get(i.name) || i.name;
    imports[i.module] = imports[i.module] || {};
    imports[i.module][i.name] = page[name] || unsupported(name);
  }
  const instance = new WebAssembly.Instance(module, imports);
  memory = instance.exports[names.memory];
  try {
    instance.exports[names.ctors]();
    instance.exports[names.main](0, 0);
  } catch (e) {
    if (!(e instanceof FirstFrame)) throw e;
    return still;
  }
  throw new Error('the program ended before its first frame');
}

// The faces the page makes from its own bytes: [CSS weight, WOFF2 as base64].
function inlineFonts(fontsDir) {
  return [['400', 'Regular'], ['700', 'Bold']].map(([weight, face]) =>
    [weight, fs.readFileSync(path.join(fontsDir, `LiberationSans-${face}.woff2`)).toString('base64')]);
}

function main() {
  const [wasmFile, template, paintScript, fontsDir, out] = process.argv.slice(2);
  if (!out) {
    console.error('usage: node still.js PROGRAM.wasm PAGE_TEMPLATE.html PAGE_PAINT.js FONTS_DIR OUT.html');
    process.exit(2);
  }
  let still = null;
  try {
    still = record(wasmFile);
  } catch (e) {
    // The page works without its still; the build says why there is none.
    console.warn(`${path.basename(wasmFile)}: no still of the first frame: ${e.message}`);
  }
  // As script text inside the page: no "</" may end the script early.
  const script = (value) => JSON.stringify(value).replace(/</g, '\\u003c');
  const code = (file) => {
    const text = fs.readFileSync(file, 'utf8');
    if (/<\/script|<!--/i.test(text)) throw new Error(`${file} cannot stand inline: it holds "</script" or "<!--"`);
    return text;
  };
  const page = fs.readFileSync(template, 'utf8')
    .replace('/*%PROGRAM%*/', () => code(wasmFile.replace(/\.wasm$/, '.js')))
    .replace('/*%PAGE_PAINT%*/', () => code(paintScript))
    .replace('/*%FONTS%*/[]', () => script(inlineFonts(fontsDir)))
    .replace('/*%STILL%*/null', () => script(still));
  fs.writeFileSync(out, page);
}

main();
