#!/usr/bin/env bash
# Packs the build, unpacks the package into a scratch root and checks that the installed
# game finds its data in share/quintora.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
    || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/quintora_"$version"_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no quintora_${version}_<arch>.deb"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "package does not depend on the Qt libraries"
dpkg-deb --field "$deb" Depends | grep -q soundfont || fail "package does not depend on a soundfont"

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/quintora usr/bin/pbrain-quintora usr/share/quintora/Languages/English.lng \
         usr/share/quintora/music.mid usr/share/quintora/open.wav usr/share/quintora/banners.dat \
         usr/share/quintora/Quintora.html usr/share/applications/quintora.desktop \
         usr/share/icons/hicolor/48x48/apps/quintora.png usr/share/man/man6/quintora.6; do
    [ -e "$root/$f" ] || fail "package lacks $f"
done

# The installed game runs until it is stopped; a missing language file would end it at once.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
status=0
timeout -s TERM 5 strace -f -qq -e trace=openat -o "$work/trace" "$root/usr/bin/quintora" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game ended by itself (status $status)"
grep -E "share/quintora/Languages/English.lng\", O_RDONLY.* = [0-9]+$" "$work/trace" >/dev/null \
    || fail "the installed game did not read its language file"
if grep -q "/bin/Languages" "$work/trace" && ! grep -q "share/quintora/Languages" "$work/trace"; then
    fail "the installed game looked for its data beside the executable only"
fi
answer=$(printf 'START 10\nBEGIN\nEND\n' | "$root/usr/bin/pbrain-quintora")
grep -q '^OK' <<<"$answer" || fail "the installed engine does not answer"
echo "debian package: 1 passed, 0 failed"
