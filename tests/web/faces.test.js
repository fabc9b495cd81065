// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Each page carries only the characters its program shows, so every text it
// shows must be drawn in the page's own faces, none of it in a fallback face:
// what the canvas draws (the still's and the program's text, each in its CSS
// font) and the page's elements (the caption, the message boxes, the notice
// of an ended program). A character is in the face when it measures the same
// with two different fallback faces behind it. And each of those texts is
// drawn as the whole faces draw it: a face that lacks glyphs the browser's
// hinter measures the face by draws others differently.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, at, settled, waitClosed } = require('./browser');

const FACTS = require(process.env.PRODUCT_FACTS);

// Runs in the page before its scripts: keeps each text the canvas draws.
function recordText() {
  window.__drawn = [];
  let paint;
  Object.defineProperty(window, 'formsPaint', {
    configurable: true,
    get: () => paint,
    set: (p) => {
      const draw = p.drawText;
      p.drawText = (f, font, text, ...rest) => {
        window.__drawn.push([font, text]);
        return draw(f, font, text, ...rest);
      };
      paint = p;
    },
  });
}

// Each text the canvas has drawn and each page element's own text shown
// now, with its CSS font: [font, text].
function shownTexts() {
  const texts = window.__drawn.map(([font, text]) => [font, text]);
  document.querySelectorAll('.forms-caption .title, dialog.forms-message-box *, .forms-ended *').forEach((e) => {
    const own = [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join('');
    if (!own) return;
    const s = getComputedStyle(e);
    texts.push([`${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`, own]);
  });
  return [...new Map(texts.map((t) => [JSON.stringify(t), t])).values()];
}

// "font: text: characters" for each text shown whose characters fall back to another face.
async function fallingBack(page) {
  return page.evaluate((shown) => {
    const ctx = document.createElement('canvas').getContext('2d');
    const missing = (font, text) => [...new Set(text)].filter((c) => c >= ' ').filter((c) => {
      const width = (generic) => {
        ctx.font = font.replace(/sans-serif$/, generic);
        return ctx.measureText(c).width;
      };
      return width('monospace') !== width('serif');
    });
    return shown.map(([font, text]) => [font, text, missing(font, text).join('')]).filter((t) => t[2])
      .map(([font, text, chars]) => `${font}: ${JSON.stringify(text)}: ${chars}`);
  }, await page.evaluate(shownTexts));
}

// "font ×scale: text" for each text shown that the page's faces draw otherwise
// than the whole faces (the site's fonts/ folder) do, at 1 and 3 device pixels
// a pixel.
async function drawnUnlikeWholeFaces(page) {
  return page.evaluate(async (shown) => {
    for (const [weight, face] of [['400', 'Regular'], ['700', 'Bold']]) {
      const whole = await new FontFace('Whole Sans', `url(fonts/LiberationSans-${face}.ttf)`, { weight }).load();
      document.fonts.add(whole);
    }
    const picture = (font, text, scale) => {
      const size = Number(/(\d+)px/.exec(font)[1]);
      const c = document.createElement('canvas');
      c.width = Math.ceil((text.length + 2) * size * scale);
      c.height = 2 * size * scale;
      const ctx = c.getContext('2d');
      ctx.font = font;
      ctx.setTransform(scale, 0, 0, scale, 0, 0);
      ctx.fillText(text, size, 1.5 * size);
      return ctx.getImageData(0, 0, c.width, c.height).data.join();
    };
    const unlike = [];
    for (const [font, text] of shown) {
      for (const line of text.split('\n').filter((l) => l)) {
        for (const scale of [1, 3]) {
          if (picture(font, line, scale) !== picture(font.replace('"Forms Sans"', '"Whole Sans"'), line, scale)) {
            unlike.push(`${font} ×${scale}: ${JSON.stringify(line)}`);
          }
        }
      }
    }
    return unlike;
  }, await page.evaluate(shownTexts));
}

// Every text shown now is in the page's faces, drawn as the whole faces draw it.
async function assertInFaces(page, what) {
  assert.deepEqual(await fallingBack(page), [], `${what}: characters outside the page's faces`);
  assert.deepEqual(await drawnUnlikeWholeFaces(page), [], `${what}: drawn unlike the whole faces`);
}

// Every word of the window's captions was drawn: the canvas's text was seen.
async function assertCaptionsDrawn(page, program) {
  const drawn = (await page.evaluate(() => window.__drawn.map(([, text]) => text))).join(' ');
  const words = Object.values(FACTS[program].controls).flatMap((c) => c.caption.replace(/&/g, '').split(/\s+/));
  assert.deepEqual(words.filter((w) => w && !drawn.includes(w)), [], `${program}: words not drawn`);
}

test('quorvana: the window, the About box and the notice of its end are drawn in the page\'s faces', async () => {
  const { page, errors, close } = await open('quorvana', { before: recordText });
  try {
    await page.mouse.move(...(await at(page, 450, 286)));  // the link's border: drawn again
    await settled(page);
    await assertCaptionsDrawn(page, 'quorvana');
    await assertInFaces(page, 'the window');
    await page.mouse.click(...(await at(page, 450, 286)));
    await page.locator('dialog.forms-message-box').waitFor();
    await assertInFaces(page, 'the About box');
    await page.keyboard.press('Enter');
    await page.locator('.forms-caption .close').click();
    await waitClosed(page);
    await assertInFaces(page, 'the notice');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('quorvana: the box of a sound that cannot be played is drawn in the page\'s faces', async () => {
  const before = () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  };
  const { page, errors, close } = await open('quorvana', { before });
  try {
    await page.mouse.click(...(await at(page, 100, 100)));
    await page.locator('dialog.forms-message-box').waitFor();
    await page.evaluate(() => { window.__drawn = []; });
    await assertInFaces(page, 'the failure box');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('zembrilo: the window, a press on "Sim" and the notice of its end are drawn in the page\'s faces', async () => {
  const { page, errors, close } = await open('zembrilo', { before: recordText });
  try {
    await assertCaptionsDrawn(page, 'zembrilo');
    await assertInFaces(page, 'the window');
    const [x, y, w, h] = FACTS.zembrilo.controls.btnSim.rect;
    await page.mouse.move(...(await at(page, x + w / 2, y + h / 2)));
    await page.mouse.down();  // the pressed face, drawn again
    await settled(page);
    await assertInFaces(page, 'the pressed button');
    await page.mouse.up();
    await waitClosed(page);
    await assertInFaces(page, 'the notice');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
