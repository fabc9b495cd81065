// The page side of web_fonts.cpp: measuring text with the canvas.
mergeInto(LibraryManager.library, {
  // out: the text's advance width and the font's own ascent and descent, in 1/64 px.
  forms_web_measure: function (cssFont, text, length, out) {
    const f = Module.forms;
    if (!f.measure) f.measure = document.createElement('canvas').getContext('2d');
    const ctx = f.measure;
    ctx.font = UTF8ToString(cssFont);
    const m = ctx.measureText(UTF8ToString(text, length));
    HEAP32[out >> 2] = Math.round(m.width * 64);
    HEAP32[(out >> 2) + 1] = Math.round(m.fontBoundingBoxAscent * 64);
    HEAP32[(out >> 2) + 2] = Math.round(m.fontBoundingBoxDescent * 64);
  }
});
