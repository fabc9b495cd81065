// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The "SoundRec" object server and the picture readers quorvana's window is
// built with: they turn the stored blocks into what the runtime shows and plays.
#pragma once

#include <functional>
#include <span>

#include "forms/host/program.h"
#include "forms/image.h"
#include "forms/model/embedding.h"
#include "forms/result.h"

namespace cowsounds {

// Servers by object class: "SoundRec" -> a sound object whose default action
// plays its wave data once, first to last sample.
forms::ObjectServers object_servers();

using PictureReader = std::function<forms::Result<forms::Image>(std::span<const std::uint8_t>)>;
PictureReader picture_reader();  // picture block holding a BMP
using IconReader = std::function<forms::Result<forms::Icon>(std::span<const std::uint8_t>)>;
IconReader icon_reader();  // picture block holding an ICO: every image in it

// All three, as Form1 is built with them.
forms::MediaReaders media_readers();

}  // namespace cowsounds
