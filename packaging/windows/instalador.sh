#!/usr/bin/env bash
# The installer of the program's folder, with NSIS.
#   packaging/windows/instalador.sh FOLDER VERSION INSTALLER.exe
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
pasta="$(cd "$1" && pwd)"
versao="$2"
saida="$3"
trabalho="$(dirname "$pasta")/nsis"
rm -rf "$trabalho"
mkdir -p "$trabalho"

# The icon of the installer and the uninstaller: the program's own.
convert "$raiz"/ui/icone/sopralis_{16,32,48,256}.png "$trabalho/sopralis.ico"

winpath() { local p="${1//\//\\}"; printf '%s' "$p"; }
# Every file of the folder, for the installation (folder by folder) and for
# the removal (files first, then the folders, deepest first).
(
  cd "$pasta"
  find . -type d | sort | while read -r d; do
    rel="${d#./}"; [ "$d" = "." ] && rel=""
    printf 'SetOutPath "$INSTDIR%s"\n' "${rel:+\\$(winpath "$rel")}"
    find "$d" -maxdepth 1 -type f | sort | while read -r f; do
      printf 'File "%s"\n' "$pasta/${f#./}"
    done
  done
  printf 'SetOutPath "$INSTDIR"\n'
) > "$trabalho/arquivos.instala.nsh"
(
  cd "$pasta"
  find . -type f | sort | while read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "$(winpath "${f#./}")"; done
  find . -mindepth 1 -type d | sort -r | while read -r d; do printf 'RMDir "$INSTDIR\\%s"\n' "$(winpath "${d#./}")"; done
) > "$trabalho/arquivos.remove.nsh"

makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSAO="$versao" -DPASTA="$pasta" -DSAIDA="$saida" -DARQUIVOS="$trabalho/arquivos" -DICONE="$trabalho/sopralis.ico" \
  "$raiz/packaging/windows/sopralis.nsi"
