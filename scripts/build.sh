#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds into build/ (Release with debug info): "game" builds the game alone,
# "all" also the tests, benchmarks and generators.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case ${1:-} in
game) "$root/scripts/deps.sh" packages.txt; testing=OFF; target=(--target quintora pbrain-quintora) ;;
all) "$root/scripts/deps.sh" packages.txt test-packages.txt; testing=ON; target=() ;;
*) echo "usage: build.sh game|all" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing >/dev/null
cmake --build "$root/build" -j "$(nproc)" "${target[@]}"
