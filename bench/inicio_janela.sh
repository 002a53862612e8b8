#!/bin/sh
# Time from start to the first shown (mapped) window of Sopralis against a
# bare Qt Widgets window of the same size, under Xvfb, in alternating runs,
# and the ratio of the two (the median of the ratios of each pair).
# Usage: bench/inicio_janela.sh BUILD_DIR [RUNS] [YARDSTICK]
#   BUILD_DIR holds app/sopralis, bench/bench_janela_vazia and
#   bench/bench_primeira_janela (a Release build: cmake -DCMAKE_BUILD_TYPE=Release).
#   YARDSTICK: the program Sopralis is compared with, bench/bench_janela_vazia
#   if not given (bench/bench_janela_um_rotulo: the same window with one label).
set -eu
build=${1:?usage: $0 BUILD_DIR [RUNS]}
rodadas=${2:-20}
programa="$build/app/sopralis"
vazia="${3:-$build/bench/bench_janela_vazia}"
mede="$build/bench/bench_primeira_janela"
for f in "$programa" "$vazia" "$mede"; do
  [ -x "$f" ] || { echo "falta $f" >&2; exit 2; }
done

pasta=$(mktemp -d)
# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$pasta/tela" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$pasta"' EXIT INT TERM
i=0
while [ ! -s "$pasta/tela" ]; do
  i=$((i + 1))
  [ "$i" -lt 100 ] || { echo "Xvfb não iniciou" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$pasta/tela")"
# Qt's own runtime folder, so that it does not warn on every start.
export XDG_RUNTIME_DIR="$pasta"
chmod 700 "$pasta"
i=0
while ! "$mede" -t 5 "$vazia" >/dev/null 2>&1; do
  i=$((i + 1))
  [ "$i" -lt 50 ] || { echo "Xvfb não respondeu" >&2; exit 1; }
  sleep 0.1
done

# One run: prints the milliseconds; a run that failed (the display refused
# the connection, no window came) is repeated, at most five times.
uma() {
  for _ in 1 2 3 4 5; do
    if "$mede" "$1" 2>"$pasta/erros"; then return 0; fi
  done
  cat "$pasta/erros" >&2
  exit 1
}

# One warm-up run of each (page cache, font cache), then the pairs.
uma "$programa" >/dev/null
uma "$vazia" >/dev/null
i=0
while [ "$i" -lt "$rodadas" ]; do
  a=$(uma "$programa")
  b=$(uma "$vazia")
  echo "$a $b" >>"$pasta/pares"
  i=$((i + 1))
done

mediana() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "rodadas: $rodadas (alternadas, Sopralis e $(basename "$vazia"))"
echo "Sopralis, mediana (ms):     $(awk '{ print $1 }' "$pasta/pares" | mediana)"
echo "$(basename "$vazia"), mediana (ms): $(awk '{ print $2 }' "$pasta/pares" | mediana)"
echo "razão (mediana dos pares):  $(awk '{ printf "%.3f\n", $1 / $2 }' "$pasta/pares" | mediana)"
