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

if [ -z "${ORCA_WORK:-}" ]; then
    ORCA_WORK=$(mktemp -d "${TMPDIR:-/tmp}/quintora-orca-XXXXXX")
    export ORCA_WORK
    export HOME=$ORCA_WORK XDG_CONFIG_HOME=$ORCA_WORK/config XDG_DATA_HOME=$ORCA_WORK/data
    export XDG_CACHE_HOME=$ORCA_WORK/cache XDG_RUNTIME_DIR=$ORCA_WORK/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    status=0
    timeout -k 10 "${ORCA_CHECK_SECONDS:-330}" \
        dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@" || status=$?
    if [ -n "${ORCA_SPEECH_LOG:-}" ] && [ -f "$ORCA_WORK/speech.txt" ]; then
        cp "$ORCA_WORK/speech.txt" "$ORCA_SPEECH_LOG"
    fi
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$ORCA_WORK"
    exit "$status"
fi

work=$ORCA_WORK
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
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0
unset QT_SCALE_FACTOR QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

fail() {
    echo "FAIL: $*" >&2
    for f in game.log speechd.log speech.txt orca.log; do
        [ ! -s "$work/$f" ] || { echo "---- $f (end)" >&2; tail -n 40 "$work/$f" >&2; }
    done
    exit 1
}
# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_until() {
    local i
    for ((i = 0; i < $2; i++)); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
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
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
    || fail "no accessibility bus"
mkdir -p "$work/orca-settings"
orca --replace --user-prefs "$work/orca-settings" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
wait_until '[ -s "$work/speech.txt" ]' 300 || fail "Orca said nothing at start"

"$game" >"$work/game.log" 2>&1 &
pids+=($!)
win=
wait_until 'win=$(xdotool search --onlyvisible --name "^Quintora$" 2>/dev/null | head -n1) && [ -n "$win" ]' 150 \
    || fail "no window named Quintora"
# Without a window manager the keys go to the window that has the input focus.
timeout 10 xdotool windowfocus --sync "$win" || fail "the window does not take the focus"

timeout 280 "$python" "$checker" "$work/speech.txt" || fail "Orca did not say what the player needs"
