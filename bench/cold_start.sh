#!/usr/bin/env bash
# Cold start in a window: the whole process with --frames 1 (start, the first frame drawn and
# presented, the end), on a fresh data folder each time. Prints the median wall and CPU time.
# Usage: bench/cold_start.sh [RUNS [BINARY [options]]]; set DISPLAY (e.g. a running Xvfb).
set -eu
runs=${1:-9}
bin=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/release/tapway}
shift $(( $# > 2 ? 2 : $# ))
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--scene MainMenu)
times=$(mktemp)
# GNU time gives the CPU time (to 10 ms); the wall time is read to the microsecond around it.
for i in $(seq "$runs"); do
  data=$(mktemp -d)
  start=$(date +%s%N)
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} /usr/bin/time -f "%U %S" -o "$times.cpu" \
    "$bin" --data-dir "$data" --frames 1 "${options[@]}" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(cat "$times.cpu")" >>"$times"
  rm -rf "$data"
done
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
wall=$(awk '{printf "%.1f\n", $1 / 1000}' "$times" | median)
cpu=$(awk '{print int(($2 + $3) * 1000)}' "$times" | median)
range=$(awk '{printf "%.1f\n", $1 / 1000}' "$times" | sort -n | sed -n '1p;$p' | paste -sd' ')
echo "$runs runs: median $wall ms wall, $cpu ms CPU (wall from ${range/ / to })"
rm -f "$times" "$times.cpu"
