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

session_name=a11y
source "$(dirname "${BASH_SOURCE[0]}")/private-session.sh"
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

fail() { echo "FAIL: $*" >&2; [ ! -f "$work/log" ] || cat "$work/log" >&2; exit 1; }

start_accessibility_bus || fail "no accessibility bus"
"$game" >"$work/log" 2>&1 &
pid=$!
focus_game_window || fail "no window named Quintora that takes the focus"
sleep 0.5

"$python" "$checker" || fail "the accessibility check failed"
[ -z "${A11Y_SHOT:-}" ] || import -window root "$A11Y_SHOT"
kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
