#!/usr/bin/env bash
# The program's folder as a Windows user receives it (in Program Files, or
# unpacked from the zip): the two programs, Qt's DLLs and the plugins they
# load, the compiler's runtime, Qt's Portuguese translation and the fonts.
#   packaging/windows/pasta.sh BUILD_DIR QT_PREFIX FOLDER
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
qt="$2"
pasta="$3"
alvo=x86_64-w64-mingw32
gxx=$alvo-g++-posix

rm -rf "$pasta"
mkdir -p "$pasta"/{plugins/platforms,plugins/styles,plugins/imageformats,translations,fonts,licencas}
instala() {  # SOURCE DEST_DIR: a DLL or program, without its debugging symbols
  install -m 0644 "$1" "$2/"
  $alvo-strip --strip-unneeded "$2/$(basename "$1")"
}
instala "$build/app/sopralis.exe" "$pasta"
instala "$build/app/sopralis-calc.exe" "$pasta"
for m in Core Gui Widgets PrintSupport; do instala "$qt/bin/Qt6$m.dll" "$pasta"; done
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  instala "$(readlink -f "$($gxx -print-file-name=$dll)")" "$pasta"
done
# The windows platform for the program, the off-screen one for sopralis-calc.
instala "$qt/plugins/platforms/qwindows.dll" "$pasta/plugins/platforms"
instala "$qt/plugins/platforms/qoffscreen.dll" "$pasta/plugins/platforms"
for f in "$qt"/plugins/styles/*.dll "$qt"/plugins/imageformats/*.dll; do
  instala "$f" "$(dirname "$pasta/${f#"$qt"/}")"
done

# Plugins and translations beside the programs; LibrariesPath is the folder
# itself, so that the off-screen platform finds the fonts in fonts/.
cat > "$pasta/qt.conf" <<'CONF'
[Paths]
Prefix = .
Libraries = .
Plugins = plugins
Translations = translations
CONF
install -m 0644 /usr/share/qt6/translations/qtbase_pt_BR.qm "$pasta/translations/"

# The fonts the windows, the diagrams and the report name, from Debian's
# font packages, each with its licence.
for f in Regular Bold Italic BoldItalic; do
  install -m 0644 /usr/share/fonts/opentype/comic-neue/ComicNeue-$f.otf "$pasta/fonts/"
  install -m 0644 /usr/share/fonts/truetype/liberation/LiberationSans-$f.ttf "$pasta/fonts/"
  install -m 0644 /usr/share/fonts/truetype/liberation/LiberationSerif-$f.ttf "$pasta/fonts/"
done
install -m 0644 /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
  "$pasta/fonts/"
install -m 0644 /usr/share/doc/fonts-comic-neue/copyright "$pasta/fonts/LICENCA-ComicNeue.txt"
install -m 0644 /usr/share/doc/fonts-liberation/copyright "$pasta/fonts/LICENCA-Liberation.txt"
install -m 0644 /usr/share/doc/fonts-dejavu-core/copyright "$pasta/fonts/LICENCA-DejaVu.txt"

# Licences of what the folder carries: Qt (LGPL 3) with the libraries bundled
# in it, the compiler's runtime, and the map data.
install -m 0644 /usr/share/doc/libqt6core6/copyright "$pasta/licencas/Qt.txt"
install -m 0644 /usr/share/common-licenses/LGPL-3 "$pasta/licencas/LGPL-3.txt"
install -m 0644 /usr/share/common-licenses/GPL-3 "$pasta/licencas/GPL-3.txt"
install -m 0644 /usr/share/doc/mingw-w64-common/copyright "$pasta/licencas/mingw-w64.txt" 2>/dev/null || true
install -m 0644 /usr/share/doc/gcc-mingw-w64-base/copyright "$pasta/licencas/gcc-runtime.txt" 2>/dev/null || true
[ -f "$raiz/diagrams/artwork/dados/LICENCA.md" ] &&
  install -m 0644 "$raiz/diagrams/artwork/dados/LICENCA.md" "$pasta/licencas/dados-mapa.md"
true
