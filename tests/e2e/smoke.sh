#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end check of the real program: play with the mouse, save, close through the
# closing screen, start again, load, and end by SIGTERM; look at the settings and pixels.
set -euo pipefail
game=$1
screen=1024x768x24
source "$(dirname "$0")/scratch-home.sh"
export QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*" >&2; exit 1; }

wait_window() { # name
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    fail "no window named $1"
}

start_game() {
    "$game" >"$work/log" 2>&1 &
    pid=$!
    stop_at_exit+=("$pid")
    # The window of this run: another run's may be open too.
    for _ in $(seq 100); do
        win=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Quintora$' 2>/dev/null | head -n1) && [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || fail "no window of run $pid"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$win")"
}

# Types into the file dialog once it is there and has the keys: on a busy machine it may
# take longer to come up than a fixed pause.
type_into_dialog() { # title text
    local dialog
    dialog=$(wait_window "$1")
    xdotool windowfocus --sync "$dialog"
    sleep 0.5
    xdotool type --delay 20 "$2"
}

# Plays every cell of a 5 x 5 board with the keyboard, row by row, each from the top left
# corner (the cursor follows the computer's replies): the game is over at the end.
play_every_cell() { # window
    local x y i keys
    for y in 1 2 3 4 5; do
        for x in 1 2 3 4 5; do
            keys=(Up Up Up Up Up Left Left Left Left Left)
            for ((i = 1; i < x; i++)); do keys+=(Right); done
            for ((i = 1; i < y; i++)); do keys+=(Down); done
            xdotool key --window "$1" --delay 5 "${keys[@]}" space
        done
    done
    sleep 0.5
}

end_run() { # pid
    kill -TERM "$1"
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    fail "SIGTERM did not end run $1"
}

# Board cell (x, y) of the round frame on a 10 x 10 board: the panel sits at (24, 60).
click_cell() {
    xdotool mousemove $((X + 24 + ($1 - 1) * 20 + 10)) $((Y + 60 + ($2 - 1) * 20 + 10)) click 1
    sleep 0.3
}

board_shot() { # file
    import -window root -crop 200x200+$((X + 24))+$((Y + 60)) "$1"
}

# --- First run: play, save, close through the closing screen.
start_game
click_cell 5 5
click_cell 6 5
click_cell 7 5
board_shot "$work/played.png"
xdotool key --window "$win" ctrl+s
type_into_dialog "Save As" "$work/game"
import -window root "$work/dialog.png"
xdotool key Return
sleep 1
[ -f "$work/game.sav" ] || fail "no saved game"
[ "$(stat -c %s "$work/game.sav")" -eq 10432 ] || fail "saved game of the wrong size"

xdotool key --window "$win" alt+x
# The closing screen's caption, from the data beside the program or in an installed layout.
data=$(dirname "$game")
[ -d "$data/Languages" ] || data=$data/../share/quintora
banner=$(wait_window "$(grep -a '^s26=' "$data/Languages/English.lng" | cut -d= -f2- | tr -d '\r')")
import -window root "$work/banner.png"
xdotool key Return
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after the closing screen"
conf=$XDG_CONFIG_HOME/Orlenda/Quintora.conf
[ -f "$conf" ] || fail "no settings written"
for key in Skill Size Skin Form Music Sound Lang s0 s1 s2 s3; do
    grep -q "^$key=" "$conf" || fail "setting $key missing"
done

# The closing screen is not a blank window.
colours=$(convert "$work/banner.png" -format %k info:)
[ "$colours" -gt 20 ] || fail "closing screen looks empty ($colours colours)"

# --- Second run: the board starts empty, the loaded game shows what was played.
start_game
board_shot "$work/fresh.png"
xdotool key --window "$win" ctrl+l
type_into_dialog Open "$work/game.sav"
xdotool key Return
sleep 1
board_shot "$work/loaded.png"
[ "$(compare -metric AE "$work/played.png" "$work/loaded.png" null: 2>&1)" = 0 ] || fail "loaded board differs from the saved one"
[ "$(compare -metric AE "$work/played.png" "$work/fresh.png" null: 2>&1)" != 0 ] || fail "new board shows stones"

# --- SIGTERM keeps the settings without the closing screen.
sed -i 's/^Size=.*/Size=12/' "$conf"
kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "SIGTERM did not end the program"
grep -q '^Size=10$' "$conf" || fail "SIGTERM did not save the settings"

# --- Two runs at once, each finishing a game: both games are counted.
sed -i 's/^Size=.*/Size=5/; s/^s0=.*/s0=5/' "$conf"
outcomes() { awk -F= '/^s[123]=/ { total += $2 } END { print total + 0 }' "$conf"; }
outcomes_before=$(outcomes)
# The second run starts before the first ends, so both read the counters before either
# writes them; each game is played while its window is the newest, which has the keys.
start_game; first_pid=$pid
play_every_cell "$win"
start_game; second_pid=$pid
play_every_cell "$win"
import -window root "$work/two-runs.png"
end_run "$first_pid"
end_run "$second_pid"
grep -q '^s0=7$' "$conf" || fail "two runs did not add up their games: $(grep '^s0=' "$conf"), 7 expected"
[ "$(outcomes)" -eq $((outcomes_before + 2)) ] || fail "two runs did not add up their outcomes"
echo "e2e smoke: 1 passed, 0 failed"
