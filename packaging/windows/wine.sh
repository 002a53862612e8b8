#!/usr/bin/env bash
# Runs a Windows program under wine64 in the build's own Wine prefix, with
# the cross-built Qt and the compiler's runtime DLLs on the DLL path; ctest
# uses it as the emulator of the Windows build.
#   packaging/windows/wine.sh [--prefixo-wine=DIR] [--qt=QT_PREFIX] [--fontes=FOLDER] PROGRAM ARGS...
# Without --prefixo-wine, WINEPREFIX must be set.
set -euo pipefail
dll_path=()
while [ $# -gt 0 ]; do
  case "$1" in
    --prefixo-wine=*) export WINEPREFIX="${1#--prefixo-wine=}" ;;
    --qt=*) dll_path+=("${1#--qt=}/bin") ;;
    --fontes=*) export QT_QPA_FONTDIR="${1#--fontes=}" ;;
    *) break ;;
  esac
  shift
done
gxx=x86_64-w64-mingw32-g++-posix
dll_path+=("$(dirname "$($gxx -print-file-name=libstdc++-6.dll)")")
dll_path+=("$(dirname "$(readlink -f "$($gxx -print-file-name=libwinpthread-1.dll)")")")
winepath=""
for d in "${dll_path[@]}"; do winepath+="${winepath:+;}Z:${d//\//\\}"; done
export WINEPATH="$winepath"
: "${WINEPREFIX:?WINEPREFIX not set}"
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
# No menu entries or file types of the host are made from what is installed
# in the prefix; no Mono or Gecko download is asked for.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=;mshtml=}"
exec /usr/lib/wine/wine64 "$@"
