#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# click_latency.sh [BUILD_DIR]: quorvana's click-to-first-sample latency on a
# private Xvfb with SDL's disk audio driver writing into a FIFO (see
# click_latency.py). CLICKS (default 20) sets the number of clicks.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/default}" && pwd)
quorvana=$build/cowsounds/quorvana
[ -x "$quorvana" ] || { echo "click_latency.sh: $quorvana is not built" >&2; exit 1; }
PRODUCT_FACTS=$build/tests/support/product_facts.json exec "$here/../tests/blackbox/with-xvfb.sh" /usr/bin/python3 "$here/click_latency.py" \
  "$quorvana" "$here/../assets/quorvana" "${CLICKS:-20}"
