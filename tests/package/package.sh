#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source and binary packages from a clean copy of the sources, checks them
# with lintian, unpacks the game into a scratch root and starts it there, as its desktop
# entry does, and the engine, checking that the game finds its data in share/quintora.
set -euo pipefail
source=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Only what a fresh clone holds (plus new files not yet committed): no build folders.
src=$work/quintora
mkdir "$src"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard) \
        | tar -C "$source" --null --files-from=- --ignore-failed-read -cf - | tar -C "$src" -xf -
else
    tar -C "$source" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$src" -xf -
fi

# ctest runs the checks already, so the package build skips them.
(cd "$src" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -Pnocheck \
    >"$work/build.log" 2>&1) || { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage failed"; }
changes=$work/quintora_${version}_$(dpkg --print-architecture).changes
deb=$work/quintora_${version}_$(dpkg --print-architecture).deb
[ -f "$changes" ] && [ -f "$deb" ] || fail "no quintora_${version} package built"

lintian --fail-on error,warning --tag-display-limit 0 "$changes" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian reports errors or warnings"; }

dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "package does not depend on the Qt libraries"
dpkg-deb --field "$deb" Depends | grep -q soundfont || fail "package does not depend on a soundfont"
dpkg-deb --field "$deb" Recommends | grep -q qt6-wayland || fail "package does not recommend Qt's Wayland plugin"
dpkg-deb --field "$deb" Recommends | grep -q fonts-wqy-microhei \
    || fail "package does not recommend a font for Chinese, Japanese and Korean"

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/games/quintora usr/games/pbrain-quintora usr/share/quintora/Languages/English.lng \
         usr/share/quintora/music.mid usr/share/quintora/open.wav usr/share/quintora/banners.dat \
         usr/share/quintora/Quintora.html usr/share/applications/quintora.desktop \
         usr/share/metainfo/io.github.quintora.Quintora.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/quintora.png usr/share/man/man6/quintora.6.gz \
         usr/share/man/man6/pbrain-quintora.6.gz usr/share/doc/quintora/copyright; do
    [ -e "$root/$f" ] || fail "package lacks $f"
done
# Every language file, whatever the letters of its name.
for lng in "$src"/data/Languages/*.lng; do
    [ -f "$root/usr/share/quintora/Languages/${lng##*/}" ] || fail "package lacks the language file ${lng##*/}"
done

# The command of the desktop entry, without its field codes, found on a PATH that has the
# scratch root's games folder where a system has /usr/games.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/quintora.desktop")
read -ra command <<<"${exec_line//%[a-zA-Z]/}"
[ ${#command[@]} -gt 0 ] || fail "the desktop entry has no command"
export PATH=$root/usr/games:$PATH
[ "$(command -v "${command[0]}")" = "$root/usr/games/quintora" ] \
    || fail "the desktop entry does not start the installed game"

# The installed game runs until it is stopped; a missing language file would end it at once.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
status=0
timeout -s TERM 5 strace -f -qq -e trace=openat -o "$work/trace" "${command[@]}" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game ended by itself (status $status)"
grep -E "share/quintora/Languages/English.lng\", O_RDONLY.* = [0-9]+$" "$work/trace" >/dev/null \
    || fail "the installed game did not read its language file"
if grep -q "/games/Languages" "$work/trace" && ! grep -q "share/quintora/Languages" "$work/trace"; then
    fail "the installed game looked for its data beside the executable only"
fi
# A stored language whose file name is not ASCII is read from the installed folder, in the
# C locale too.
mkdir -p "$XDG_CONFIG_HOME/Orlenda"
printf '[General]\nLang=Languages\\\\\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.lng\n' >"$XDG_CONFIG_HOME/Orlenda/Quintora.conf"
status=0
LC_ALL=C timeout -s TERM 5 strace -f -qq -e trace=openat -o "$work/trace-ja" "${command[@]}" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game ended by itself in Japanese (status $status)"
# strace writes the bytes of the name in octal.
grep -F -e 'share/quintora/Languages/\346\227\245\346\234\254\350\252\236.lng", O_RDONLY' "$work/trace-ja" \
    | grep -E ' = [0-9]+$' >/dev/null || fail "the installed game did not read its Japanese language file"
answer=$(printf 'START 10\nBEGIN\nEND\n' | pbrain-quintora)
grep -q '^OK' <<<"$answer" || fail "the installed engine does not answer"
echo "debian package: 1 passed, 0 failed"
