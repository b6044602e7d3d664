#!/usr/bin/env bash
# The Debian package as Debian's own checkers see it: lintian (no error and no warning; it also
# holds each hicolor icon to its folder's size), the menu entry through desktop-file-validate, the
# AppStream metainfo through appstreamcli, and the menu entry's icon there at the theme's sizes.
#   tests/package/lint_test.sh DEB
set -euo pipefail
deb="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
check() {
  local what="$1"
  shift
  if "$@" >"$work/out" 2>&1; then
    echo "ok: $what"
  else
    cat "$work/out"
    echo "FAILED: $what"
    failed=1
  fi
}

check "lintian" lintian --fail-on error,warning "$deb"
dpkg-deb -x "$deb" "$work/root"
entry="$(find "$work/root/usr/share/applications" -name '*.desktop')"
check "desktop-file-validate $(basename "$entry")" desktop-file-validate "$entry"
metainfo="$(find "$work/root/usr/share/metainfo" -name '*.metainfo.xml')"
check "appstreamcli validate $(basename "$metainfo")" appstreamcli validate --no-net --pedantic "$metainfo"
icon="$(sed -n 's/^Icon=//p' "$entry")"
for size in 16x16 48x48 256x256; do
  check "the menu entry's icon at $size" test -f "$work/root/usr/share/icons/hicolor/$size/apps/$icon.png"
done
exit $failed
