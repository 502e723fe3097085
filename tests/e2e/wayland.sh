#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end check of the real program on Wayland. Under headless Weston the shaped frames
# must let the desktop show through beside them; under Weston running in a virtual X
# server (which passes xdotool's input on) a click on the board must play, a drag on the
# background must move the window and one beside the shape must not.
# Usage: wayland.sh GAME [SHOTS_FOLDER]   (screenshots are kept there when given)
set -euo pipefail
game=$1
shots=${2:-}
# Larger than Weston's window, so that the pointer can leave it and come back in.
screen=800x600x24
source "$(dirname "$0")/scratch-home.sh"
export QT_QPA_PLATFORM=wayland
unset WAYLAND_DISPLAY
desktop='#336699'
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff336699
panel-position=none
EOF

fail() {
    echo "FAIL: $*" >&2
    tail -n 20 "$work/game.log" "$work/weston.log" >&2 2>/dev/null || true
    exit 1
}

start_weston() { # backend
    WAYLAND_DISPLAY= weston --backend="$1" --use-pixman --socket=quintora-test --width=640 --height=480 --debug \
        --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
    weston_pid=$!
    stop_at_exit+=("$weston_pid")
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/quintora-test" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/quintora-test" ] || fail "weston did not start"
    export WAYLAND_DISPLAY=quintora-test
}

stop() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
}

stop_weston() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
}

# Takes a screenshot through Weston's own screenshooter into file $1.
shot() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && timeout 10 weston-screenshooter) || fail "no screenshot"
    mv "$work"/wayland-screenshot-*.png "$1"
}

# The box of everything that is not the desktop: WxH+X+Y.
window_box() {
    convert "$1" -fill black -opaque "$desktop" -fill white +opaque black -format '%@' info:
}

# Starts the game with a frame style and board size; waits until its window is shown and
# has stayed in one place for two shots (the shell may place it once more after it maps).
start_game() { # form size
    printf '[General]\nForm=%s\nSize=%s\nMusic=0\nSound=0\n' "$1" "$2" >"$XDG_CONFIG_HOME/Orlenda/Quintora.conf"
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    stop_at_exit+=("$game_pid")
    local seen=
    for _ in $(seq 50); do
        sleep 0.3
        shot "$work/now.png"
        box=$(window_box "$work/now.png")
        case $box in
            # Nothing, a blank screen, or a line of the shell's while it starts.
            0x0* | 640x480* | *x?+* | *x??+*) seen= ;;
            "$seen") return ;;
            *) seen=$box ;;
        esac
    done
    fail "the game's window never showed"
}

