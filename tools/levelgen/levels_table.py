#!/usr/bin/env python3
"""Prints the per-chapter table of docs/levels.md from the level descriptions.

    python3 tools/levelgen/levels_table.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import campaign  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]


def span(values, fmt="%g"):
    values = [v for v in values if v is not None]
    if not values:
        return "not measured"
    lo, hi = min(values), max(values)
    return fmt % lo if lo == hi else (fmt + " - " + fmt) % (lo, hi)


def main():
    chapters = {}
    for mode in ("sp", "coop"):
        for f in sorted((ROOT / "levels" / mode).glob("*.json")):
            d = json.loads(f.read_text())
            chapters.setdefault((mode, d["chapter"]), []).append(d)
    print("| chapter | levels | what it brings | mechanics needed | actions | narrowest window (frames) | success under noise |")
    print("|---|---|---|---|---|---|---|")
    for (mode, ch), levels in sorted(chapters.items(), key=lambda kv: (kv[0][0] != "sp", kv[0][1])):
        nums = [d["number"] for d in levels]
        if mode == "sp":
            title = campaign.CHAPTERS[ch - 1][2]
            rng = "%d-%d" % (min(nums), max(nums))
        else:
            title = "co-op: two paths, one per half"
            rng = "co-op %d-%d" % (min(nums), max(nums))
        mech = sorted({m for d in levels for m in d["requires"]})
        m = [d.get("measured", {}) for d in levels]
        print("| %d | %s (%d) | %s | %s | %s | %s | %s |" % (
            ch, rng, len(levels), title, ", ".join(mech), span([x.get("actions") for x in m]),
            span([x.get("narrowestWindow") for x in m]), span([x.get("noiseSuccess") for x in m], "%.2f")))


if __name__ == "__main__":
    main()
