// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// UTF-8 <-> UTF-16 for the Win32 backend: the runtime speaks UTF-8, the wide
// Windows calls speak UTF-16. Invalid UTF-8 becomes U+FFFD, as the system does.
#pragma once

#include <string>
#include <string_view>

namespace forms::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace forms::win32
