# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the window checks, which set $screen first: the check runs again inside a virtual
# X display of that size, with a scratch home in $work and the XDG folders inside it, no
# audio device, no scaling; at exit the processes named in $stop_at_exit end and $work goes
# (kept when E2E_KEEP is set, to look at).
if [ -z "${E2E_INSIDE_X:-}" ]; then
    E2E_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 $screen" "$0" "$@"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/quintora-e2e-XXXXXX")
stop_at_exit=()
remove_scratch_home() {
    local pid
    for pid in "${stop_at_exit[@]}"; do kill "$pid" 2>/dev/null || true; done
    # The game writes its settings as it closes: $work goes only once it has.
    for pid in "${stop_at_exit[@]}"; do wait "$pid" 2>/dev/null || true; done
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$work"
}
trap remove_scratch_home EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -p "$XDG_CONFIG_HOME/Orlenda" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
unset QT_SCALE_FACTOR

# The colour of pixel (x, y) of a picture, as six hex digits.
colour() { # file x y
    convert "$1" -format "%[hex:u.p{$2,$3}]" info: | cut -c1-6
}
