#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed program headless: it must find its
# data tables beside itself, and the menu entry and icon must stand where desktops look.
#
#   install.sh BUILD_DIR WORK_FOLDER
set -uo pipefail

build="$1" work="$2"
rm -rf "$work" && mkdir -p "$work"
prefix="$work/prefix"
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
for file in bin/stackfort share/stackfort/assets/match.json share/stackfort/assets/levels/NLVL1.json \
    share/applications/stackfort.desktop share/icons/hicolor/scalable/apps/stackfort.svg; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
done
grep -qx "Exec=stackfort" "$prefix/share/applications/stackfort.desktop" &&
    grep -qx "Icon=stackfort" "$prefix/share/applications/stackfort.desktop" ||
    fail "the desktop entry does not start stackfort with its icon"

env -u STACKFORT_ASSETS_DIR ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/stackfort" --headless \
    --frames 300 --seed 1 --data-dir "$work/data" > "$work/run.log" 2>&1
code=$?
if [ "$code" -ne 0 ]; then
    fail "the installed program exited $code"; tail -n 5 "$work/run.log"
elif ! grep -qF "Game data from $prefix/share/stackfort/assets" "$work/run.log"; then
    fail "the installed program did not read its own data tables"; grep "Game data" "$work/run.log"
elif grep -qE "not readable|E Level" "$work/run.log"; then
    fail "the installed program could not read its data"; grep -E "not readable" "$work/run.log"
else
    echo "ok   the installed program plays from its own data"
fi

[ "$failures" -eq 0 ] && rm -rf "$work"
exit "$failures"
