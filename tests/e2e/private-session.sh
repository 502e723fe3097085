# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the checks that listen on the accessibility bus: the check runs again under a
# private session bus and a virtual X display, with a scratch home in $work holding the XDG
# folders, which goes at the end (kept when E2E_KEEP is set). Before sourcing, a check names
# itself in $session_name, and may set $session_seconds, a limit on the whole run, and
# define keep_from_session, called with the scratch home before it goes.
if [ -z "${E2E_SESSION_WORK:-}" ]; then
    E2E_SESSION_WORK=$(mktemp -d "${TMPDIR:-/tmp}/quintora-$session_name-XXXXXX")
    export E2E_SESSION_WORK
    export HOME=$E2E_SESSION_WORK XDG_CONFIG_HOME=$E2E_SESSION_WORK/config XDG_DATA_HOME=$E2E_SESSION_WORK/data
    export XDG_CACHE_HOME=$E2E_SESSION_WORK/cache XDG_RUNTIME_DIR=$E2E_SESSION_WORK/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    status=0
    timeout -k 10 "${session_seconds:-600}" \
        dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@" || status=$?
    if declare -F keep_from_session >/dev/null; then keep_from_session "$E2E_SESSION_WORK"; fi
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_SESSION_WORK"
    exit "$status"
fi
work=$E2E_SESSION_WORK
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_until() {
    local i
    for ((i = 0; i < $2; i++)); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# The session bus starts the accessibility bus on the first request for its address; asked
# before the game starts, the game finds it at once.
start_accessibility_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
}

# Waits for the game's window and gives it the input focus, which without a window manager
# decides where the keys go.
focus_game_window() {
    local win=
    wait_until 'win=$(xdotool search --onlyvisible --name "^Quintora$" 2>/dev/null | head -n1) && [ -n "$win" ]' 150 \
        || return 1
    timeout 10 xdotool windowfocus --sync "$win"
}
