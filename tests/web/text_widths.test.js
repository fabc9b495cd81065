// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The widths the program lays text out with, read from the faces' tables at
// build time, are the widths the page's canvas gives the same text in the
// faces each page carries: every character of the tables a page's face holds
// (as the build's record of the page's faces lists them), and every pair of them (a pair the tables do not kern must not be kerned by
// the canvas either), at the sizes the programs draw with (11 and 16 pixels)
// and the page's own (13). A page's faces hold only the characters its
// program shows; the tables hold every character a page may carry.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { open } = require('./browser');

const SIZES = [11, 13, 16];
const FOLDERS = { quorvana: 'cowsounds', zembrilo: 'fakeerror' };

// The characters each of a page's faces holds, as the build made them
// (characters.txt: "FILE: CHARACTERS", a line a face). Not told from the
// canvas: a browser draws a no-break space the face lacks with its space.
function heldBy(program) {
  const build = path.join(path.dirname(process.env.PRODUCT_FACTS), '../..');
  const listing = fs.readFileSync(path.join(build, FOLDERS[program], `${program}_faces`, 'characters.txt'), 'utf8');
  const held = {};
  for (const line of listing.split('\n').filter(Boolean)) {
    const at = line.indexOf(': ');
    held[/-Bold\./.test(line.slice(0, at)) ? 'bold' : 'regular'] = Array.from(line.slice(at + 2), (c) => c.codePointAt(0));
  }
  return held;
}

for (const program of ['quorvana', 'zembrilo']) {
  test(`${program}: text widths from the faces' tables are the canvas's, character by character and pair by pair`,
    async () => {
      const tool = process.env.FACE_WIDTHS;
      const tables = JSON.parse(execFileSync('node', [tool, ...SIZES.map(String)], { encoding: 'utf8' }));
      const faces = heldBy(program);
      const { page, close } = await open(program);
      try {
        for (const size of SIZES) {
          for (const [face, weight] of [['regular', ''], ['bold', 'bold ']]) {
            const { chars, kerns } = tables[size][face];
            const inFace = new Set(faces[face] || []);
            // The canvas's widths as the page measures text itself (formsPaint.measure),
            // of the characters the page's face holds.
            const { held, wrong } = await page.evaluate(({ font, chars, kerns, inFace }) => {
              const w = (s) => formsPaint.measure(font, s);
              const kept = chars.filter(([code]) => inFace.includes(code));
              const text = kept.map(([code]) => String.fromCodePoint(code));
              const kerned = new Map(kerns.map(([a, b, k]) => [`${a},${b}`, k]));
              const out = [];
              kept.forEach(([code, want], i) => {
                if (w(text[i]) !== want) out.push(`${text[i]}: ${w(text[i])} ≠ ${want}`);
              });
              for (let i = 0; i < text.length; ++i) {
                for (let j = 0; j < text.length; ++j) {
                  const got = w(text[i] + text[j]) - w(text[i]) - w(text[j]);
                  const want = kerned.get(`${kept[i][0]},${kept[j][0]}`) || 0;
                  if (got !== want) out.push(`${text[i]}${text[j]}: ${got} ≠ ${want}`);
                }
              }
              return { held: text.join(''), wrong: out };
            }, { font: `${weight}${size}px "Forms Sans", sans-serif`, chars, kerns, inFace: [...inFace] });
            assert.deepEqual(wrong.slice(0, 20), [], `${face} ${size}px: ${wrong.length} widths differ`);
            assert.ok(chars.length > 180 && kerns.length > 50, `${face}: the tables hold the faces`);
            assert.ok(held.length >= 10, `${face}: the page's face holds ${JSON.stringify(held)}`);
          }
        }
      } finally {
        await close();
      }
    });
}
