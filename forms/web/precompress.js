// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Writes a brotli (.br) and a gzip (.gz) copy beside each file named, both
// at their highest level, as a static host serves precompressed files.
//   node precompress.js FILE...
'use strict';
const fs = require('node:fs');
const zlib = require('node:zlib');

for (const file of process.argv.slice(2)) {
  const data = fs.readFileSync(file);
  fs.writeFileSync(file + '.br', zlib.brotliCompressSync(data, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length }
  }));
  fs.writeFileSync(file + '.gz', zlib.gzipSync(data, { level: 9 }));
}
