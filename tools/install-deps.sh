#!/bin/bash
# install-deps.sh [run|web|test]: installs the Debian packages the build (run),
# the browser pages (web) or the build and the whole test suite (test) need. Installs only what is
# missing; uses sudo when not root. Configuring the project (its tests and
# benchmarks included) needs the build packages; the test packages are what
# running the tests needs.
set -eu
what=${1:-run}

build_packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev
  fonts-liberation fontconfig libgtest-dev libbenchmark-dev libgsf-1-dev xvfb xdotool x11-utils imagemagick)
test_packages=(python3 python3-olefile python3-pefile icoutils sox libgsf-bin clang libclang-rt-14-dev
  g++-mingw-w64-x86-64 mingw-w64-tools binutils-mingw-w64-x86-64 hyperfine
  # Wine for the Windows programs' tests: 64-bit only (the .exe files are x86-64),
  # with the packages that --no-install-recommends would leave out but the tests
  # use: Wine's own fonts ("MS Sans Serif") and the X extensions winex11 draws with.
  wine wine64 fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1)

# The browser pages: emscripten builds them, Chromium runs their tests, npm
# brings playwright-core. npm only when there is none: Node.js from elsewhere
# (nodesource) carries its own and conflicts with Debian's package.
web_packages=(emscripten chromium nodejs python3)
command -v npm >/dev/null 2>&1 || web_packages+=(npm)

packages=("${build_packages[@]}")
[ "$what" = web ] && packages+=("${web_packages[@]}")
[ "$what" = test ] && packages+=("${test_packages[@]}" "${web_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
# Other installs may hold the package lock for a while: wait for it.
$sudo apt-get -o DPkg::Lock::Timeout=900 update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
