#!/usr/bin/env bash
# Installs the build into a prefix of its own (with a space in it, as a user's folder may have) and
# checks what a desktop finds there: the program, its icon, and a desktop entry that
# desktop-file-validate accepts and that starts the installed program.
#
#   tests/app/check-install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/my apps"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$root" >"$work/install.log" || { cat "$work/install.log" >&2; fail "the install failed"; }
[ -x "$root/bin/Marlune" ] || fail "no program in bin/"
[ -f "$root/share/icons/hicolor/scalable/apps/Marlune.svg" ] || fail "no icon in the hicolor theme"
entry="$root/share/applications/Marlune.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
grep -qxF "Exec=\"$root/bin/Marlune\"" "$entry" || fail "the entry does not start the installed program: $(grep '^Exec=' "$entry")"
grep -qxF "Icon=Marlune" "$entry" || fail "the entry names another icon"
echo "install tree: program, icon and desktop entry in place"
