// Until the media are generated, every slot is empty: the window still builds
// with its frames, boxes and texts in place.
#include "cowsounds/media.h"

namespace cowsounds {

const StoredMedia& stored_media() {
  static const StoredMedia media{};
  return media;
}

}  // namespace cowsounds
