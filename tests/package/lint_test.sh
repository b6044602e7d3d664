#!/usr/bin/env bash
# The Debian package as Debian's own checkers see it: lintian (no error and no warning), the
# menu entry through desktop-file-validate and the AppStream metainfo through appstreamcli.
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
exit $failed
