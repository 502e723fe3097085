#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end check of the round frame on X11, without and with a compositing manager: the
# window asks for an alpha channel (a 32-bit visual) only while one runs, and the desktop
# shows beside the shape either way.
set -euo pipefail
game=$1
screen=800x600x24
source "$(dirname "$0")/scratch-home.sh"
export QT_QPA_PLATFORM=xcb
printf '[General]\nForm=1\nSize=10\nMusic=0\nSound=0\n' >"$XDG_CONFIG_HOME/Orlenda/Quintora.conf"

fail() { echo "FAIL: $*" >&2; exit 1; }

check_round_frame() { # expected depth, what
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    stop_at_exit+=("$game_pid")
    local win=
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --name '^Quintora$' 2>/dev/null | head -n1) && [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || fail "$2: no window"
    sleep 1
    local depth
    depth=$(xwininfo -id "$win" | awk '/Depth:/ {print $2}')
    [ "$depth" = "$1" ] || fail "$2: the window's depth is $depth, not $1"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    import -window root "$work/shot.png"
    local desktop
    desktop=$(colour "$work/shot.png" 0 0)
    [ "$(colour "$work/shot.png" $((X + 5)) $((Y + 157)))" = "$desktop" ] || fail "$2: no desktop beside the body"
    [ "$(colour "$work/shot.png" $((X + 125)) $((Y + 27)))" = "$desktop" ] || fail "$2: no desktop under the tab"
    [ "$(colour "$work/shot.png" $((X + 125)) $((Y + 157)))" != "$desktop" ] || fail "$2: no board"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
}

check_round_frame 24 "without a compositing manager"
xcompmgr >/dev/null 2>&1 &
stop_at_exit+=($!)
sleep 1
check_round_frame 32 "with a compositing manager"
echo "e2e compositing: 2 passed, 0 failed"
