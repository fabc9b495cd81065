// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_audio.cpp: Web Audio.
mergeInto(LibraryManager.library, {
  // The audio context is made as soon as the page is idle (where it cannot
  // tell, in a task of its own after the one that draws the first frame,
  // which it would hold up), not on the first gesture: made there, its start
  // holds the gesture's task (WebKitGTK takes some 90 ms to resume a context
  // made in the same task, against some 10 ms for one made earlier; Chromium
  // 5 to 9 ms to make one). A context made before a gesture stays
  // suspended, so the page's next click, tap or key press resumes it; no
  // sound is started before one (f.gestured). Where the engine says a context
  // made now could not start (navigator.getAutoplayPolicy: Firefox, whose
  // context made before a gesture starts more than a second after it), it is
  // made on the first gesture, as always.
  forms_web_audio_listen: function () {
    const f = Module.forms;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const make = () => {
      try {
        if (!f.audio) f.audio = new Context();
      } catch (e) {
        f.audio = null;
      }
    };
    const gestures = ['pointerdown', 'pointerup', 'keydown', 'touchend'];
    const unlock = () => {
      f.gestured = true;
      make();
      try {
        if (f.audio && f.audio.state === 'suspended') f.audio.resume().catch(() => {});
      } catch (e) {
        f.audio = null;
      }
      if (f.audio && f.audio.state === 'running') {
        for (const g of gestures) window.removeEventListener(g, unlock, true);
      }
    };
    for (const g of gestures) window.addEventListener(g, unlock, true);
    f.unlockAudio = unlock;
    const policy = navigator.getAutoplayPolicy ? navigator.getAutoplayPolicy('audiocontext') : 'unknown';
    if (policy === 'disallowed') return;
    // Not for a window that has gone meanwhile.
    const early = () => {
      if (f.canvas && Module.forms === f) make();
    };
    if (typeof requestIdleCallback === 'function') requestIdleCallback(early, { timeout: 1000 });
    else setTimeout(early, 0);
  },

  // 0: ready; 1: no Web Audio in this browser; 2: no audio context (yet):
  // `create` makes one (a sound asked for by a gesture); without it (a beep)
  // there is none until the page has had a gesture.
  forms_web_audio_ready: function (create) {
    const f = Module.forms;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 1;
    if (!f.audio && create) {
      try {
        f.audio = new Context();
      } catch (e) {
        return 2;
      }
    }
    if (!f.audio || (!create && !f.gestured)) return 2;
    if (f.audio.state === 'suspended') f.audio.resume().catch(() => {});
    return 0;
  },

  // A buffer of the sound's samples (floats, made by web_audio.cpp) at its own rate.
  forms_web_make_buffer: function (id, samples, frames, rate) {
    const f = Module.forms;
    let buffer;
    try {
      buffer = f.audio.createBuffer(1, Math.max(frames, 1), rate);
    } catch (e) {
      return 0;
    }
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames));
    f.buffers.set(id, buffer);
    return 1;
  },

  // Stops the sound that plays, if any.
  $formsStopSource: function (f) {
    if (f.source) {
      try {
        f.source.stop();
      } catch (e) {
        /* already ended */
      }
    }
    f.source = null;
  },

  // Starts a buffer, stopping what plays.
  forms_web_start_buffer__deps: ['$formsStopSource'],
  forms_web_start_buffer: function (id) {
    const f = Module.forms;
    formsStopSource(f);
    const source = f.audio.createBufferSource();
    source.buffer = f.buffers.get(id);
    source.connect(f.audio.destination);
    source.onended = () => {
      if (f.source === source) f.source = null;
    };
    source.start();
    f.source = source;
  },

  forms_web_audio_stop__deps: ['$formsStopSource'],
  forms_web_audio_stop: function () {
    const f = Module.forms;
    formsStopSource(f);
    if (f.audio) f.audio.close().catch(() => {});
    f.audio = null;
    f.buffers.clear();
    if (f.unlockAudio) {
      for (const g of ['pointerdown', 'pointerup', 'keydown', 'touchend']) {
        window.removeEventListener(g, f.unlockAudio, true);
      }
    }
  }
});
