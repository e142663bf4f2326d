#!/bin/sh
# Remakes docs/levels.md and its pictures from the level descriptions, with a release build:
#   docs/levels-difficulty.png  difficulty of every level (level_sheets plot)
#   docs/levels-sheet.png       60 levels as the game draws them off-screen, at rest before the launch
#   docs/levels.md              tables and the composition summary (levels_doc.py)
# The full composition report is left in build/level-composition.txt.
# Usage: tools/levelgen/make_level_docs.sh [build/release]
set -e
build=${1:-build/release}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
list=""
for n in $(seq 1 10 510) 510; do list="$list $(printf Level%03d "$n")"; done
for n in 1 6 11 16 21 26 31 40; do list="$list $(printf LevelCoop%03d "$n")"; done
for scene in $list; do
  "$build/tapway" --headless --fixed-step --scene "$scene" --frames 181 --at 180 \
    --screenshot "$shots/$scene.png" --data-dir "$shots/data" >/dev/null 2>&1
done
"$build/tools/level_sheets" sheet docs/levels-sheet.png $(for s in $list; do echo "$shots/$s.png"; done)
"$build/tools/level_sheets" plot levels docs/levels-difficulty.png
report=build/level-composition.txt
"$build/tools/levelgen" --templates content/templates --composition levels >"$report" || true
python3 tools/levelgen/levels_doc.py --composition "$report"
echo "wrote docs/levels.md, docs/levels-sheet.png, docs/levels-difficulty.png; composition: $(tail -n 1 "$report")"
