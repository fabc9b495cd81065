// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Input at any moment of the page's loading reaches the program once, a
// finger's sideways drag never leaves the page, and an error in a handler
// ends the program only once its box is closed.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, settled, waitClosed, at } = require('./browser');

const FACTS = require(process.env.PRODUCT_FACTS);
const CLIENT_WIDTH = { quorvana: 473, zembrilo: 507 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const DESKTOP = { viewport: { width: 1366, height: 768 } };

// Opens a page whose WebAssembly is held back until `release()`, once its
// still is drawn.
async function openHeld(name, options, before = null) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  const opened = await open(name, {
    options, before, waitForFrame: false,
    routes: [[`**/${name}.wasm*`, async (route) => {
      await released;
      await route.continue();
    }]]
  });
  await stillDrawn(opened.page);
  return { ...opened, release };
}

async function stillDrawn(page) {
  await page.waitForFunction(() => performance.getEntriesByName('forms-still').length > 0, null, { timeout: 10000 });
}

async function live(page) {
  await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined, null,
    { timeout: 10000 });
}

// The page point of a client pixel of whichever window is on the page, the
// still's or the program's.
async function pointOf(page, name, [cx, cy]) {
  return page.evaluate(([cx, cy, width]) => {
    const c = document.querySelector('canvas.forms-window');
    const r = c.getBoundingClientRect();
    const scale = c.width / width;
    const middle = (p) => (Math.round(p * scale) + Math.round((p + 1) * scale)) / 2 / devicePixelRatio;
    return [r.x + middle(cx), r.y + middle(cy)];
  }, [cx, cy, CLIENT_WIDTH[name]]);
}

// What each target does once, and how the test sees it done.
const TARGETS = {
  'Sobre...': {
    name: 'quorvana', point: [450, 286],
    done: async (page) => {
      await page.locator('dialog.forms-message-box[open]').waitFor({ timeout: 10000 });
      assert.equal(await page.locator('dialog.forms-message-box').count(), 1, 'one About box');
      assert.equal(await page.locator('dialog.forms-message-box .caption').innerText(), FACTS.quorvana.about.title);
    }
  },
  'a photograph': {
    name: 'quorvana', point: [330, 100],
    done: async (page) => {
      await page.waitForFunction(() => window.__audio.started.length > 0, null, { timeout: 10000 });
      await settled(page);
      await page.waitForTimeout(100);
      assert.equal(await page.evaluate(() => window.__audio.started.length), 1, 'one sound');
    }
  },
  Sim: {
    name: 'zembrilo', point: [156 + 37, 129 + 20],
    done: async (page) => assert.equal(await waitClosed(page), '0')
  }
};

// Releases the pressed mouse button at (x, y) in the first task after the
// program's first frame: the earliest a live release can come.
function releaseAfterFirstFrame() {
  document.addEventListener('forms-first-frame', () => setTimeout(() => {
    const [x, y] = window.__releaseAt;
    document.elementFromPoint(x, y).dispatchEvent(new PointerEvent('pointerup', { clientX: x, clientY: y, button: 0,
      buttons: 0, pointerId: 1, pointerType: 'mouse', isPrimary: true, bubbles: true, cancelable: true }));
  }, 0));
}

test('a press on the still released after the first frame is one click of the program', async () => {
  for (const [label, target] of Object.entries(TARGETS)) {
    const { page, errors, close, release } = await openHeld(target.name, DESKTOP, releaseAfterFirstFrame);
    try {
      const point = await pointOf(page, target.name, target.point);
      await page.mouse.move(...point);
      await page.mouse.down();
      await page.evaluate((p) => { window.__releaseAt = p; }, point);
      release();
      await target.done(page);
      await page.mouse.up();
      assert.deepEqual(errors, [], label);
    } finally {
      await close();
    }
  }
});

// A tap of a finger at the client point (x, y) of the still the moment it is
// drawn, given in the page (no test can time its own input so close).
function tapOnStill([x, y, width]) {
  document.addEventListener('forms-still', () => {
    const c = document.querySelector('canvas.forms-window');
    const r = c.getBoundingClientRect();
    const at = { clientX: r.x + ((x + 0.5) * r.width) / width, clientY: r.y + ((y + 0.5) * r.width) / width,
      pointerId: 7, pointerType: 'touch', isPrimary: true, button: 0, bubbles: true, cancelable: true };
    c.dispatchEvent(new PointerEvent('pointerdown', { ...at, buttons: 1 }));
    c.dispatchEvent(new PointerEvent('pointerup', { ...at, buttons: 0 }));
  });
}

test('a tap given at the first paint reaches the program once', async () => {
  for (const [label, target] of Object.entries(TARGETS)) {
    const before = `(${tapOnStill})(${JSON.stringify([...target.point, CLIENT_WIDTH[target.name]])})`;
    const { page, errors, close } = await open(target.name, { options: PHONE, before, waitForFrame: false });
    try {
      await target.done(page);
      assert.deepEqual(errors, [], label);
    } finally {
      await close();
    }
  }
});

