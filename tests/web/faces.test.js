// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Each page carries only the characters its program shows, so every text it
// shows must be drawn in the page's own faces, none of it in a fallback face:
// what the canvas draws (the still's and the program's text, each in its CSS
// font) and the page's elements (the caption, the message boxes, the notice
// of an ended program). A character is in the face when it measures the same
// with two different fallback faces behind it.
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

// "font: text: characters" for each text of the canvas's and of the page's
// elements shown now whose characters fall back to another face.
async function fallingBack(page) {
  return page.evaluate(() => {
    const ctx = document.createElement('canvas').getContext('2d');
    const missing = (font, text) => [...new Set(text)].filter((c) => c >= ' ').filter((c) => {
      const width = (generic) => {
        ctx.font = font.replace(/sans-serif$/, generic);
        return ctx.measureText(c).width;
      };
      return width('monospace') !== width('serif');
    });
    const texts = window.__drawn.map(([font, text]) => [font, text]);
    document.querySelectorAll('.forms-caption .title, dialog.forms-message-box *, .forms-ended *').forEach((e) => {
      const own = [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join('');
      if (!own) return;
      const s = getComputedStyle(e);
      texts.push([`${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`, own]);
    });
    return texts.map(([font, text]) => [font, text, missing(font, text).join('')]).filter((t) => t[2])
      .map(([font, text, chars]) => `${font}: ${JSON.stringify(text)}: ${chars}`);
  });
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
    assert.deepEqual(await fallingBack(page), [], 'the window');
    await page.mouse.click(...(await at(page, 450, 286)));
    await page.locator('dialog.forms-message-box').waitFor();
    assert.deepEqual(await fallingBack(page), [], 'the About box');
    await page.keyboard.press('Enter');
    await page.locator('.forms-caption .close').click();
    await waitClosed(page);
    assert.deepEqual(await fallingBack(page), [], 'the notice');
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
    assert.deepEqual(await fallingBack(page), []);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('zembrilo: the window, a press on "Sim" and the notice of its end are drawn in the page\'s faces', async () => {
  const { page, errors, close } = await open('zembrilo', { before: recordText });
  try {
    await assertCaptionsDrawn(page, 'zembrilo');
    assert.deepEqual(await fallingBack(page), [], 'the window');
    const [x, y, w, h] = FACTS.zembrilo.controls.btnSim.rect;
    await page.mouse.move(...(await at(page, x + w / 2, y + h / 2)));
    await page.mouse.down();  // the pressed face, drawn again
    await settled(page);
    assert.deepEqual(await fallingBack(page), [], 'the pressed button');
    await page.mouse.up();
    await waitClosed(page);
    assert.deepEqual(await fallingBack(page), [], 'the notice');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
