#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# install-deps.sh [run|web|package|arm64|test]: installs the Debian packages the
# build (run), building and serving the browser pages (web: no browser), the
# release packages (package: the Debian packages and the Windows programs, see
# `cmake --workflow --preset package`), the ARM64 build (arm64: the cross
# compiler, the :arm64 libraries beside the build machine's own, qemu to run
# its programs; the presets arm64 and package-arm64) or the build and the whole
# test suite (test) need. Installs only what is missing; uses sudo when not
# root. Configuring the project (its tests and benchmarks included) needs the
# build packages; the test packages are what running the tests needs.
set -eu
what=${1:-run}

build_packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev libdbus-1-dev
  libcanberra-dev
  fonts-liberation fontconfig libgtest-dev libbenchmark-dev libgsf-1-dev xvfb xdotool x11-utils imagemagick)
# CPack's Debian packages (dpkg-shlibdeps, dpkg-buildflags, file), both Windows
# cross builds, and the licence notices written from the toolchain's copyright files.
package_packages=(dpkg-dev file g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 g++-mingw-w64-i686
  binutils-mingw-w64-i686 mingw-w64-tools python3)
test_packages=(python3 python3-olefile python3-pefile icoutils sox libgsf-bin clang libclang-rt-dev hyperfine
  lintian desktop-file-utils man-db
  # The release's metadata and hardening (appstreamcli, hardening-check), and
  # the licence of every file in the tree (reuse lint).
  appstream devscripts reuse
  # Wine for the Windows programs' tests, with the packages that
  # --no-install-recommends would leave out but the tests use: Wine's own fonts
  # ("MS Sans Serif") and the X extensions winex11 draws with.
  wine wine64 fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1
  # Desktops for the black-box tests: a real X11 window manager on its own
  # session bus, and a Wayland compositor; SDL draws on Wayland through EGL (Mesa).
  xfwm4 dbus-daemon weston libegl-mesa0 libgl1-mesa-dri
  # The window frame SDL draws itself under a compositor that draws none
  # (weston), which a desktop install brings as libdecor's recommendation;
  # without it libdecor says so on standard error.
  libdecor-0-plugin-1-cairo
  # The desktop's alert sound the beep plays: libcanberra and the freedesktop sound theme.
  libcanberra0 sound-theme-freedesktop
  # The accessibility bus and a reader of it, for the screen-reader test.
  at-spi2-core python3-pyatspi dbus-bin
  # A real screen reader for the test that listens to both programs, speaking
  # through speech-dispatcher and espeak-ng into ALSA's null device.
  orca speech-dispatcher speech-dispatcher-espeak-ng)

# The ARM64 cross build: Debian's cross compiler, the :arm64 development
# packages (multiarch, installed beside the amd64 ones) and qemu's user-mode
# emulator for its tests. What its black-box tests load at run time: the alert
# sound (libcanberra0 and, for the machine's ALSA configuration, its plugins),
# the Wayland window frame and EGL.
arm64_packages=(crossbuild-essential-arm64 pkg-config qemu-user-static dpkg-dev file
  libsdl2-dev:arm64 libsdl2-ttf-dev:arm64 libfontconfig-dev:arm64 libx11-dev:arm64 libdbus-1-dev:arm64
  libcanberra-dev:arm64
  # Its benchmarks (BUILD_BENCH=ON; the arm64 preset leaves them out).
  libbenchmark-dev:arm64 libgsf-1-dev:arm64)
arm64_test_packages=(libgtest-dev:arm64 libcanberra0:arm64 libasound2-plugins:arm64 libdecor-0-plugin-1-cairo:arm64
  libegl-mesa0:arm64 libgl1-mesa-dri:arm64)

# Whether this kernel runs 32-bit x86 programs (some virtual machines' kernels
# cannot). The 32-bit Windows programs need the 32-bit Wine (wine32, i386),
# and once it is installed it is the Wine that starts every program, 64-bit
# ones included: where the kernel cannot run it, it must not be installed.
runs_i386() {
  local probe rc
  probe=$(mktemp)
  # A 93-byte i386 ELF program that only exits with status 0.
  printf '\177ELF\001\001\001\000\000\000\000\000\000\000\000\000\002\000\003\000\001\000\000\000\124\200\004\010''\064\000\000\000\000\000\000\000\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000''\001\000\000\000\000\000\000\000\000\200\004\010\000\200\004\010\135\000\000\000\135\000\000\000''\005\000\000\000\000\020\000\000\270\001\000\000\000\061\333\315\200' >"$probe"
  chmod +x "$probe"
  "$probe" 2>/dev/null && rc=0 || rc=1
  rm -f "$probe"
  return $rc
}

# The browser pages: emscripten builds them, fontTools subsets their fonts,
# Node.js makes their stills (whose pictures cwebp codes) and serves them
# (tools/web.sh).
web_packages=(emscripten nodejs python3 python3-fonttools python3-brotli webp)
# Their tests: Chromium, Firefox ESR and WebKitGTK (its WebDriver, and the
# GObject bindings its bare test browser is written with) run them, with a
# private PulseAudio for sound; npm brings playwright-core and puppeteer-core,
# Debian's nginx serves the site once with the configuration it ships, and
# webp's cwebp encodes the benchmark's reference pictures (and the test of
# them) losslessly. npm
# only when there is none: Node.js from elsewhere (nodesource) carries its own
# and conflicts with Debian's package.
web_test_packages=(chromium firefox-esr webkit2gtk-driver gir1.2-webkit2-4.1 python3-gi pulseaudio dbus-daemon nginx
  libnginx-mod-http-brotli-static webp)
command -v npm >/dev/null 2>&1 || web_test_packages+=(npm)

packages=("${build_packages[@]}")
case "$what" in
  run) ;;
  web) packages+=("${web_packages[@]}") ;;
  package) packages+=("${package_packages[@]}") ;;
  arm64) packages+=("${arm64_packages[@]}" "${arm64_test_packages[@]}") ;;
  test)
    packages+=("${package_packages[@]}" "${test_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}"
      "${arm64_packages[@]}" "${arm64_test_packages[@]}")
    if runs_i386; then
      # With ALSA's plugins installed for amd64 (PulseAudio, which the browser
      # tests' Firefox plays through, brings them), their configuration names
      # plugins the 32-bit ALSA library must find too, or the 32-bit Wine opens
      # no sound device at all.
      packages+=(wine32:i386 libasound2-plugins:i386)
    else
      echo "This kernel does not run 32-bit x86 programs: the 32-bit Windows programs are checked, not run, under Wine."
    fi
    ;;
  *) echo "usage: install-deps.sh [run|web|package|arm64|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt=(apt-get -o DPkg::Lock::Timeout=900)
echo "Installing: ${missing[*]}"
for arch in i386 arm64; do
  if [[ " ${missing[*]} " == *:$arch\ * ]] && ! dpkg --print-foreign-architectures | grep -qx $arch; then
    $sudo dpkg --add-architecture $arch
  fi
done
$sudo "${apt[@]}" update -q
DEBIAN_FRONTEND=noninteractive $sudo "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
# The tests start nginx themselves, unprivileged, with the site's configuration;
# the system-wide server Debian's package starts on port 80 serves nothing of
# ours, so when it came with this install it is stopped and not started again.
if [[ " ${missing[*]} " == *" nginx "* ]] && command -v systemctl >/dev/null 2>&1 && [ -d /run/systemd/system ]; then
  $sudo systemctl disable --now nginx >/dev/null 2>&1 || true
fi
