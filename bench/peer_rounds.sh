#!/usr/bin/env bash
# The benchmark level's restart beside the peer's instance-and-free: alternating rounds
# on one pinned core, so both see the same machine. Usage: bench/peer_rounds.sh PEER_DIR
# (the peer's folder, with its run.sh); CORE and ROUNDS may be set. Needs the release build.
set -eu
peer=${1:?the peer benchmark folder}
core=${CORE:-13}
rounds=${ROUNDS:-3}
bench=${LEVEL_BENCH:-$(cd "$(dirname "$0")/.." && pwd)/build/release/bench/level_bench}
for round in $(seq "$rounds"); do
  echo "round $round: ours"
  SDL_AUDIODRIVER=dummy taskset -c "$core" "$bench" --benchmark_filter='BM_(RestartLevel|BuildLevel)/' \
    --benchmark_min_time=0.3 2>&1 | grep -E '^BM_'
  echo "round $round: peer"
  (cd "$peer" && taskset -c "$core" ./run.sh)
done
