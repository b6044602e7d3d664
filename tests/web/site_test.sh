#!/usr/bin/env bash
# The browser site as a studio gets it: the tarball unpacked into a fresh folder, a Brotli and a
# gzip copy beside every file a browser downloads and each the same bytes as its file, then the
# browser test played on the folder served by a plain static server.
#   tests/web/site_test.sh TARBALL
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tarball="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tar -xzf "$tarball" -C "$work"
site="$work/$(basename "$tarball" .tar.gz)"
[[ -f "$site/index.html" ]] || { echo "FAILED: no $(basename "$site")/index.html in the tarball"; exit 1; }
for file in "$site"/*.html "$site"/*.js "$site"/*.webmanifest "$site"/*.wasm "$site"/*.data; do
  for coding in "br brotli" "gz gzip"; do
    read -r suffix tool <<<"$coding"
    "$tool" -dc "$file.$suffix" 2>/dev/null | cmp -s - "$file" ||
      { echo "FAILED: $(basename "$file").$suffix is missing or not $(basename "$file")"; exit 1; }
  done
done
node "$here/browser_test.mjs" --site "$site"
