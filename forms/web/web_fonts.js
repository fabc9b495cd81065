// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_fonts.cpp: measuring text with the canvas.
mergeInto(LibraryManager.library, {
  // The text's width in whole pixels, laid out as FreeType lays out hinted
  // text on the desktop: each advance rounded to a whole pixel, then each
  // kerning pair's adjustment rounded on its own. The measuring context keeps
  // its font from one call to the next; widths are kept per font.
  forms_web_measure: function (cssFont, text, length) {
    const f = Module.forms;
    if (!f.measure) f.measure = { ctx: document.createElement('canvas').getContext('2d'), font: '', widths: null, fonts: new Map() };
    const m = f.measure;
    const font = UTF8ToString(cssFont);
    if (m.font !== font) {
      m.ctx.font = font;
      m.font = font;
      if (!m.fonts.has(font)) m.fonts.set(font, new Map());
      m.widths = m.fonts.get(font);
    }
    const width = (s) => {
      let w = m.widths.get(s);
      if (w === undefined) {
        w = m.ctx.measureText(s).width;
        m.widths.set(s, w);
      }
      return w;
    };
    const chars = Array.from(UTF8ToString(text, length));
    let total = 0;
    for (let i = 0; i < chars.length; ++i) {
      total += Math.round(width(chars[i]));
      if (i + 1 < chars.length) {
        total += Math.round(width(chars[i] + chars[i + 1]) - width(chars[i]) - width(chars[i + 1]));
      }
    }
    return total;
  }
});
