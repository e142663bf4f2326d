#!/usr/bin/env bash
# The --report of a very large scene: writes a scene of N objects (default 60,000; each a picture
# and a trigger box on the benchmark level's grid), runs it headless for one frame with and without
# --report, and prints the peak resident memory of both runs and the report's size.
# Usage: bench/report_large.sh [OBJECTS [BINARY]]; pin it with taskset if the machine is shared.
set -eu
objects=${1:-60000}
bin=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/release/tapway}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scenes" "$work/data"
python3 - "$objects" "$work/scenes/LargeReport.json" <<'EOF'
import json, sys
count, path = int(sys.argv[1]), sys.argv[2]
objects = [{"name": "Main Camera", "transform": {"position": [0, 5, -10]},
            "components": [{"type": "Camera", "orthographicSize": 8}]}]
for i in range(count - 1):
    objects.append({"name": "Box%d" % i,
                    "transform": {"position": [-2 + 0.5 * (i % 9), 0.6 * (i // 9)]},
                    "sprite": {"sprite": "barrier", "width": 0.5, "height": 0.5},
                    "collider": {"shape": "box", "size": [0.5, 0.5], "isTrigger": True}})
json.dump({"objects": objects}, open(path, "w"), indent=1)
EOF
run() {
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} /usr/bin/time -f "%M %e" -o "$work/time" "$bin" --headless \
    --scene-dir "$work/scenes" --scene LargeReport --frames 1 --data-dir "$work/data" "$@" >/dev/null 2>&1
  read -r kb seconds <"$work/time"
  echo "$((kb / 1024)) MB peak, ${seconds} s"
}
echo "$objects objects, one frame without --report: $(run)"
echo "$objects objects, one frame with --report: $(run --report "$work/report.json")"
echo "report: $(stat -c %s "$work/report.json" | awk '{printf "%.1f", $1 / 1048576}') MB, $(wc -l <"$work/report.json") lines"
