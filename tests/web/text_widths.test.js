// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The widths the program lays text out with, read from the faces' tables at
// build time, are the widths the page's canvas gives the same text in the
// same faces: every character of the faces, and every pair of them (a pair
// the tables do not kern must not be kerned by the canvas either), at the
// sizes the programs draw with (11 and 16 pixels) and the page's own (13).
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { open } = require('./browser');

const SIZES = [11, 13, 16];

test('text widths from the faces\' tables are the canvas\'s, character by character and pair by pair', async () => {
  const tool = process.env.FACE_WIDTHS;
  const tables = JSON.parse(execFileSync('node', [tool, ...SIZES.map(String)], { encoding: 'utf8' }));
  const { page, close } = await open('zembrilo');
  try {
    for (const size of SIZES) {
      for (const [face, weight] of [['regular', ''], ['bold', 'bold ']]) {
        const { chars, kerns } = tables[size][face];
        // The canvas's widths as the page measures text itself (formsPaint.measure).
        const wrong = await page.evaluate(({ font, chars, kerns }) => {
          const w = (s) => formsPaint.measure(font, s);
          const text = chars.map(([code]) => String.fromCodePoint(code));
          const kerned = new Map(kerns.map(([a, b, k]) => [`${a},${b}`, k]));
          const out = [];
          chars.forEach(([code, want], i) => {
            if (w(text[i]) !== want) out.push(`${text[i]}: ${w(text[i])} ≠ ${want}`);
          });
          for (let i = 0; i < text.length; ++i) {
            for (let j = 0; j < text.length; ++j) {
              const got = w(text[i] + text[j]) - w(text[i]) - w(text[j]);
              const want = kerned.get(`${chars[i][0]},${chars[j][0]}`) || 0;
              if (got !== want) out.push(`${text[i]}${text[j]}: ${got} ≠ ${want}`);
            }
          }
          return out;
        }, { font: `${weight}${size}px "Liberation Sans Web", sans-serif`, chars, kerns });
        assert.deepEqual(wrong.slice(0, 20), [], `${face} ${size}px: ${wrong.length} widths differ`);
        assert.ok(chars.length > 180 && kerns.length > 50, `${face}: the tables hold the faces`);
      }
    }
  } finally {
    await close();
  }
});
