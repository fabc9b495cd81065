#!/bin/bash
# run.sh [BUILD_DIR]: tests the Windows programs of a windows-preset build
# (default build/windows): their resources from outside, then the programs
# themselves under Wine on a private Xvfb, in a private WINEPREFIX under the
# build folder (made on the first run, reused afterwards).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/windows}" && pwd)
/usr/bin/python3 "$here/test_resources.py" "$build"
"$here/../blackbox/with-xvfb.sh" /usr/bin/python3 "$here/test_programs.py" "$build"
