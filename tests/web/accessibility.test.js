// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Both pages as a screen reader meets them in headless Chromium: the
// accessibility tree of the mirror over the canvas, its place over the
// controls, the focus moved by Tab, and presses through the mirror, which
// act as the control's own click and never as the pointer.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { ROOT, open, settled, pixels, at, waitClosed, readWave } = require('./browser');

const FACTS = require(process.env.PRODUCT_FACTS);
const Q = FACTS.quorvana.controls;
const Z = FACTS.zembrilo.controls;
// Chromium reads a label's text without its trailing blank.
const text = (c) => c.caption.trim();

// Chromium's accessibility tree (CDP) under the window's region, one line per
// node, indented by depth: role, name, description, shortcut and focus state.
// Nodes without a role of their own (generic, text runs) give way to their
// children.
async function axLines(page, title) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const prop = (n, name) => ((n.properties || []).find((p) => p.name === name) || { value: {} }).value.value;
  const lines = [];
  const walk = (n, depth) => {
    const role = n.role && n.role.value;
    const shown = !n.ignored && role !== 'generic' && role !== 'none' && role !== 'InlineTextBox';
    if (shown) {
      let line = `${'  '.repeat(depth)}${role} "${n.name ? n.name.value : ''}"`;
      if (n.description && n.description.value) line += ` — ${n.description.value}`;
      if (prop(n, 'keyshortcuts')) line += ` [${prop(n, 'keyshortcuts')}]`;
      if (prop(n, 'focusable')) line += prop(n, 'focused') ? ' (focused)' : ' (focusable)';
      lines.push(line);
    }
    for (const id of n.childIds || []) if (byId.has(id)) walk(byId.get(id), shown ? depth + 1 : depth);
  };
  const region = nodes.find((n) => n.role && ['region', 'alertdialog'].includes(n.role.value) && n.name &&
    n.name.value === title);
  assert.ok(region, `the window "${title}" is in the accessibility tree`);
  walk(region, 0);
  return lines;
}

// The mirror element of a node, by the control's name in the description.
const mirror = (name) => `.forms-mirror [tabindex][aria-label="${name}"]`;

