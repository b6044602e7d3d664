#!/usr/bin/env bash
# Builds the C libraries the game needs for WebAssembly from Debian's source packages:
# zlib, libpng, FreeType, libxml2, SDL2 and SDL2_mixer (OGG through its built-in decoder),
# static only and only the parts the game uses, and beside them the headers of nlohmann-json. Installs them into DIR/prefix and skips
# everything when a finished build of this script's recipe is there already.
#   tools/web/build-wasm-libs.sh DIR [JOBS]
# The source packages come through apt-get source; as root a deb-src entry mirroring the
# machine's Debian sources is added when there is none. APT_LOCK, when set, names a lock file
# taken around apt-get update (for machines where several builds share apt).
set -euo pipefail
out="$(mkdir -p "$1" && cd "$1" && pwd)"
jobs="${2:-$(nproc)}"
here="$(cd "$(dirname "$0")" && pwd)"
prefix="$out/prefix"
recipe="$(sha256sum "$0" | cut -c1-16)"
stamp="$prefix/.built-$recipe"
[[ -f "$stamp" ]] && exit 0

# shellcheck source=tools/web/emscripten-env.sh
source "$here/emscripten-env.sh"

packages=(zlib libpng1.6 freetype libxml2 libsdl2 libsdl2-mixer)

locked() {
  if [[ -n "${APT_LOCK:-}" ]]; then flock "$APT_LOCK" "$@"; else "$@"; fi
}

has_source_entry() {
  apt-cache showsrc zlib 2>/dev/null | grep -q '^Version:'
}

ensure_source_entry() {
  has_source_entry && return 0
  local list=/etc/apt/sources.list.d/debian.sources
  local entry=/etc/apt/sources.list.d/tumbleroo-debian-src.sources
  if [[ $(id -u) -ne 0 || ! -f "$list" ]]; then
    echo "No Debian source packages: add a deb-src entry for $list and run apt-get update" >&2
    exit 1
  fi
  echo "Adding $entry (deb-src of $list)"
  sed 's/^Types: deb$/Types: deb-src/' "$list" > "$entry"
  locked apt-get update -qq
}

# Unpacks the newest version of a source package that can be fetched (a list may name a newer
# version than its archive serves) into src/, and prints the unpacked folder.
unpack_source() {
  local pkg="$1" version dir
  mkdir -p "$out/downloads/$pkg" "$out/src"
  for version in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -u | sort -r -V); do
    dir="$out/src/$pkg-${version#*:}"
    if [[ -d "$dir" ]]; then echo "$dir"; return 0; fi
    if (cd "$out/downloads/$pkg" && apt-get source -qq --download-only "$pkg=$version" >/dev/null 2>&1); then
      local dsc
      dsc="$(ls "$out/downloads/$pkg"/*.dsc | grep -F "_${version#*:}.dsc")"
      dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
      echo "$dir"
      return 0
    fi
  done
  echo "cannot fetch the source package $pkg" >&2
  return 1
}

ensure_source_entry
declare -A src
for pkg in "${packages[@]}"; do src[$pkg]="$(unpack_source "$pkg")"; done

rm -rf "$prefix" "$out/build"
mkdir -p "$out/build"
mkdir -p "$prefix/lib" "$prefix/include"

# Static libraries through the sources' own CMake builds; only the named targets are built.
cmake_build() {
  local name="$1" source="$2" targets="$3"
  shift 3
  emcmake cmake -S "$source" -B "$out/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$out/build/$name.configure.log" 2>&1 ||
    { cat "$out/build/$name.configure.log" >&2; return 1; }
  # shellcheck disable=SC2086
  cmake --build "$out/build/$name" -j "$jobs" --target $targets
}

# zlib's own CMake build wants files the Debian source leaves out: its library is compiled directly.
echo "zlib"
mkdir -p "$out/build/zlib"
zlib_sources=(adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees
              uncompr zutil)
printf '%s\n' "${zlib_sources[@]}" |
  xargs -P "$jobs" -I{} emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "${src[zlib]}/{}.c" -o "$out/build/zlib/{}.o"
emar rcs "$prefix/lib/libz.a" "$out/build/zlib/"*.o
cp "${src[zlib]}"/{zlib.h,zconf.h} "$prefix/include/"

echo "libpng"
cmake_build libpng "${src[libpng1.6]}" png_static -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
cp "$out/build/libpng/libpng16.a" "$prefix/lib/libpng16.a"
ln -sf libpng16.a "$prefix/lib/libpng.a"
cp "${src[libpng1.6]}"/{png.h,pngconf.h} "$out/build/libpng/pnglibconf.h" "$prefix/include/"

echo "FreeType"
cmake_build freetype "${src[freetype]}" freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cp "$out/build/freetype/libfreetype.a" "$prefix/lib/"
mkdir -p "$prefix/include/freetype2"
cp -r "${src[freetype]}/include/." "$prefix/include/freetype2/"
cp "$out/build/freetype/include/freetype/config/"*.h "$prefix/include/freetype2/freetype/config/" 2>/dev/null || true

# Emscripten has pthread.h, but without threads libxml2's thread code must not see it.
echo "libxml2"
cmake_build libxml2 "${src[libxml2]}" LibXml2 -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_LZMA=OFF \
  -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_THREADS=OFF \
  -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF \
  -DLIBXML2_WITH_MODULES=OFF -DLIBXML2_WITH_LEGACY=OFF -DLIBXML2_WITH_C14N=OFF -DLIBXML2_WITH_CATALOG=OFF \
  -DLIBXML2_WITH_DEBUG=OFF -DLIBXML2_WITH_DOCB=OFF -DLIBXML2_WITH_HTML=OFF -DLIBXML2_WITH_PATTERN=OFF \
  -DLIBXML2_WITH_READER=OFF -DLIBXML2_WITH_REGEXPS=OFF -DLIBXML2_WITH_SCHEMAS=OFF -DLIBXML2_WITH_SCHEMATRON=OFF \
  -DLIBXML2_WITH_WRITER=OFF -DLIBXML2_WITH_XINCLUDE=OFF -DLIBXML2_WITH_XPATH=OFF -DLIBXML2_WITH_XPTR=OFF \
  -DHAVE_PTHREAD_H=OFF
cp "$out/build/libxml2/libxml2.a" "$prefix/lib/"
mkdir -p "$prefix/include/libxml2/libxml"
cp "${src[libxml2]}"/include/libxml/*.h "$prefix/include/libxml2/libxml/"
cp "$out/build/libxml2/libxml/"*.h "$prefix/include/libxml2/libxml/"  # the configured xmlversion.h

# SDL2 and SDL2_mixer are installed with their CMake package files, which the game's build finds.
echo "SDL2"
cmake_build sdl2 "${src[libsdl2]}" SDL2-static -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF -DSDL_FILE=OFF \
  -DSDL_LOCALE=OFF -DSDL_MISC=OFF
cmake --install "$out/build/sdl2" >/dev/null

echo "SDL2_mixer"
cmake_build sdl2_mixer "${src[libsdl2-mixer]}" SDL2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
cmake --install "$out/build/sdl2_mixer" >/dev/null

# nlohmann-json is header-only: its headers and package files are put beside the others, since a
# cross build looks for packages only under its own prefix.
echo "nlohmann-json"
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

touch "$stamp"
echo "WebAssembly libraries ready in $prefix"