light() { # colour: a menu's white, not the pattern, a tile or a chosen item
    [ $((16#${1:0:2})) -gt 224 ] && [ $((16#${1:2:2})) -gt 224 ] && [ $((16#${1:4:2})) -gt 224 ]
}

expect_desktop() { # file x y what
    [ "$(colour "$1" "$2" "$3")" = 336699 ] || fail "$4: the desktop does not show at ($2, $3)"
}

expect_window() { # file x y what
    [ "$(colour "$1" "$2" "$3")" != 336699 ] || fail "$4: the window is missing at ($2, $3)"
}

keep() { # file name
    [ -z "$shots" ] || cp "$1" "$shots/$2"
}

# --- Headless Weston: the three frames.
start_weston headless-backend.so
passed=0

# Starts the game in a shaped frame on a 10 x 10 board and checks the box it shows as and
# its pixels: desktop:X,Y where the desktop must show through, window:X,Y where it must not.
check_shaped_frame() { # form name box points...
    start_game "$1" 10
    IFS='x+' read -r w h x y <<<"$box"
    [ "${w}x$h" = "$3" ] || fail "$2 frame: window shows as $box, not $3"
    local name=$2
    shift 3
    for point in "$@"; do
        IFS=':,' read -r kind px py <<<"$point"
        "expect_$kind" "$work/now.png" $((x + px)) $((y + py)) "$name frame"
    done
    keep "$work/now.png" "wayland-$name.png"
    stop
    passed=$((passed + 1))
}

# The round frame: a 250 x 25 tab over a 220 x 255 body from (15, 30); the desktop shows
# beside the body under the tab, between tab and body, and at their rounded corners.
check_shaped_frame 1 round 250x285 desktop:5,157 desktop:125,27 desktop:1,1 desktop:16,31 window:125,157
check_shaped_frame 0 square 260x280 desktop:0,0 desktop:259,279 window:130,140

start_game 100 10
IFS='x+' read -r w h x y <<<"$box"
# The classic frame is a rectangle with a frame around the 260 x 280 client area.
[ "$w" -gt 260 ] && [ "$h" -gt 280 ] || fail "classic frame: window shows as $box, smaller than its client area"
expect_window "$work/now.png" "$x" $((y + h - 1)) "classic frame, its corner"
keep "$work/now.png" wayland-classic.png
stop
passed=$((passed + 1))
stop_weston

# --- Weston in a virtual X server, for input: play by a click, move by a drag.
start_weston x11-backend.so
sleep 1
eval "$(xdotool search --class "^Weston Compositor$" getwindowgeometry --shell 2>/dev/null | head -n 5)"
[ -n "${WIDTH:-}" ] || fail "no window of Weston on the X server"
[ "$WIDTH" = 640 ] || fail "no window of Weston on the X server"
weston_x=$X weston_y=$Y
# Weston misses the pointer when its window maps under it and then draws it at its top left
# corner, where it would count as part of the game's window: the pointer enters from outside
# and waits in the bottom right corner, beyond the window.
xdotool mousemove $((weston_x + 700)) $((weston_y + 540))
sleep 0.2
xdotool mousemove $((weston_x + 630)) $((weston_y + 470))
start_game 1 10
IFS='x+' read -r w h x y <<<"$box"
board_crop() { # file out
    convert "$1" -crop "200x200+$((x + 24))+$((y + 60))" +repage "$2"
}
board_crop "$work/now.png" "$work/empty.png"
# Cell (5, 5) of the board, whose panel sits at (24, 60) in the round frame. The board may
# take a while to show the stone on a loaded machine: the check waits up to 5 s.
xdotool mousemove $((weston_x + x + 24 + 4 * 20 + 10)) $((weston_y + y + 60 + 4 * 20 + 10)) click 1
for _ in $(seq 10); do
    sleep 0.5
    shot "$work/played.png"
    board_crop "$work/played.png" "$work/after.png"
    changed=$(compare -metric AE "$work/empty.png" "$work/after.png" null: 2>&1 || true)
    [ "$changed" -le 200 ] || break
done
keep "$work/played.png" wayland-played.png
[ "$changed" -gt 200 ] || fail "a click on the board did not play ($changed pixels changed)"
convert "$work/after.png" -crop 20x20+80+80 +repage "$work/cell.png"
convert "$work/empty.png" -crop 20x20+80+80 +repage "$work/cell-before.png"
[ "$(compare -metric AE "$work/cell.png" "$work/cell-before.png" null: 2>&1 || true)" -gt 20 ] \
    || fail "the clicked cell shows no stone"
passed=$((passed + 1))

drag_from() { # x y, in the window
    xdotool mousemove $((weston_x + x + $1)) $((weston_y + y + $2)) mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove $((weston_x + x + $1 + 10 * step)) $((weston_y + y + $2 + 6 * step))
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.5
    shot "$work/moved.png"
    moved=$(window_box "$work/moved.png")
}

# A drag beside the body, under the tab, is the desktop's: the window stays.
drag_from 5 157
IFS='x+' read -r _ _ x2 y2 <<<"$moved"
[ "$x2" -eq "$x" ] && [ "$y2" -eq "$y" ] || fail "a drag beside the shape moved the window ($box, then $moved)"
# A drag on the background below the board moves the window by the compositor's move.
drag_from 125 272
IFS='x+' read -r _ _ x2 y2 <<<"$moved"
[ "$x2" -ne "$x" ] && [ "$y2" -ne "$y" ] || fail "a drag on the background did not move the window ($box, then $moved)"
passed=$((passed + 1))

# The Game menu opens under its title, wherever the window went.
x=$x2 y=$y2
xdotool mousemove $((weston_x + x + 20)) $((weston_y + y + 10)) click 1
sleep 1
shot "$work/menu.png"
keep "$work/menu.png" wayland-menu.png
light "$(colour "$work/menu.png" $((x + 40)) $((y + 45)))" || fail "no menu under the Game title"
# Right goes on to the Options menu, as in a menu bar; Wayland must not close it with the
# Game menu it replaces.
xdotool key Right
sleep 1
shot "$work/next-menu.png"
keep "$work/next-menu.png" wayland-next-menu.png
light "$(colour "$work/next-menu.png" $((x + 100)) $((y + 65)))" || fail "Right did not open the Options menu"
! light "$(colour "$work/next-menu.png" $((x + 40)) $((y + 45)))" || fail "the Game menu stayed open after Right"
passed=$((passed + 1))
stop
echo "e2e wayland: $passed passed, 0 failed"
