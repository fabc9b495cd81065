#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# run.sh [BUILD_DIR]: tests the Windows programs of a windows or windows-x86
# preset build (default build/windows): their resources from outside, then the
# programs themselves under Wine on a private Xvfb, also on a high-density
# screen (192 and 144 dots per inch), in a private WINEPREFIX under the build
# folder (made on the first run, reused afterwards).
# 32-bit programs run only with the 32-bit Wine (wine32, i386), which
# tools/install-deps.sh installs where the kernel can run it; without it they
# are checked from outside only, and this says so.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/windows}" && pwd)
/usr/bin/python3 "$here/test_resources.py" "$build"
if file -b "$build/cowsounds/quorvana.exe" | grep -q '^PE32 ' &&
  ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed"; then
  echo "NOT RUN: the 32-bit programs of $build need the 32-bit Wine (wine32:i386), which is not installed."
  exit 0
fi
"$here/../blackbox/with-xvfb.sh" /usr/bin/python3 "$here/test_programs.py" "$build"
# On a high-density screen (a screen large enough for zembrilo at scale 2).
XVFB_SCREEN=2048x1536x24 "$here/../blackbox/with-xvfb.sh" /usr/bin/python3 "$here/test_device_scale.py" "$build"
"$here/../blackbox/with-xvfb.sh" /usr/bin/python3 "$here/test_accessibility.py" "$build"
