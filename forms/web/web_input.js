// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_input.cpp: the page's input, queued for the event
// loop. An event is [type, ...values], its type one of Module.forms.codes.events
// (move, down, up: x, y, buttons or button, modifiers; keyDown, keyUp: key,
// letter, modifiers; redraw; close; focusNode, pressNode: node; boxClosed; media),
// its key one of Module.forms.codes.keys, numbers the program gives the page
// when it starts (web_input.cpp). The program takes the queue as soon as an
// event is pushed (Module.forms.wake), unless it is taking it already.
mergeInto(LibraryManager.library, {
  forms_web_push: function (e) {
    const f = Module.forms;
    f.queue.push(e);
    if (f.wake) f.wake();
  },

  // The client pixel under a point of the page.
  forms_web_client_point: function (ev) {
    return formsPaint.clientPoint(Module.forms, ev);
  },

  forms_web_listen__deps: ['forms_web_push', 'forms_web_client_point'],
  forms_web_listen: function () {
    const f = Module.forms;
    const c = f.canvas;
    const push = _forms_web_push;
    const on = (target, type, handler) => {
      target.addEventListener(type, handler);
      f.listeners.push([target, type, handler]);
    };
    const at = _forms_web_client_point;
    const mods = (ev) => (ev.shiftKey ? 1 : 0) | (ev.ctrlKey ? 2 : 0) | (ev.altKey ? 4 : 0);
    const button = (ev) => (ev.button === 0 ? 1 : ev.button === 2 ? 2 : 4);
    // Keys by the numbers of forms::Key.
    const codes = f.codes, events = codes.events;
    const key = (ev) => {
      if (Object.prototype.hasOwnProperty.call(codes.keys, ev.key)) return [codes.keys[ev.key], 0];
      if (/^Key[A-Z]$/.test(ev.code)) return [codes.letter, ev.code.charCodeAt(3)];
      return [0, 0];
    };
    on(c, 'pointermove', (ev) => {
      if (f.modal) return;
      const p = at(ev);
      push([events.move, p[0], p[1], ev.buttons & 7, mods(ev)]);
    });
    // A touch or a pen lands without having moved there first: it counts as
    // a move to where it lands, then a press.
    on(c, 'pointerdown', (ev) => {
      if (f.modal) return;
      ev.preventDefault();
      const p = at(ev);
      f.pressedAt = p;
      if (ev.pointerType !== 'mouse') push([events.move, p[0], p[1], 0, mods(ev)]);
      try {
        c.setPointerCapture(ev.pointerId);
      } catch (e) {
        /* a pointer that is already gone cannot be captured */
      }
      push([events.down, p[0], p[1], button(ev), mods(ev)]);
    });
    on(c, 'pointerup', (ev) => {
      if (f.modal) return;
      const p = at(ev);
      push([events.up, p[0], p[1], button(ev), mods(ev)]);
    });
    on(c, 'contextmenu', (ev) => ev.preventDefault());
    // Enter or Space on a pressable element of the accessibility mirror
    // presses its node; every other key goes to the window, Tab included.
    const mirrorPress = (ev) => {
      if (ev.key !== 'Enter' && ev.key !== ' ') return undefined;
      if (ev.shiftKey || ev.altKey || !f.mirror || !f.mirror.contains(ev.target) || !ev.target.dataset) return undefined;
      const n = f.mirrorNodes.get(Number(ev.target.dataset.node));
      return n && n.node.pressable ? n.node.id : undefined;
    };
    const keyHandler = (type) => (ev) => {
      if (f.modal || ev.ctrlKey || ev.metaKey) return;
      const node = mirrorPress(ev);
      if (node !== undefined) {
        ev.preventDefault();
        if (type === events.keyDown && !ev.repeat) {
          f.pressedAt = ev.target;
          push([events.pressNode, node]);
        }
        return;
      }
      const k = key(ev);
      if (k[0] === 0) return;
      ev.preventDefault();
      if (type === events.keyDown) f.pressedAt = null;
      push([type, k[0], k[1], mods(ev), 0]);
    };
    on(window, 'keydown', keyHandler(events.keyDown));
    on(window, 'keyup', keyHandler(events.keyUp));
  },

  forms_web_unlisten: function () {
    const f = Module.forms;
    for (const l of f.listeners) l[0].removeEventListener(l[1], l[2]);
    f.listeners = [];
    f.queue.length = 0;
  },

  forms_web_next_input: function (out) {
    const e = Module.forms.queue.shift();
    if (!e) return 0;
    for (let i = 0; i < 5; ++i) HEAP32[(out >> 2) + i] = e[i] | 0;
    return 1;
  }
});
