// zembrilo's stored resources as the application object takes them: the window
// description under TFORM1, the Yes and No glyphs and the program icon.
#pragma once

#include "forms/application/application.h"

namespace fakeerror {

forms::ApplicationResources zembrilo_resources();

}  // namespace fakeerror