test('Chromium reads each window as its controls: roles, names, descriptions, shortcuts and focus', async () => {
  const cases = [
    ['zembrilo', [
      `alertdialog "${FACTS.zembrilo.caption}" — ${text(Z.Label1)} ${text(Z.Label2)} ${Z.Label3.caption} ${text(Z.Label4)}`,
      `  StaticText "${text(Z.Label1)}"`,
      `  StaticText "${text(Z.Label2)}"`,
      `  StaticText "${text(Z.Label3)}"`,
      `  StaticText "${text(Z.Label4)}"`,
      '  button "Sim" [Alt+S] (focused)',
      '  button "Não" [Alt+N] (focusable)'
    ]],
    ['quorvana', [
      `region "${FACTS.quorvana.caption}"`,
      `  group "${Q.Frame2.caption}"`,
      `    button "${Q.Frame2.caption}" — ${Q.Label3.caption} (focusable)`,
      `    StaticText "${text(Q.Label3)}"`,
      `  group "${Q.Frame1.caption}"`,
      `    button "${Q.Frame1.caption}" — ${Q.Label2.caption} (focusable)`,
      `    StaticText "${text(Q.Label2)}"`,
      `  link "${Q.Label5.caption}" (focusable)`,
      `  StaticText "${text(Q.Label4)}"`,
      `  StaticText "${text(Q.Label1)}"`
    ]]
  ];
  for (const [name, want] of cases) {
    const { page, errors, close } = await open(name);
    try {
      assert.deepEqual(await axLines(page, FACTS[name].caption), want, name);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});

test('the mirror lies over each control, fitted with the window, unseen, and takes no pointer', async () => {
  for (const viewport of [{ width: 800, height: 600 }, { width: 320, height: 480 }]) {
    const { page, errors, close } = await open('zembrilo', { options: { viewport } });
    try {
      const got = await page.evaluate((names) => {
        const c = document.querySelector('canvas.forms-window').getBoundingClientRect();
        const f = Module.forms;
        // CSS pixels per client pixel, as the canvas is drawn.
        const [sx, sy] = [c.width / f.client[0], c.height / f.client[1]];
        const boxes = names.map((n) => {
          const r = document.querySelector(`.forms-mirror [aria-label="${n}"]`).getBoundingClientRect();
          return [(r.x - c.x) / sx, (r.y - c.y) / sy, r.width / sx, r.height / sy].map(Math.round);
        });
        const sim = document.querySelector('.forms-mirror [aria-label="Sim"]').getBoundingClientRect();
        const under = document.elementFromPoint(sim.x + sim.width / 2, sim.y + sim.height / 2);
        return { boxes, under: under.className, fit: f.fit };
      }, ['Sim', 'Não']);
      assert.deepEqual(got.boxes, [Z.btnSim.rect, Z.btnNao.rect], JSON.stringify(viewport));
      assert.equal(got.under, 'forms-window', 'the pointer reaches the canvas through the mirror');
      if (viewport.width < 515) assert.ok(got.fit < 1, 'the window is reduced');
      // Nothing of it shows, though "Sim" holds the page's focus.
      const shown = await page.screenshot();
      await page.evaluate(() => { document.querySelector('.forms-mirror').style.display = 'none'; });
      assert.ok(shown.equals(await page.screenshot()), 'the page looks the same without the mirror');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});

test('Tab moves quorvana\'s focus, the reader is told, and a reader\'s focus moves the window\'s', async () => {
  const { page, errors, close } = await open('quorvana');
  try {
    const focused = async () => {
      await settled(page);
      return (await axLines(page, FACTS.quorvana.caption)).filter((l) => l.endsWith('(focused)')).map((l) => l.trim());
    };
    assert.deepEqual(await focused(), [], 'no focus at start');
    const steps = [['Tab', `button "${Q.Frame1.caption}" — ${Q.Label2.caption} (focused)`],
      ['Tab', `button "${Q.Frame2.caption}" — ${Q.Label3.caption} (focused)`],
      ['Tab', `link "${Q.Label5.caption}" (focused)`],
      ['Shift+Tab', `button "${Q.Frame2.caption}" — ${Q.Label3.caption} (focused)`]];
    for (const [key, want] of steps) {
      await page.keyboard.press(key);
      assert.deepEqual(await focused(), [want], key);
    }
    // A reader puts its focus on the link: the window's focus follows, so Tab goes on from there.
    await page.locator(mirror(Q.Label5.caption)).evaluate((e) => e.focus());
    await settled(page);
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(), [`button "${Q.Frame1.caption}" — ${Q.Label2.caption} (focused)`]);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('through the mirror "Não" neither jumps nor beeps, and "Sim" ends zembrilo with 0', async () => {
  const { page, errors, close } = await open('zembrilo');
  try {
    const all = async () => pixels(page, 0, 0, 507, 181);
    await page.mouse.click(...(await at(page, 490, 100)));  // a gesture: sound is allowed from here on
    const before = await all();
    // A reader's click, then its focus and Enter, then Space.
    await page.locator(mirror('Não')).evaluate((e) => e.click());
    await page.locator(mirror('Não')).evaluate((e) => e.focus());
    await page.keyboard.press('Enter');
    await page.keyboard.press('Space');
    await settled(page);
    const box = await page.locator(mirror('Não')).evaluate((e) => [e.style.left, e.style.top]);
    assert.deepEqual(box, [`${Z.btnNao.rect[0]}px`, `${Z.btnNao.rect[1]}px`], 'its accessible place stays');
    assert.equal(await page.evaluate(() => __audio.started.length), 0, 'no beep');
    const after = await all();
    // Only the focus rectangle may move from "Sim" to "Não": outside the two
    // buttons, where a jumping "Não" would land, nothing changes.
    const inside = (x, y) => [Z.btnSim.rect, Z.btnNao.rect].some(([l, t, w, h]) => x >= l && x < l + w && y >= t && y < t + h);
    let changed = 0;
    for (let y = 0; y < after.height; ++y) {
      for (let x = 0; x < after.width; ++x) {
        if (!inside(x / after.scale, y / after.scale) && before.px(x, y).join() !== after.px(x, y).join()) ++changed;
      }
    }
    assert.equal(changed, 0, 'nothing outside the two buttons changed');
    await page.locator(mirror('Sim')).evaluate((e) => e.click());
    assert.equal(await waitClosed(page), '0');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('Enter on a focused picture plays its sound, a reader\'s click the other\'s; "Sobre..." opens its box', async () => {
  const { page, errors, close } = await open('quorvana');
  try {
    const lastSound = async (n) => {
      await page.waitForFunction((k) => __audio.started.length > k, n);
      return page.evaluate(() => __audio.started[__audio.started.length - 1]);
    };
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    const normal = readWave(path.join(ROOT, 'assets/quorvana/normal-cow.wav'));
    assert.deepEqual((await lastSound(0)).samples, normal.samples);
    await page.locator(mirror(Q.Frame2.caption)).evaluate((e) => e.click());
    const sick = readWave(path.join(ROOT, 'assets/quorvana/sick-cow.wav'));
    assert.deepEqual((await lastSound(1)).samples, sick.samples);

    // The About box, opened by a reader and by the mouse: described by its
    // text; closed, it gives the focus back to the link.
    const link = page.locator(mirror(Q.Label5.caption));
    const linkBox = await link.boundingBox();
    for (const opener of ['reader', 'mouse']) {
      if (opener === 'reader') await link.evaluate((e) => e.click());
      else await page.mouse.click(linkBox.x + linkBox.width / 2, linkBox.y + linkBox.height / 2);
      const box = page.locator('dialog.forms-message-box');
      await box.waitFor();
      const described = await box.evaluate((d) => document.getElementById(d.getAttribute('aria-describedby')).innerText);
      assert.equal(described, FACTS.quorvana.about.text.split('\r').join('\n'), opener);
      // Read by Chromium as an alert dialog, named by its title and described
      // by its text (its line breaks read as blanks).
      const read = FACTS.quorvana.about.text.split(/\r+/).join(' ');
      assert.deepEqual((await axLines(page, FACTS.quorvana.about.title)).slice(0, 1),
        [`alertdialog "${FACTS.quorvana.about.title}" — ${read} (focusable)`], opener);
      await page.keyboard.press('Escape');
      await box.waitFor({ state: 'detached' });
      // The focus comes back to the link once the box has left the page.
      const back = await page.waitForFunction(() => document.activeElement !== document.body &&
        document.activeElement.getAttribute('aria-label'), null, { timeout: 5000 }).catch(() => null);
      assert.equal(back && await back.jsonValue(), Q.Label5.caption, opener);
    }
    assert.equal(await page.evaluate(() => __audio.started.length), 2, 'the link plays nothing');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('an error box is an alert dialog', async () => {
  const before = () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  };
  const { page, errors, close } = await open('quorvana', { before });
  try {
    await page.locator(mirror(Q.Frame1.caption)).evaluate((e) => e.click());
    const box = page.locator('dialog.forms-message-box');
    await box.waitFor();
    assert.equal(await box.getAttribute('role'), 'alertdialog');
    assert.equal(await box.getAttribute('data-kind'), 'error');
    await page.keyboard.press('Enter');
    assert.equal(await waitClosed(page), '1');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
