// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Text conversion through MultiByteToWideChar / WideCharToMultiByte (CP_UTF8).
#include "forms/win32/win32_strings.h"

#include <windows.h>

#include <climits>

namespace forms::win32 {

// Converts between UTF-8 and UTF-16 in two calls each way: the first, without a buffer, returns
// the length, and the second fills a string of exactly that size. Empty input, input longer than
// INT_MAX units and a failed measurement all give an empty string.
std::wstring widen(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const int in = static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, nullptr, 0);
  if (n <= 0) return {};
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, out.data(), n);
  return out;
}

std::string narrow(std::wstring_view utf16) {
  if (utf16.empty() || utf16.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const int in = static_cast<int>(utf16.size());
  // Passing the length explicitly keeps a terminator out of the count and carries embedded nulls
  // through.
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace forms::win32
