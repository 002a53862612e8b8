#!/bin/sh
# Wall time of sopralis-calc over a hundred project files in one run.
# Usage: bench/calc_cem_arquivos.sh path/to/sopralis-calc [--json|--relatorio X.pdf ...]
#        bench/calc_cem_arquivos.sh --gera DIR   (only writes the files into DIR,
#        e.g. to time two builds side by side with farm-bench --vs)
# The files vary the example building (dimensions, V0, options); hyperfine
# is used when installed, otherwise one timed run with date.
set -eu
export LC_ALL=C
if [ "${1:-}" = "--gera" ]; then
  pasta=${2:?usage: $0 --gera DIR}
  mkdir -p "$pasta"
  calc=
else
  calc=${1:?usage: $0 path/to/sopralis-calc [options]}
  shift
  pasta=$(mktemp -d)
  trap 'rm -rf "$pasta"' EXIT INT TERM
fi

i=0
while [ "$i" -lt 100 ]; do
  b=$(awk "BEGIN { print 10 + ($i % 10) }")
  a=$(awk "BEGIN { print $b * (1.5 + ($i % 5) * 0.5) }")
  h=$(awk "BEGIN { print 4 + ($i % 7) * 0.5 }")
  beta=$(awk "BEGIN { print 5 + ($i % 6) * 3 }")
  v0=$(awk "BEGIN { print 30 + ($i % 16) }")
  s1=$(( i % 3 + 1 ))
  categoria=$(( i % 5 + 1 ))
  grupo=$(( (i / 5) % 5 + 1 ))
  cpi=$(( i % 8 + 1 ))
  {
    printf '%6.2f\r\n%6.2f\r\n%6.2f\r\n%6.2f\r\n%6.2f\r\n' "$b" "$a" "$h" "$beta" 5
    printf '%8.2f%8.2f\r\n' "$(( i % 4 + 1 ))" 0 0 0 0 0 "$(( i % 2 ))" 0 0 0 "$(( i % 3 ))" 0 0 0 0 0 1 0 0 0
    printf '%6.2f\r\n%d\r\n' "$v0" "$s1"
    if [ "$s1" -eq 2 ]; then
      printf '%6.2f\r\n%6.2f\r\n%6.2f\r\n' 10 10 20
    else
      printf '%6.2f\r\n%6.2f\r\n%6.2f\r\n' 0 0 0
    fi
    printf '%d\r\n%d\r\n%d\r\n' "$categoria" "$grupo" "$cpi"
  } > "$pasta/p$(printf %03d "$i").sld"
  i=$(( i + 1 ))
done

[ -n "$calc" ] || exit 0

if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 1 --runs 5 "\"$calc\" $* \"$pasta\"/*.sld > /dev/null"
else
  inicio=$(date +%s.%N)
  status=0
  "$calc" "$@" "$pasta"/*.sld > /dev/null || status=$?
  fim=$(date +%s.%N)
  awk "BEGIN { printf \"100 arquivos: %.2f s (saída %d)\\n\", $fim - $inicio, $status }"
fi
