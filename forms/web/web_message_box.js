// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_message_box.cpp: a modal <dialog>, shown at once;
// its closing is queued for the program (the boxClosed event).
mergeInto(LibraryManager.library, {
  forms_web_message_box__deps: ['forms_web_mirror_opener', 'forms_web_focus_mirror', 'forms_web_push'],
  forms_web_message_box: function (text, textLength, title, titleLength, icon, iconWidth, iconHeight, alert) {
    const f = Module.forms;
    // The focus goes back to the element of the control that opened the box.
    const opener = _forms_web_mirror_opener();
    f.modal = true;
    const box = document.createElement('dialog');
    box.className = 'forms-message-box';
    // Every box is an alert dialog, an error box among them: a plain
    // <dialog> shown modal is not announced to every screen reader (Orca
    // with Chromium says nothing), an alert dialog is, title and text.
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    box.dataset.kind = alert ? 'error' : 'information';
    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.id = 'forms-message-box-caption';
    caption.textContent = UTF8ToString(title, titleLength);
    box.setAttribute('aria-labelledby', caption.id);
    const body = document.createElement('div');
    body.className = 'body';
    if (iconWidth > 0) {
      const c = document.createElement('canvas');
      c.className = 'icon';
      c.width = iconWidth;
      c.height = iconHeight;
      const ctx = c.getContext('2d');
      if (ctx) {
        const image = ctx.createImageData(iconWidth, iconHeight);
        for (let i = 0; i < iconWidth * iconHeight; ++i) {
          const p = HEAPU32[(icon >> 2) + i];
          image.data[4 * i] = (p >>> 16) & 255;
          image.data[4 * i + 1] = (p >>> 8) & 255;
          image.data[4 * i + 2] = p & 255;
          image.data[4 * i + 3] = (p >>> 24) >= 128 ? 255 : 0;
        }
        ctx.putImageData(image, 0, 0);
      }
      body.appendChild(c);
    }
    const message = document.createElement('p');
    message.className = 'text';
    message.id = 'forms-message-box-text';
    box.setAttribute('aria-describedby', message.id);
    // A carriage return, alone or before a line feed, breaks the line.
    message.textContent = UTF8ToString(text, textLength).replace(/\r\n?/g, '\n');
    body.appendChild(message);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => box.close());
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    buttons.appendChild(ok);
    box.append(caption, body, buttons);
    // Enter, Space and Escape close the box; the focus stays on its one
    // button; no key reaches the window below.
    const keys = (ev) => {
      ev.stopPropagation();
      if (ev.key === 'Tab') ev.preventDefault();
      if (ev.key === 'Enter' || ev.key === ' ' || ev.key === 'Escape') {
        ev.preventDefault();
        if (ev.type === 'keydown' && !ev.repeat) box.close();
      }
    };
    box.addEventListener('keydown', keys);
    box.addEventListener('keyup', keys);
    box.addEventListener('cancel', (ev) => {
      ev.preventDefault();
      box.close();
    });
    // The box fits the viewport: reduced, centred, when it is larger.
    const fit = () => {
      box.style.transform = '';
      const r = box.getBoundingClientRect();
      const vw = document.documentElement.clientWidth || window.innerWidth;
      const vh = document.documentElement.clientHeight || window.innerHeight;
      const scale = Math.min(1, (vw - 8) / r.width, (vh - 8) / r.height);
      if (scale < 1) box.style.transform = `scale(${scale})`;
    };
    box.addEventListener('close', () => {
      window.removeEventListener('resize', fit);
      box.remove();
      f.queue.length = 0;
      f.modal = false;
      // The browser gives the focus back as the box closes, while the box
      // is still being taken out of the page, and a reader that was inside
      // it (Orca with Chromium) lets that return pass unsaid: it is given
      // again a moment later, once the box has left the accessibility tree.
      if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
      _forms_web_push([f.codes.events.boxClosed]);
      setTimeout(() => {
        if (opener && opener.isConnected) _forms_web_focus_mirror(opener);
        document.dispatchEvent(new CustomEvent('forms-message-box-closed'));
      }, 50);
    });
    document.body.appendChild(box);
    box.showModal();
    fit();
    window.addEventListener('resize', fit);
    ok.focus();
  }
});
