#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end check with the real screen reader: Orca reads the game under a private session
# bus and X server, with its default settings, and orca_check.py plays by keys and listens.
# Speech-dispatcher runs with an output that writes each utterance to a file, which the check
# reads: what a player would hear, and no sound card needed. Orca's debug log helps on failure.
set -euo pipefail
game=$1
python=$2
checker=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/orca_check.py

session_name=orca
session_seconds=${ORCA_CHECK_SECONDS:-330}
keep_from_session() {
    if [ -n "${ORCA_SPEECH_LOG:-}" ] && [ -f "$1/speech.txt" ]; then cp "$1/speech.txt" "$ORCA_SPEECH_LOG"; fi
}
source "$(dirname "${BASH_SOURCE[0]}")/private-session.sh"
pids=()
# Orca takes its time to end after SIGTERM and may outlive the session: it gets a few seconds.
stop_all() {
    local pid i
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for ((i = 0; i < 50; i++)); do
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && break; done
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT
trap 'exit 143' TERM INT
export NO_AT_BRIDGE=0
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

fail() {
    echo "FAIL: $*" >&2
    for f in game.log speechd.log speech.txt orca.log; do
        [ ! -s "$work/$f" ] || { echo "---- $f (end)" >&2; tail -n 40 "$work/$f" >&2; }
    done
    exit 1
}
# Speech-dispatcher first (Orca's start-up gives up when speech does not answer in time). Its
# output module writes each utterance as a line; libao's null driver keeps any sound silent.
echo "default_driver=null" >"$HOME/.libao"
mkdir -p "$work/speechd/modules" "$work/speechd-logs" "$XDG_RUNTIME_DIR/speech-dispatcher"
cat >"$work/speechd/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "default"
LogLevel 3
LogDir "$work/speechd-logs"
AudioOutputMethod "libao"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
EOF
cat >"$work/speechd/modules/capture.conf" <<EOF
GenericExecuteSynth "echo \\'\$DATA\\' >>$work/speech.txt"
AddVoice "en" "MALE1" "capture"
GenericLanguage "en" "en" "utf-8"
EOF
speech-dispatcher -s -t 0 -C "$work/speechd" >"$work/speechd.log" 2>&1 &
pids+=($!)
wait_until '[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]' 100 || fail "speech-dispatcher did not start"

# The accessibility bus, then Orca with settings of its own (its defaults) and a debug log.
start_accessibility_bus || fail "no accessibility bus"
mkdir -p "$work/orca-settings"
orca --replace --user-prefs "$work/orca-settings" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
wait_until '[ -s "$work/speech.txt" ]' 300 || fail "Orca said nothing at start"

"$game" >"$work/game.log" 2>&1 &
pids+=($!)
focus_game_window || fail "no window named Quintora that takes the focus"

timeout 280 "$python" "$checker" "$work/speech.txt" || fail "Orca did not say what the player needs"
