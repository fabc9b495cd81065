#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# install-check.sh [PACKAGES_DIR]: installs the built Debian packages
# (build/packages/*_amd64.deb unless given) as a user would, in new minimal
# roots of Debian 12 and Debian 13 (INSTALL_CHECK_SUITES, "bookworm trixie"
# unless set), once with their recommendations and once without; in each, the
# metadata must validate with that system's appstreamcli, each installed
# program must start on a private Xvfb and pass the black-box checks of its
# main behaviour (quorvana: a click on each photograph plays its cow's sound
# through SDL's disk audio, and a close request ends it with 0; zembrilo: "Não"
# jumps away with a beep, and a click on "Sim" ends it with 0), and after
# `apt-get purge` and `autoremove --purge` nothing of them is left: no file
# they installed, no new path naming them (what apt keeps of their
# dependencies, and what those made, is listed). Run as root (it makes chroots); not part
# of tools/test.sh (a few minutes per root). Each root starts from a copy of
# a debootstrap base kept in build/install-check/ (made once, like
# ../shared/fresh-machine's), with this machine's archive sections.
set -eu
cd "$(dirname "$0")/.."
project=$PWD
packages=$(cd "${1:-build/packages}" && pwd)
suites=${INSTALL_CHECK_SUITES:-bookworm trixie}
work=$project/build/install-check
facts=$project/build/default/tests/support/product_facts.json

[ "$(id -u)" -eq 0 ] || { echo "install-check.sh makes chroots: run it as root" >&2; exit 2; }
debs=("$packages"/quorvana_*_amd64.deb "$packages"/zembrilo_*_amd64.deb)
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || { echo "no $deb: make the packages first (cmake --workflow --preset package)" >&2; exit 2; }
done
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap >/dev/null
if [ ! -f "$facts" ]; then
  cmake --preset default >/dev/null && cmake --build --preset default --target product_facts_json >/dev/null
fi
mkdir -p "$work"

base_root() {  # base_root SUITE: a minimal root of that suite, made once
  local base=$work/base-$1
  if [ ! -x "$base/bin/bash" ]; then
    local mirror
    mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null)
    [ -n "$mirror" ] || mirror=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list 2>/dev/null)
    rm -rf "$base"
    debootstrap --variant=minbase "$1" "$base" "$mirror" >"$work/debootstrap-$1.log" 2>&1 ||
      { echo "debootstrap $1 failed: see $work/debootstrap-$1.log" >&2; exit 1; }
  fi
  echo "$base"
}

# What runs inside each root: $1 is "with" or "without" (recommendations).
inside='
set -eu
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -q -y -o DPkg::Lock::Timeout=600)
"${apt[@]}" update >/dev/null
# What drives and reads the programs (not what they need: that comes with them).
"${apt[@]}" install --no-install-recommends xvfb xdotool x11-utils imagemagick python3 appstream >/dev/null
snapshot() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /check -o -path /var/cache \
    -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log -o -path /root \) -prune -o -print | sort
}
snapshot >/check/before.txt
dpkg-query -W -f="\${Package}\n" | sort >/check/packages-before.txt
recommends=--no-install-recommends
[ "$1" = with ] && recommends=--install-recommends
"${apt[@]}" install $recommends /check/debs/*.deb >/check/install.log 2>&1 || { cat /check/install.log; exit 1; }
echo "installed: $(dpkg-query -W -f="\${Package} \${Version} " quorvana zembrilo)($1 recommendations;" \
  "$(grep -c "^Setting up" /check/install.log) packages set up)"
dpkg -L quorvana zembrilo | sort -u >/check/files.txt
fail=0
# Valid: no error and no warning but url-homepage-missing, which only a home
# page, an address the project does not have, would silence (kept, said).
for metainfo in /usr/share/metainfo/org.example.*.metainfo.xml; do
  out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || true
  if echo "$out" | grep -E "^[EW]:" | grep -qv " url-homepage-missing$"; then
    echo "$(appstreamcli --version | head -n 1): $(basename "$metainfo") NOT valid"; fail=1
  else
    echo "$(appstreamcli --version | head -n 1): $(basename "$metainfo") valid"
  fi
  echo "$out" | grep -E "^[EWIP]:" | sed "s/^/    /" || true
done
cd /check/tests
export PRODUCT_FACTS=/check/product_facts.json
blackbox/with-xvfb.sh python3 blackbox/quorvana_behaviour.py /usr/games/quorvana /check/assets/quorvana sounds ||
  fail=1
blackbox/with-xvfb.sh python3 blackbox/zembrilo_blackbox.py /usr/games/zembrilo pointer_makes_no_jump_and_beep \
  click_on_sim_ends_with_zero || fail=1
cd /
"${apt[@]}" purge quorvana zembrilo >/dev/null
"${apt[@]}" autoremove --purge >/dev/null
left=0
while read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ]; then echo "left after removal: $path"; left=1; fi
done </check/files.txt
if dpkg-query -W quorvana zembrilo >/dev/null 2>&1; then echo "dpkg still knows quorvana or zembrilo"; left=1; fi
# What else the root has now: packages apt keeps (one that satisfies another
# package'"'"'s "a | b" dependency or that an installed package recommends stays)
# and what their scripts made, listed; a new path that no package owns and
# that names either program would be ours, and fails.
snapshot >/check/after.txt
kept=$(dpkg-query -W -f="\${Package}\n" | sort | comm -13 /check/packages-before.txt -)
[ -z "$kept" ] || echo "kept by apt after autoremove: $(echo $kept)"
unowned=()
while read -r path; do
  [ -d "$path" ] && continue
  dpkg -S "$path" >/dev/null 2>&1 && continue
  case "$path" in
    *quorvana* | *zembrilo* | *org.example*) echo "left after removal: $path"; left=1 ;;
    *) unowned+=("$path") ;;
  esac
done < <(comm -13 /check/before.txt /check/after.txt)
[ ${#unowned[@]} -eq 0 ] || echo "made by the scripts of what apt keeps (no package owns them): ${unowned[*]}"
[ $left -eq 0 ] && echo "removed: nothing of them left"
[ $fail -eq 0 ] && [ $left -eq 0 ]
'

check_root() {  # check_root SUITE with|without
  local base root rc
  base=$(base_root "$1")
  root=$(mktemp -d "$work/root-$1-$2.XXXX")
  cp -a "$base/." "$root/"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed "s/bookworm/$1/g" /etc/apt/sources.list.d/debian.sources >"$root/etc/apt/sources.list.d/debian.sources"
    : >"$root/etc/apt/sources.list"
  fi
  mkdir -p "$root/check/debs" "$root/check/tests/support" "$root/check/assets"
  cp "${debs[@]}" "$root/check/debs/"
  cp -a tests/blackbox "$root/check/tests/"
  cp -a tests/support/python "$root/check/tests/support/"
  cp -a assets/quorvana "$root/check/assets/"
  cp "$facts" "$root/check/product_facts.json"
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/tmp"
  echo "=== Debian $1, $2 recommendations"
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    /bin/bash -c "$inside" inside "$2" && rc=0 || rc=$?
  umount -l "$root/dev"
  umount "$root/proc" "$root/tmp"
  rm -rf "$root"
  results+=("Debian $1, $2 recommendations: $([ $rc -eq 0 ] && echo passed || echo FAILED)")
  return 0
}

results=()
for suite in $suites; do
  for mode in with without; do
    check_root "$suite" "$mode"
  done
done
printf '%s\n' "${results[@]}"
! printf '%s\n' "${results[@]}" | grep -q FAILED
