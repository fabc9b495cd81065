// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The page side of web_fonts.cpp: measuring text with the canvas, as the page
// measures it (page_paint.js).
mergeInto(LibraryManager.library, {
  forms_web_measure: function (cssFont, text, length) {
    return formsPaint.measure(UTF8ToString(cssFont), UTF8ToString(text, length));
  }
});
