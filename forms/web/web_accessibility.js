// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_accessibility.cpp: the mirror, a tree of transparent
// elements over the canvas, one per node, each at its node's rectangle in
// client pixels (the whole mirror is scaled with the canvas by
// forms_web_place_mirror). It takes no pointer input; a focus or a click on
// one of its elements (what a screen reader does) is queued as event 8
// (focus node) or 9 (press node).
mergeInto(LibraryManager.library, {
  forms_web_mirror_begin: function () {
    Module.forms.pending = [];
  },

  forms_web_mirror_node: function (id, parent, role, name, description, shortcut, x, y, width, height, flags) {
    Module.forms.pending.push({
      id,
      parent,
      role: UTF8ToString(role),
      name: UTF8ToString(name),
      description: UTF8ToString(description),
      shortcut: UTF8ToString(shortcut),
      rect: [x, y, width, height],
      focusable: (flags & 1) !== 0,
      focused: (flags & 2) !== 0,
      pressable: (flags & 4) !== 0
    });
  },

  // The mirror's root, made with the window's first description: focus and
  // clicks on it go to the program unless the page itself moved the focus.
  forms_web_mirror_root__deps: ['forms_web_push', 'forms_web_place_mirror'],
  forms_web_mirror_root: function () {
    const f = Module.forms;
    if (f.mirror) return f.mirror;
    const root = document.createElement('div');
    root.className = 'forms-mirror';
    f.mirror = root;
    f.mirrorNodes = new Map();
    const nodeOf = (ev) => {
      const e = ev.target.closest('[data-node]');
      return e ? f.mirrorNodes.get(Number(e.dataset.node)) : undefined;
    };
    root.addEventListener('focusin', (ev) => {
      const n = nodeOf(ev);
      if (!f.modal && !f.focusingMirror && n && n.node.focusable) _forms_web_push([f.codes.events.focusNode, n.node.id]);
    });
    root.addEventListener('click', (ev) => {
      const n = nodeOf(ev);
      ev.preventDefault();
      if (f.modal || !n || !n.node.pressable) return;
      f.pressedAt = n.element;
      _forms_web_push([f.codes.events.pressNode, n.node.id]);
    });
    f.canvas.after(root);
    _forms_web_place_mirror();
    return root;
  },

  // The mirror over the canvas, scaled from client to CSS pixels as the canvas is.
  forms_web_place_mirror: function () {
    const f = Module.forms;
    if (!f.mirror || !f.canvas) return;
    const [left, top, width, height] = f.box, s = f.mirror.style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = f.client[0] + 'px';
    s.height = f.client[1] + 'px';
    s.transform = `scale(${width / f.client[0]}, ${height / f.client[1]})`;
    s.visibility = f.canvas.style.visibility;
  },

  // Each node's element made or kept by id, its attributes set anew; the
  // window's node is the root. A node whose parent is not described hangs
  // from the window.
  forms_web_mirror_end__deps: ['forms_web_mirror_root', 'forms_web_focus_mirror'],
  forms_web_mirror_end: function () {
    const f = Module.forms;
    if (!f.canvas) return;
    const root = _forms_web_mirror_root();
    const roles = { window: 'region', dialog: 'dialog', alertdialog: 'alertdialog', group: 'group', text: '',
      link: 'link', button: 'button', img: 'img' };
    const seen = new Map();
    for (const node of f.pending) {
      const known = f.mirrorNodes.get(node.id);
      const e = node.id === 0 ? root : known ? known.element : document.createElement('div');
      const up = seen.get(node.parent) || seen.get(0);
      const set = (name, value) => (value ? e.setAttribute(name, value) : e.removeAttribute(name));
      let role = roles[node.role] || '';
      if (role === 'img' && !node.name) role = 'presentation';
      set('role', role);
      set('aria-label', role ? node.name : '');
      e.textContent = role ? '' : node.name;
      set('aria-description', node.description);
      set('aria-keyshortcuts', node.shortcut);
      set('tabindex', node.focusable ? '0' : '');
      e.dataset.node = node.id;
      if (up) {
        const [x, y, w, h] = node.rect;
        Object.assign(e.style, { left: x - up.node.rect[0] + 'px', top: y - up.node.rect[1] + 'px', width: w + 'px',
          height: h + 'px' });
        if (e.parentNode !== up.element) up.element.appendChild(e);
      }
      seen.set(node.id, { node, element: e });
    }
    for (const id of f.mirrorNodes.keys()) if (!seen.has(id)) f.mirrorNodes.get(id).element.remove();
    f.mirrorNodes = seen;
    f.pending = [];
    const focused = [...seen.values()].find((n) => n.node.focused);
    if (focused) _forms_web_focus_mirror(focused.element);
  },

  // Moves the page's focus to a mirror element without telling the program
  // (which moved it, or already knows), unless a message box or another part
  // of the page (the caption's close box) holds it.
  forms_web_focus_mirror: function (element) {
    const f = Module.forms;
    const active = document.activeElement;
    if (f.modal || active === element) return;
    if (active && active !== document.body && !f.mirror.contains(active)) return;
    f.focusingMirror = true;
    try {
      element.focus({ preventScroll: true });
    } finally {
      f.focusingMirror = false;
    }
  },

  // The mirror element of the control that opened a message box, by the
  // last input (Module.forms.pressedAt): an element pressed through the
  // mirror; a pointer press (its client point), under which the deepest
  // focusable pressable node; or a key (null), which acts on the element
  // holding the page's focus.
  forms_web_mirror_opener: function () {
    const f = Module.forms;
    if (!f.mirror) return null;
    const last = f.pressedAt;
    if (Array.isArray(last)) {
      let found = null;
      for (const n of f.mirrorNodes.values()) {
        const [x, y, w, h] = n.node.rect;
        const under = last[0] >= x && last[1] >= y && last[0] < x + w && last[1] < y + h;
        if (under && n.node.pressable && n.node.focusable) found = n.element;
      }
      return found;
    }
    if (last) return last;
    const active = document.activeElement;
    return f.mirror.contains(active) && active !== f.mirror ? active : null;
  }
});