test('input queued behind a click that opens a box is dropped: the box is modal from the start', async () => {
  const { page, errors, close, release } = await openHeld('quorvana', PHONE);
  try {
    const sobre = await pointOf(page, 'quorvana', TARGETS['Sobre...'].point);
    await page.touchscreen.tap(...sobre);
    await page.touchscreen.tap(...sobre);
    release();
    await TARGETS['Sobre...'].done(page);
    await page.locator('dialog.forms-message-box button').click();
    await page.waitForTimeout(200);
    assert.equal(await page.locator('dialog.forms-message-box').count(), 0, 'the second tap opened no box');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

// A finger dragged sideways from (x, y) by dx, slowly, as Chromium's touch
// emulation gives it: far enough that the page's back or forward navigation
// would follow the drag if the page let it.
async function swipe(page, x, y, dx) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  for (let i = 1; i <= 20; ++i) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x + (dx * i) / 20, y }] });
    await page.waitForTimeout(10);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await page.waitForTimeout(800);
}

test('a sideways drag of a finger anywhere on the page leaves the page where it is', async () => {
  // Each place as the box a drag starts in: rightwards from its left, leftwards from its right.
  const box = async (page, selector) => page.locator(selector).boundingBox();
  const places = [
    ['the teal page', async () => ({ x: 10, y: 780, width: 370, height: 20 })],
    ['the caption', async (page) => box(page, '.forms-caption .title')],
    ['the About box', async (page) => {
      await page.touchscreen.tap(...(await at(page, 450, 286)));
      return box(page, 'dialog.forms-message-box .text');
    }],
    ['the ended page', async (page) => {
      const b = await box(page, '.forms-frame .close');
      await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
      await waitClosed(page);
      return box(page, '.forms-ended div');
    }]
  ];
  const left = [];
  for (const [where, place] of places) {
    // The page with a page behind it and one ahead of it, for a drag either way to go to.
    const { page, errors, close } = await open('zembrilo', { options: PHONE });
    try {
      const url = page.url().replace('zembrilo', 'quorvana');
      await page.goto(url);
      await page.goto(url.replace('quorvana', 'zembrilo'));
      await page.goBack();
      await live(page);
      assert.equal(page.url(), url);
      const b = await place(page);
      for (const [x, dx] of [[b.x + 4, 300], [b.x + b.width - 4, -300]]) {
        await swipe(page, x, b.y + b.height / 2, dx);
        if (page.url() !== url) {
          left.push(`${where} by ${dx}`);
          break;
        }
      }
      assert.deepEqual(errors, [], where);
    } finally {
      await close();
    }
  }
  assert.deepEqual(left, [], 'drags that left the page');
});

test('an error in a handler: the window stays, modal, until its box is closed, then the program ends with 1', async () => {
  const before = () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  };
  const { page, errors, close } = await open('quorvana', { before, options: DESKTOP });
  try {
    await page.mouse.click(...(await at(page, 330, 100)));
    const box = page.locator('dialog.forms-message-box');
    await box.waitFor();
    assert.equal(await box.getAttribute('role'), 'alertdialog');
    // Input meant for the window while the box is open is dropped: "Sobre..."
    // opens no box of its own, and nothing ends yet.
    await page.evaluate(() => {
      const c = Module.forms.canvas;
      const r = c.getBoundingClientRect();
      const p = { clientX: r.x + 450 * r.width / 473, clientY: r.y + 286 * r.height / 294, bubbles: true,
        pointerId: 1, pointerType: 'mouse', isPrimary: true, button: 0, buttons: 1 };
      c.dispatchEvent(new PointerEvent('pointerdown', p));
      c.dispatchEvent(new PointerEvent('pointerup', { ...p, buttons: 0 }));
    });
    await page.waitForTimeout(200);
    assert.equal(await page.locator('canvas.forms-window').count(), 1, 'the window is still there');
    assert.equal(await page.evaluate(() => document.body.dataset.exitCode), undefined, 'nothing has ended');
    assert.equal(await box.count(), 1, 'one box');
    await page.keyboard.press('Enter');
    assert.equal(await waitClosed(page), '1');
    assert.equal(await page.locator('dialog').count(), 0);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('a page function that fails in the program stops it with the page\'s message, no uncaught error', async () => {
  // The canvas fails from the start (the still falls back to none, the
  // program fails in its first frame), or once the program runs its loop.
  const cases = [
    ['at the start', () => { window.__failPaint = true; }, async () => {}],
    ['in the loop', null, async (page) => {
      await page.waitForFunction(() => window.Module && Module.forms && Module.forms.firstFrame !== undefined);
      await page.evaluate(() => { window.__failPaint = true; });
      // The pointer over "Sobre..." gives the link its border: the program paints.
      await page.mouse.move(...(await at(page, 450, 286)));
    }]
  ];
  const failPaint = () => {
    const fill = CanvasRenderingContext2D.prototype.fillRect;
    CanvasRenderingContext2D.prototype.fillRect = function (...args) {
      if (window.__failPaint) throw new Error('the canvas failed');
      return fill.apply(this, args);
    };
  };
  for (const [when, early, fail] of cases) {
    const before = `(${failPaint})(); (${early || (() => {})})();`;
    const { page, errors, close } = await open('quorvana', { before, options: DESKTOP, waitForFrame: false });
    try {
      await fail(page);
      await page.waitForSelector('#missing:not([hidden])', { timeout: 5000 });
      assert.match(await page.locator('#missing').textContent(), /não pôde ser carregada/, when);
      assert.equal(await page.locator('canvas.forms-window').count(), 0, when);
      assert.deepEqual(errors, [], when);
    } finally {
      await close();
    }
  }
});
