# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# Cross toolchain: Debian's mingw-w64 for 32-bit x86 (g++-mingw-w64-i686, POSIX
# threads). A 32-bit program runs on every Windows, 32- or 64-bit.
set(MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
