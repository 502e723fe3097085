#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end check through the accessibility bus: a screen reader's view of the real program,
# and a whole game played with the keyboard alone, under a private session bus and X server.
set -euo pipefail
game=$1
python=$2
checker=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/accessibility_check.py

# The session bus and the accessibility bus it starts get the private folders too.
if [ -z "${A11Y_WORK:-}" ]; then
    A11Y_WORK=$(mktemp -d "${TMPDIR:-/tmp}/quintora-a11y-XXXXXX")
    export A11Y_WORK
    export XDG_CONFIG_HOME=$A11Y_WORK/config XDG_RUNTIME_DIR=$A11Y_WORK/runtime HOME=$A11Y_WORK
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    status=0
    dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@" || status=$?
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$A11Y_WORK"
    exit "$status"
fi

work=$A11Y_WORK
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset QT_SCALE_FACTOR

fail() { echo "FAIL: $*" >&2; [ ! -f "$work/log" ] || cat "$work/log" >&2; exit 1; }

# The session bus starts the accessibility bus on the first request for its address; ask
# before the game starts, so that the game finds it at once.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
    || fail "no accessibility bus"

"$game" >"$work/log" 2>&1 &
pid=$!
win=
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Quintora$' 2>/dev/null | head -n1) && [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || fail "no window named Quintora"
# Without a window manager the keys go to the window that has the input focus.
xdotool windowfocus --sync "$win"
sleep 0.5

"$python" "$checker" || fail "the accessibility check failed"
[ -z "${A11Y_SHOT:-}" ] || import -window root "$A11Y_SHOT"
kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
