// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_audio.cpp: Web Audio.
mergeInto(LibraryManager.library, {
  // The page's next click, tap or key press creates (or resumes) the audio context.
  forms_web_audio_listen: function () {
    const f = Module.forms;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const gestures = ['pointerdown', 'pointerup', 'keydown', 'touchend'];
    const unlock = () => {
      try {
        if (!f.audio) f.audio = new Context();
        if (f.audio.state === 'suspended') f.audio.resume().catch(() => {});
      } catch (e) {
        f.audio = null;
      }
      if (f.audio && f.audio.state === 'running') {
        for (const g of gestures) window.removeEventListener(g, unlock, true);
      }
    };
    for (const g of gestures) window.addEventListener(g, unlock, true);
    f.unlockAudio = unlock;
  },

  // 0: ready; 1: no Web Audio in this browser; 2: no audio context (yet).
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
    if (!f.audio) return 2;
    if (f.audio.state === 'suspended') f.audio.resume().catch(() => {});
    return 0;
  },

  // The sound's own samples at its own rate: 16-bit signed as s / 32768,
  // 8-bit unsigned as (s - 128) / 128.
  forms_web_make_buffer: function (id, data, frames, bits, rate) {
    const f = Module.forms;
    let buffer;
    try {
      buffer = f.audio.createBuffer(1, Math.max(frames, 1), rate);
    } catch (e) {
      return 0;
    }
    const out = buffer.getChannelData(0);
    if (bits === 8) {
      for (let i = 0; i < frames; ++i) out[i] = (HEAPU8[data + i] - 128) / 128;
    } else {
      for (let i = 0; i < frames; ++i) {
        const s = HEAPU8[data + 2 * i] | (HEAPU8[data + 2 * i + 1] << 8);
        out[i] = ((s << 16) >> 16) / 32768;
      }
    }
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
