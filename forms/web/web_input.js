// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_input.cpp: the page's input, queued for the event
// loop. An event is [type, ...values]: 1 move, 2 press, 3 release (x, y,
// buttons or button, modifiers); 4 key down, 5 key up (key, letter,
// modifiers); 6 draw everything again (the canvas was fitted anew); 7 close
// request (the caption's close box); 8 focus, 9 press a node of the
// accessible description (node), from the accessibility mirror.
mergeInto(LibraryManager.library, {
  forms_web_push: function (e) {
    const f = Module.forms;
    f.queue.push(e);
    if (f.wake) {
      const wake = f.wake;
      f.wake = null;
      wake();
    }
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
    const named = { Enter: 1, ' ': 2, Escape: 3, Tab: 4, ArrowLeft: 5, ArrowRight: 6, ArrowUp: 7, ArrowDown: 8, F4: 10 };
    const key = (ev) => {
      if (named[ev.key]) return [named[ev.key], 0];
      if (/^Key[A-Z]$/.test(ev.code)) return [9, ev.code.charCodeAt(3)];
      return [0, 0];
    };
    on(c, 'pointermove', (ev) => {
      if (f.modal) return;
      const p = at(ev);
      push([1, p[0], p[1], ev.buttons & 7, mods(ev)]);
    });
    // A touch or a pen lands without having moved there first: it counts as
    // a move to where it lands, then a press.
    on(c, 'pointerdown', (ev) => {
      if (f.modal) return;
      ev.preventDefault();
      const p = at(ev);
      f.pressedAt = p;
      if (ev.pointerType !== 'mouse') push([1, p[0], p[1], 0, mods(ev)]);
      try {
        c.setPointerCapture(ev.pointerId);
      } catch (e) {
        /* a pointer that is already gone cannot be captured */
      }
      push([2, p[0], p[1], button(ev), mods(ev)]);
    });
    on(c, 'pointerup', (ev) => {
      if (f.modal) return;
      const p = at(ev);
      push([3, p[0], p[1], button(ev), mods(ev)]);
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
        if (type === 4 && !ev.repeat) {
          f.pressedAt = ev.target;
          push([9, node]);
        }
        return;
      }
      const k = key(ev);
      if (k[0] === 0) return;
      ev.preventDefault();
      if (type === 4) f.pressedAt = null;
      push([type, k[0], k[1], mods(ev), 0]);
    };
    on(window, 'keydown', keyHandler(4));
    on(window, 'keyup', keyHandler(5));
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
  },

  // Suspends the program (not the page) until an event is queued.
  forms_web_wait_for_input__sig: 'v',
  forms_web_wait_for_input: function () {
    return Asyncify.handleSleep((wakeUp) => {
      const f = Module.forms;
      if (f.queue.length > 0) wakeUp();
      else f.wake = wakeUp;
    });
  }
});
