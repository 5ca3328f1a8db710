#!/usr/bin/env bash
# Installs the build into a prefix of its own (with a space in it, as a user's folder may have) and
# checks what a desktop finds there: the program, its icon, a desktop entry that
# desktop-file-validate accepts and that starts the installed program, and AppStream metadata that
# appstreamcli accepts and from which a software centre's catalogue lists the client.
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

metainfo="$root/share/metainfo/Marlune.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metadata"
# The id is the desktop entry's name, which AppStream advises to be a reverse domain name: that
# advice alone is let pass.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" \
  || fail "appstreamcli refused the metadata"
# What a distribution makes of the tree for its software centre: the component, with the entry and
# the icon found.
appstreamcli compose --no-net --prefix=/ --origin=marlune --result-root="$work/catalog" "$root" \
  >"$work/compose.log" 2>&1 || { cat "$work/compose.log" >&2; fail "appstreamcli compose failed"; }
catalog=$(zcat "$work/catalog/share/swcatalog/xml/marlune.xml.gz" 2>/dev/null) \
  || { cat "$work/compose.log" >&2; fail "the catalogue lists nothing"; }
grep -qF "<id>Marlune</id>" <<<"$catalog" || fail "the catalogue does not list the client"
grep -qF '<launchable type="desktop-id">Marlune.desktop</launchable>' <<<"$catalog" \
  || fail "the catalogue's entry does not start the desktop entry"
grep -qF '<icon type="cached"' <<<"$catalog" || fail "the catalogue found no icon"
echo "install tree: program, icon, desktop entry and AppStream metadata in place"
