// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Sound objects as embedded objects: made once when the window is built,
// played from their own stored bytes (nothing is copied per click).
#include "cowsounds/sound_rec.h"

#include "cowsounds/object_block.h"
#include "cowsounds/picture_block.h"

namespace cowsounds {

namespace {

class SoundRecObject final : public forms::EmbeddedObject {
 public:
  explicit SoundRecObject(SoundObject object) : object_(std::move(object)) {}
  forms::Status default_action(forms::Platform& platform) override { return platform.play_sound(object_.wave.sound); }

 private:
  SoundObject object_;
};

}  // namespace

forms::ObjectServers object_servers() {
  forms::ObjectServers servers;
  servers["SoundRec"] =
      [](std::span<const std::uint8_t> data) -> forms::Result<std::unique_ptr<forms::EmbeddedObject>> {
    auto object = read_object_block(data);
    if (!object) return forms::fail(object.error());
    if (object->class_name != "SoundRec")
      return forms::fail("the stored object is of class " + object->class_name + ", not SoundRec");
    return std::unique_ptr<forms::EmbeddedObject>(std::make_unique<SoundRecObject>(std::move(object).value()));
  };
  return servers;
}

PictureReader picture_reader() {
  return [](std::span<const std::uint8_t> block) { return read_picture_block(block); };
}

IconReader icon_reader() {
  return [](std::span<const std::uint8_t> block) -> forms::Result<forms::Icon> {
    auto icon = read_icon_block(block);
    if (!icon) return forms::fail(icon.error());
    if (icon.value().images.empty()) return forms::fail("the icon holds no image");
    return icon;
  };
}

forms::MediaReaders media_readers() { return {picture_reader(), icon_reader(), object_servers()}; }

}  // namespace cowsounds
