// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_media.cpp: the program's deferred media as they
// stream in. The page's Module.laterMedia(bytes, ended) hands over the file's
// bytes, those it has and those to come, in order (bytes(chunk) for each
// piece, ended(ok) once the file is whole or has failed), and returns what
// stops it; each piece is copied into the program's place for the file, and
// the program is woken to take it.
mergeInto(LibraryManager.library, {
  forms_web_bring_media__deps: ['forms_web_push'],
  forms_web_bring_media: function (into, size) {
    const f = Module.forms;
    const m = f.media = { received: 0, ended: false, stop: null };
    const wake = () => _forms_web_push([f.codes.events.media]);
    const bytes = (chunk) => {
      if (m.ended) return;
      const n = Math.min(chunk.length, size - m.received);
      HEAPU8.set(chunk.subarray(0, n), into + m.received);
      m.received += n;
      wake();
    };
    const ended = () => {
      m.ended = true;
      wake();
    };
    if (typeof Module.laterMedia !== 'function') {
      ended();
      return;
    }
    m.stop = Module.laterMedia(bytes, ended);
  },

  // The bytes in so far; *ended: no more will come.
  forms_web_media_received: function (ended) {
    const m = Module.forms.media;
    HEAP32[ended >> 2] = !m || m.ended ? 1 : 0;
    return m ? m.received : 0;
  },

  forms_web_media_missing: function () {
    document.dispatchEvent(new CustomEvent('forms-media-missing'));
  },

  forms_web_media_stop: function () {
    const m = Module.forms.media;
    if (m && m.stop) m.stop();
    Module.forms.media = null;
  }
});
