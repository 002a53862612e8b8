#!/usr/bin/env bash
# Builds Qt for 64-bit Windows, once, from Debian's own source of the Qt
# that is installed on this machine (the host tools moc, rcc and uic come
# from that installation, so the versions must be the same).
#   packaging/windows/qt.sh PREFIX JOBS
# PREFIX receives the installed Qt; PREFIX/.pronto marks a finished build.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
prefixo="$1"
tarefas="${2:-8}"
[ -f "$prefixo/.pronto" ] && exit 0

versao="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
trabalho="$prefixo.trabalho"
rm -rf "$prefixo" "$trabalho/build"
mkdir -p "$trabalho" "$prefixo/share/sopralis"
# The cross toolchain goes with the installed Qt: Qt's own toolchain file,
# which builds of Sopralis from any clone use, loads it from there.
toolchain="$prefixo/share/sopralis/mingw-w64-x86_64.cmake"
install -m 0644 "$raiz/cmake/mingw-w64-x86_64.cmake" "$toolchain"

# Debian's source package, through an apt configuration of our own with a
# deb-src line: the system's sources stay as they are.
apt_dir="$trabalho/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/etc/preferences.d"
. /etc/os-release
cat > "$apt_dir/etc/sources.list" <<LISTA
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian ${VERSION_CODENAME} main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian ${VERSION_CODENAME}-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security ${VERSION_CODENAME}-security main
LISTA
apt_opcoes=(
  -o "Dir::Etc::SourceList=$apt_dir/etc/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/etc/sources.list.d"
  -o "Dir::Etc::PreferencesParts=$apt_dir/etc/preferences.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root"
)
mkdir -p "$apt_dir/etc/sources.list.d"
fonte="$(find "$trabalho" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
if [ -z "$fonte" ]; then
  apt-get "${apt_opcoes[@]}" update -qq
  (cd "$trabalho" && apt-get "${apt_opcoes[@]}" source -qq "qt6-base=$versao")
  fonte="$(find "$trabalho" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
fi
[ -n "$fonte" ] || { echo "código-fonte do qt6-base não encontrado" >&2; exit 1; }

# Only what Sopralis uses: Core, Gui, Widgets, PrintSupport (and Test for
# the tests), shared, with Qt's own copies of the image and font libraries.
# Direct2D and OpenGL stay on: the windows platform plugin does not build
# without them (its software-GL check and its DirectWrite font database).
# Debian's source carries no wintab headers, hence no tablet events.
cmake -S "$fonte" -B "$trabalho/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefixo" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_png=ON -DFEATURE_system_png=OFF \
  -DFEATURE_jpeg=ON -DFEATURE_system_jpeg=OFF \
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF \
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_pcre2=ON -DFEATURE_system_pcre2=OFF \
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_vulkan=OFF \
  -DFEATURE_direct2d=ON -DFEATURE_tabletevent=OFF \
  -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
cmake --build "$trabalho/build" -j "$tarefas"
cmake --install "$trabalho/build" >/dev/null
install -m 0644 "$fonte/LICENSES/"* -t "$prefixo/share/sopralis/" 2>/dev/null || true
echo "$versao" > "$prefixo/.pronto"
rm -rf "$trabalho"
