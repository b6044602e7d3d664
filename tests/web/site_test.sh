#!/usr/bin/env bash
# The browser site as a studio gets it: the tarball unpacked into a fresh folder, every
# precompressed copy the same bytes as its file, then the browser test played on the folder
# served by a plain static server.
#   tests/web/site_test.sh TARBALL
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tarball="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tar -xzf "$tarball" -C "$work"
site="$work/$(basename "$tarball" .tar.gz)"
[[ -f "$site/index.html" ]] || { echo "FAILED: no $(basename "$site")/index.html in the tarball"; exit 1; }
for coding in "br brotli" "gz gzip"; do
  read -r suffix tool <<<"$coding"
  for copy in "$site"/*."$suffix"; do
    [[ -e "$copy" ]] || continue
    "$tool" -dc "$copy" | cmp -s - "${copy%."$suffix"}" || { echo "FAILED: $(basename "$copy") is not its file"; exit 1; }
  done
done
node "$here/browser_test.mjs" --site "$site"
