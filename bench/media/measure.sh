#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures what the music and the move sound cost the game:
#  1. the delay that opening the audio device, the music and the move sound adds to
#     start-up (bench/media/media_open_delay);
#  2. the delay from playing the move sound to the audio buffer that carries it, on
#     SDL's disk driver (bench/media/move_sound_delay);
#  3. the CPU share of the idle game with the music on and off: the game runs under
#     Xvfb for MEASURE_SECONDS (20) with SDL's dummy audio driver, which mixes and
#     synthesises in real time like a sound card, and its CPU time is read from
#     /proc/<pid>/stat.
# Targets: under 50 ms added to start-up; move sound under 30 ms; under 2 % of one
# core with music, under 0.5 % without.
# Usage: bench/media/measure.sh [build folder]   (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${MEASURE_SECONDS:-20}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "== Start-up delay of audio ($SDL_AUDIODRIVER driver)"
if [[ -x $build/bench/media/media_open_delay ]]; then
    "$build/bench/media/media_open_delay" "$root/data" 7
else
    echo "not built: cmake --build $build --target media_open_delay"
fi

echo "== Move sound delay (disk driver)"
if [[ -x $build/bench/media/move_sound_delay ]]; then
    "$build/bench/media/move_sound_delay" "$root/data" 60 2>/dev/null
else
    echo "not built: cmake --build $build --target move_sound_delay"
fi

echo "== CPU share of the idle game over $seconds s"
if [[ ! -x $build/quintora ]]; then
    echo "not built: $build/quintora"
    exit 0
fi

source "$(dirname "${BASH_SOURCE[0]}")/../virtual-display.sh"

ticks_per_second=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks.
cpu_ticks() {
    # The command name in field 2 may hold spaces; count the fields after its ')'.
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    read -r -a fields <<<"$stat"
    echo $((fields[11] + fields[12]))
}

for music in 1 0; do
    config=$work/config-$music
    mkdir -p "$config/Orlenda"
    printf '[General]\nMusic=%s\nSound=1\n' "$music" >"$config/Orlenda/Quintora.conf"
    DISPLAY=$display XDG_CONFIG_HOME=$config "$build/quintora" >/dev/null 2>&1 &
    game_pid=$!
    sleep 3 # start-up and the first game
    if ! kill -0 "$game_pid" 2>/dev/null; then
        echo "the game ended during start-up"
        exit 1
    fi
    before=$(cpu_ticks "$game_pid")
    sleep "$seconds"
    after=$(cpu_ticks "$game_pid")
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    share=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
        'BEGIN { printf "%.2f", 100 * t / hz / s }')
    echo "music $([[ $music == 1 ]] && echo on || echo off): $share % of one core"
done
