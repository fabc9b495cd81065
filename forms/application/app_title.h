// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The application title, the name the desktop shows for a program apart from
// its window's caption, derived from the program file's name.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// The file name after the last path separator ("\" or "/"), cut at its first
// ".", every character after the first in lower case: "C:\x\ZEMBRILO.EXE" ->
// "Zembrilo", "zembrilo.old.exe" -> "zembrilo". The name is UTF-8; case is
// changed by characters ("ZÉBRA" -> "Zébra"), bytes that are no UTF-8 stay.
std::string application_title(std::string_view program_path);

}  // namespace forms
