// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The widths the program lays text out with, read from the faces' tables at
// build time, are the widths the page's canvas gives the same text in the
// faces each page carries: every character of the tables a page's face holds,
// and every pair of them (a pair the tables do not kern must not be kerned by
// the canvas either), at the sizes the programs draw with (11 and 16 pixels)
// and the page's own (13). A page's faces hold only the characters its
// program shows; the tables hold every character a page may carry.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { open } = require('./browser');

const SIZES = [11, 13, 16];

for (const program of ['quorvana', 'zembrilo']) {
  test(`${program}: text widths from the faces' tables are the canvas's, character by character and pair by pair`,
    async () => {
      const tool = process.env.FACE_WIDTHS;
      const tables = JSON.parse(execFileSync('node', [tool, ...SIZES.map(String)], { encoding: 'utf8' }));
      const { page, close } = await open(program);
      try {
        for (const size of SIZES) {
          for (const [face, weight] of [['regular', ''], ['bold', 'bold ']]) {
            const { chars, kerns } = tables[size][face];
            // The canvas's widths as the page measures text itself (formsPaint.measure),
            // of the characters the page's face holds: those that measure the same
            // whichever face stands behind it.
            const { held, wrong } = await page.evaluate(({ font, chars, kerns }) => {
              const w = (s) => formsPaint.measure(font, s);
              const ctx = document.createElement('canvas').getContext('2d');
              const raw = (f, s) => {
                ctx.font = f;
                return ctx.measureText(s).width;
              };
              const inFace = ([code]) => {
                const c = String.fromCodePoint(code);
                const behind = (generic) => raw(font.replace(/sans-serif$/, generic), c);
                return behind('monospace') === behind('serif');
              };
              const kept = chars.filter(inFace);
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
            }, { font: `${weight}${size}px "Forms Sans", sans-serif`, chars, kerns });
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
