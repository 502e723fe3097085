#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game beside a bare Qt window of the same size, as a player meets them under Xvfb:
# milliseconds from exec to the first mapped window and to its first frame (the first
# drawing into it), resident memory 2 s after that, and the share of one core over the
# next seconds (game with music on and with music off, in Japanese with music off, which
# loads a font for its script, and with no settings file at all, as on a first start).
# Rounds are interleaved so that a busy moment hits all five alike; the table gives
# medians and the game's figures against the bare window's.
# Targets: first window within 1.3 x the bare window's (the first frame is reported beside
# it, so that work moved from before the window appears to before its first frame still
# shows in the figures); resident memory within bare + 15 MB with music, + 8 MB without; idle CPU with music
# under 2 % of one core.
# Usage: bench/side-by-side.sh [build folder] [rounds]   (defaults: build, 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-7}
cpu_seconds=${CPU_SECONDS:-5}
cmake --build "$build" --target bare_window first_map quintora >/dev/null
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"

for music in 1 0; do
    mkdir -p "$work/config-$music/Orlenda"
    printf '[General]\nMusic=%s\nSound=1\n' "$music" >"$work/config-$music/Orlenda/Quintora.conf"
done
mkdir -p "$work/config-ja/Orlenda" "$work/config-none"
printf '[General]\nMusic=0\nSound=1\nLang=Languages\\\\\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.lng\n' \
    >"$work/config-ja/Orlenda/Quintora.conf"

# One line per run in $work/<name>: first map ms, resident kB, CPU %, first frame ms.
measure() {
    local name=$1 cpu=$2
    shift 2
    "$build/bench/startup/first_map" 2 "$cpu" "$@" >>"$work/$name" 2>/dev/null
}

# Other work on the machine slows both programs alike and squeezes the ratios toward 1: the
# load average before and after the rounds says whether the figures measure anything. The
# rounds themselves keep about one core busy.
cores=$(nproc)
load_before=$(cut -d' ' -f1 /proc/loadavg)

for ((round = 1; round <= rounds; ++round)); do
    measure bare 0 "$build/bench/startup/bare_window"
    XDG_CONFIG_HOME=$work/config-1 measure music "$cpu_seconds" "$build/quintora"
    XDG_CONFIG_HOME=$work/config-0 measure quiet "$cpu_seconds" "$build/quintora"
    XDG_CONFIG_HOME=$work/config-ja measure japanese "$cpu_seconds" "$build/quintora"
    XDG_CONFIG_HOME=$work/config-none measure fresh "$cpu_seconds" "$build/quintora"
done

# Median of one column of a results file.
median() {
    cut -d' ' -f"$2" "$work/$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

load_after=$(cut -d' ' -f1 /proc/loadavg)
idle=$(awk -v before="$load_before" -v after="$load_after" -v cores="$cores" \
    'BEGIN { print (before < 0.25 * cores && after < 0.75 * cores) ? "yes" : "no" }')

bare_ms=$(median bare 1)
bare_kb=$(median bare 2)
bare_frame=$(median bare 4)
echo "Medians of $rounds interleaved rounds, SDL audio driver '$SDL_AUDIODRIVER'."
if [ "$idle" = yes ]; then
    echo "The machine was idle: load average $load_before before, $load_after after, on $cores cores."
else
    echo "NOT IDLE: load average $load_before before, $load_after after, on $cores cores. Other work"
    echo "slowed both programs alike: the ratios below are squeezed toward 1 and measure nothing."
fi
echo
echo "| program | first window | first frame | resident memory | idle CPU |"
echo "| --- | --- | --- | --- | --- |"
printf '| bare Qt window | %s ms | %s ms | %.1f MB | |\n' "$bare_ms" "$bare_frame" "$(awk -v k="$bare_kb" 'BEGIN { print k / 1024 }')"
for name in music quiet japanese fresh; do
    ms=$(median "$name" 1)
    kb=$(median "$name" 2)
    cpu=$(median "$name" 3)
    frame=$(median "$name" 4)
    case $name in
    music) label="game, music on" ;;
    quiet) label="game, music off" ;;
    japanese) label="game, music off, Japanese" ;;
    fresh) label="game, no settings file (music on)" ;;
    esac
    awk -v label="$label" -v idle="$idle" -v ms="$ms" -v frame="$frame" -v kb="$kb" -v cpu="$cpu" -v bms="$bare_ms" \
        -v bframe="$bare_frame" -v bkb="$bare_kb" 'BEGIN {
        load = idle == "yes" ? "" : ", under load"
        printf "| %s | %s ms (%.2f x bare%s) | %s ms (%.2f x bare%s) | %.1f MB (bare + %.1f MB) | %s %% |\n",
            label, ms, ms / bms, load, frame, frame / bframe, load, kb / 1024, (kb - bkb) / 1024, cpu }'
done
