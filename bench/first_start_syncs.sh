#!/usr/bin/env bash
# What a first start asks of the disk: the game starts on an empty data folder, headless at
# 1080x1920, the terms are accepted when they show (frame 300) and it runs on into the main
# menu (900 frames in all). strace counts the syncs (fsync, fdatasync) and the transactions:
# each SQLite write transaction deletes its rollback journal when it commits, and the key file
# is written once through a temporary file.
# Usage: bench/first_start_syncs.sh [BINARY]; needs strace.
set -eu
bin=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release/tapway}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '300 down 0 540 812\n302 up 0 540 812\n' >"$work/accept.input"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} strace -f -y -qq -o "$work/trace" \
  -e trace=fsync,fdatasync,sync_file_range,unlink,unlinkat,rename,renameat,renameat2 \
  "$bin" --headless --data-dir "$work/data" --size 1080x1920 --frames 900 --input "$work/accept.input" \
  --report "$work/report.json" >/dev/null 2>&1
scene=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["scene"])' "$work/report.json")
syncs() { grep -E "(fsync|fdatasync|sync_file_range)\([0-9]+<$work/data[/>]" "$work/trace" | grep -c "$1" || true; }
echo "ended in $scene"
echo "syncs: $(syncs .) ($(syncs prefs) prefs, $(syncs gameservices) game services, the rest the folder)"
echo "transactions: $(grep -c "unlink.*$work/data/prefs.db-journal" "$work/trace") prefs," \
  "$(grep -c "unlink.*$work/data/gameservices.db-journal" "$work/trace") game services," \
  "$(grep -c "unlink.*$work/data/prefs.key.tmp" "$work/trace") key file"
