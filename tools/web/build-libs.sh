#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2, Bullet, FreeType, SDL2_ttf, SDL2_mixer)
# with emscripten from Debian's own source packages, as static libraries, into a prefix that
# later runs reuse. The system's apt configuration is left untouched: the sources come through a
# private one with deb-src entries. Header-only libraries (glm, nlohmann-json, CLI11, stb) are
# taken from Debian's -dev packages.
# Usage: tools/web/build-libs.sh CACHE_DIR   (the prefix is CACHE_DIR/prefix)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$cache/prefix"
# A change to this script or to the compiler rebuilds the libraries.
key="$( (cat "$0"; em++ --version | sed -n 1p) | sha256sum | cut -c1-16)"
if [ -f "$prefix/.built-$key" ]; then exit 0; fi
# One build at a time per cache (clones on one machine share it).
exec 9> "$cache/.lock"
flock 9
if [ -f "$prefix/.built-$key" ]; then exit 0; fi
rm -rf "$prefix" "$cache/build" "$cache/src"
mkdir -p "$prefix/include" "$prefix/lib" "$cache/build" "$cache/src"
jobs="$(nproc)"

# The sources, through a private apt configuration.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$apt_dir/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
LIST
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1")
if [ "$(id -u)" -eq 0 ]; then apt_options+=(-o "APT::Sandbox::User=root"); fi
apt-get -qq "${apt_options[@]}" update
(cd "$cache/src" && apt-get -qq "${apt_options[@]}" source --download-only \
  libsdl2 bullet freetype libsdl2-ttf libsdl2-mixer)
unpack() {  # the upstream tarball of a source package: Debian's patches are packaging only
  local orig
  orig="$(ls "$cache/src"/"$1"_*.orig.tar.* | grep -v -- '-ft2' | grep -v '\.asc$' | sed -n 1p)"
  tar -C "$cache/src" -xf "$orig"
}
for package in libsdl2 bullet freetype libsdl2-ttf libsdl2-mixer; do unpack "$package"; done

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2"
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
configure() { local name="$1"; shift; emcmake cmake -S "$(ls -d "$cache/src/$name"*/ | sed -n 1p)" \
  -B "$cache/build/$name" "${common[@]}" "$@" > "$cache/build/$name.log"; }

# SDL2: the subsystems the game uses (no SDL_Renderer, no test library).
configure SDL2-2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_RENDER=OFF \
  -DSDL_THREADS=OFF -DSDL_LOCALE=OFF -DSDL_POWER=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF
cmake --build "$cache/build/SDL2-2" -j "$jobs" > /dev/null
cmake --install "$cache/build/SDL2-2" > /dev/null

# Bullet: the collision and dynamics libraries only.
configure bullet3 -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF \
  -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
cmake --build "$cache/build/bullet3" -j "$jobs" --target LinearMath BulletCollision BulletDynamics > /dev/null
for lib in LinearMath BulletCollision BulletDynamics; do
  cp "$(find "$cache/build/bullet3" -name "lib$lib.a" | sed -n 1p)" "$prefix/lib/"
done
(cd "$(ls -d "$cache/src"/bullet3*/ | sed -n 1p)/src" && find . -name '*.h' -exec install -D -m 644 {} "$prefix/include/bullet/{}" \;)

# FreeType without the optional compressors and shapers.
configure freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
cmake --build "$cache/build/freetype" -j "$jobs" > /dev/null
cmake --install "$cache/build/freetype" > /dev/null

configure SDL2_ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake --build "$cache/build/SDL2_ttf" -j "$jobs" > /dev/null
cmake --install "$cache/build/SDL2_ttf" > /dev/null

# SDL2_mixer: WAV and Ogg Vorbis (stb_vorbis) only.
configure SDL2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
cmake --build "$cache/build/SDL2_mixer" -j "$jobs" > /dev/null
cmake --install "$cache/build/SDL2_mixer" > /dev/null

# stb's image reader and writer, compiled once (Debian ships them prebuilt for the desktop only).
cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h "$prefix/include/"
printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' \
  > "$cache/build/stb.c"
emcc -O2 -I"$prefix/include" -c "$cache/build/stb.c" -o "$cache/build/stb.o"
emar rcs "$prefix/lib/libstb.a" "$cache/build/stb.o"

# Header-only libraries.
for dir in glm nlohmann CLI; do cp -r "/usr/include/$dir" "$prefix/include/"; done

rm -rf "$cache/build" "$cache/src"
touch "$prefix/.built-$key"
