// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The blocks built from assets/quorvana at build time (see assets/CMakeLists.txt).
#include "cowsounds/media.h"

#include "quorvana_media.h"

namespace cowsounds {

const StoredMedia& stored_media() {
  namespace m = cowsounds::media;
  static const StoredMedia media{m::form1_icon_block, m::picture1_block, m::picture2_block, m::ole1_object_block,
                                 m::ole2_object_block};
  return media;
}

}  // namespace cowsounds
