#!/usr/bin/env bash
# make web-dist: the browser build as a site to put on any static host,
# build/web-dist/tumbleroo-web-<version>.tar.gz, holding one folder of that name: the build's
# files as it wrote them (the page, the loader, the wasm, the data, the manifest, the icons, the
# service worker, and the Brotli and gzip copies beside them), the sample more-games list, a
# README on serving it and the licence texts of everything compiled into it.
#   tools/web/dist.sh WEB_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
web="$1"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/web-build/CMakeCache.txt)"
[[ -n "$version" ]] || { echo "no version in build/web-build (make web first)" >&2; exit 1; }
name="tumbleroo-web-$version"
out=build/web-dist
site="$out/$name"
rm -rf "$site" "$out/$name.tar.gz"
mkdir -p "$site/LICENSES"

cp -a "$web"/. "$site"/
python3 tools/web/moregames_site.py "$site"
sed "s/@VERSION@/$version/g" tools/web/site-README.md >"$site/README.md"

# The licence texts: the game's own, then those of the Debian sources the C libraries were built
# from (the newest of each package unpacked, the one the build used), of nlohmann-json, of
# Emscripten's runtime, and of the DejaVu fonts inside the data file.
cp packaging/copyright "$site/LICENSES/tumbleroo"
for source in $(ls -d build/wasm-libs/src/*/ | sort -V); do
  package="$(basename "$source" | sed -E 's/-[0-9][^/]*$//')"
  cp "$source/debian/copyright" "$site/LICENSES/$package"
done
for package in nlohmann-json3-dev emscripten fonts-dejavu-core; do
  cp "/usr/share/doc/$package/copyright" "$site/LICENSES/$package"
done

tar --sort=name --owner=0 --group=0 --numeric-owner -C "$out" -cf - "$name" | gzip -9n >"$out/$name.tar.gz"
echo "$out/$name.tar.gz"
