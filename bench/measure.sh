#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Speed and size of the game as a player meets them, on this machine, under Xvfb:
# first painted frame (beside a bare Qt window), resident memory after start and after
# 1000 turns, the click-to-painted-reply time on a 35 x 35 board, then the audio
# figures of bench/media/measure.sh (start-up delay, idle CPU with music on and off).
# Usage: bench/measure.sh [build folder]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target ui_measure media_open_delay move_sound_delay quintora >/dev/null
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
echo "== Window (3 runs each)"
for run in 1 2 3; do
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/ui/ui_measure" bare 2>/dev/null
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/ui/ui_measure" game 2>/dev/null
done
echo "== Game without an audio device"
SDL_AUDIODRIVER=none xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/ui/ui_measure" game 2>/dev/null | head -n 2
"$root/bench/media/measure.sh" "$build"
