#!/usr/bin/env python3
"""Writes docs/levels.md from the level descriptions (levels/sp, levels/coop).

    python3 tools/levelgen/levels_doc.py [--composition REPORT] [--levels levels] [--out docs/levels.md]

REPORT is the output of `levelgen --composition` (tools/levelgen/make_level_docs.sh
writes it); without it the composition section says the check was not run.
Figures that the tools have not measured yet read "not measured"; nothing is guessed.
"""
import argparse
import collections
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import campaign  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
WIDEST_WINDOW = 25  # frames: the solver measures each window up to +-12

INTRO = """# The campaign's levels

This page is written by `python3 tools/levelgen/levels_doc.py` from the level descriptions;
its pictures by `tools/levelgen/make_level_docs.sh` (see the end). Do not edit it by hand.

Every level is made from a small description, `levels/sp/NNN.json` (510 single-player levels) and
`levels/coop/NNN.json` (40 co-op levels). The build turns each description into its scene
(`tools/levelgen`, into the build's `content/scenes`), so no level scene is committed.
Beside each description lies its solution, `NNN.input`, in the game's recorded-input format.

## How a level is made

- `tools/levelgen/campaign.py` holds the outline: the chapters, the order in which mechanics arrive,
  the difficulty curve the generator aims at (a sawtooth inside each chapter with a breather every
  fifth level, rising over the campaign) and the hand-written levels: 1 to 10 and the tutorials
  1, 2, 3, 251, 252, 301, 302, 401, 451.
- `tools/levelgen/design.py` writes the descriptions and their solutions, solution first: it launches
  the character through the real game (`levelplay`, headless, fixed step), drops the next element of
  the chapter's rhythm on the path the character takes, acts in the middle of the frames in which the
  character overlaps it, and adds hazards at a chosen clearance from the path.
- `tools/solve` proves each solution: every action moved alone by 3 frames (6 in levels 1 to 30 and
  the tutorials) still wins, and 200 plays with every action jittered by sigma = 2 frames win at least
  90 %. It writes the figures into the description's "measured".
- Distance between two levels (`tools/levelgen/LevelDistance.h`): edit distance of the kinds of the
  path elements in the order the character meets them, plus half the distance between aligned
  elements (at most 1 each), plus a quarter per action of difference and a tenth per second of
  difference. Every pair of shipped levels stands at least 1.0 apart (`LevelDistance` test).
- The tests replay every shipped solution through the game (`tests/levels/LevelReplayTest.cpp`): the
  level must be won, progress must move on by one, the next level must be asked for, and the final
  state must match the hash in the description.
"""


def load_levels(root):
    levels = []
    for mode in ("sp", "coop"):
        for f in sorted((root / mode).glob("*.json")):
            d = json.loads(f.read_text())
            d["_mode"] = mode
            levels.append(d)
    return levels


def measured(d, key):
    v = d.get("measured", {}).get(key)
    return v if isinstance(v, (int, float)) and not isinstance(v, bool) else None


def span(levels, key, fmt="%g"):
    """The range over the levels measured so far, and how many those are."""
    values = [v for v in (measured(d, key) for d in levels) if v is not None]
    if not values:
        return "not measured"
    lo, hi = min(values), max(values)
    text = fmt % lo if lo == hi else (fmt + " - " + fmt) % (lo, hi)
    if len(values) < len(levels):
        text += " (%d of %d measured)" % (len(values), len(levels))
    return text


def difficulty(d):
    """Actions x 25 / narrowest window; None until the solver has measured the window."""
    actions, window = measured(d, "actions"), measured(d, "narrowestWindow")
    if actions is None or not window:
        return None
    return actions * WIDEST_WINDOW / window


def chapter_title(mode, ch):
    if mode == "coop":
        return "co-op: two paths, one per half"
    try:
        return campaign.CHAPTERS[ch - 1][2]
    except (AttributeError, IndexError, TypeError):
        return ""


def chapters(levels):
    by = collections.OrderedDict()
    for d in sorted(levels, key=lambda d: (d["_mode"] != "sp", d["chapter"], d["number"])):
        by.setdefault((d["_mode"], d["chapter"]), []).append(d)
    return by


def chapter_table(levels):
    out = ["| chapter | levels | what it brings | mechanics needed | actions | narrowest window (frames) "
           "| success under noise | difficulty |",
           "|---|---|---|---|---|---|---|---|"]
    for (mode, ch), group in chapters(levels).items():
        nums = [d["number"] for d in group]
        rng = "%d-%d" % (min(nums), max(nums))
        if mode == "coop":
            rng = "co-op " + rng
        mech = sorted({m for d in group for m in d.get("requires", [])})
        diffs = [x for x in (difficulty(d) for d in group) if x is not None]
        diff = "not measured"
        if diffs:
            diff = "mean %.1f (%.1f - %.1f)" % (sum(diffs) / len(diffs), min(diffs), max(diffs))
            if len(diffs) < len(group):
                diff += " (%d of %d measured)" % (len(diffs), len(group))
        out.append("| %d | %s (%d) | %s | %s | %s | %s | %s | %s |" % (
            ch, rng, len(group), chapter_title(mode, ch), ", ".join(mech), span(group, "actions"),
            span(group, "narrowestWindow"), span(group, "noiseSuccess", "%.2f"), diff))
    return "\n".join(out)


def elements_table(levels):
    out = ["| chapter | elements placed (levels using each) | tall levels | levels with walls |",
           "|---|---|---|---|"]
    for (mode, ch), group in chapters(levels).items():
        uses = collections.Counter()
        for d in group:
            for t in sorted({e["template"] for e in d["elements"]}):
                uses[t] += 1
        kinds = ", ".join("%s %d" % (t, n) for t, n in sorted(uses.items(), key=lambda kv: (-kv[1], kv[0])))
        tall = sum(1 for d in group if d.get("screens", 1) > 1)
        walls = sum(1 for d in group if d.get("walls"))
        out.append("| %s%d | %s | %d | %d |" % ("co-op " if mode == "coop" else "", ch, kinds, tall, walls))
    return "\n".join(out)


def composition_section(report):
    text = ["## Composition", "",
            "`levelgen --composition levels` checks how each level looks on 1080x1920, 1080x2340 and "
            "1080x2400 screens (`tools/levelgen/LevelComposition.h`): every element's picture, swept along "
            "its track, inside the playfield (x within +-2.3, or the walls' inner faces; y between the "
            "frame pieces' solid edges); none under the pause button, the slow motion button (the shield "
            "button too where enemies are) or, in the nine tutorials, the tutorial text while the player "
            "looks the level over before the launch; no picture drawn over another or over a character at "
            "rest, by more than 0.05 units (the pictures' transparent margins). Water may hold elements; "
            "clouds and birds cross over anything. Once the camera stops at the top the buttons lie over "
            "the top frame piece, so that view needs no check.", ""]
    if report is None:
        text.append("The check was not run for this page.")
        return "\n".join(text)
    lines = [l for l in report.read_text().splitlines() if l.strip()]
    faults = [l for l in lines if ": elements[" in l or ": start" in l]
    summary = lines[-1] if lines else ""
    text.append("Last run: %s." % (summary or "no output"))
    if faults:
        kinds = collections.Counter()
        files = collections.defaultdict(set)
        for l in faults:
            what = l.split("): ", 1)[-1]
            key = ("under the " + what.split("under the ", 1)[1].split(" (")[0]) if "under the " in what else \
                ("drawn over another" if "drawn over" in what else "outside the playfield")
            kinds[key] += 1
            files[key].add(l.split(":", 1)[0])
        text.append("")
        text.append("| fault | elements | levels |")
        text.append("|---|---|---|")
        for k, n in sorted(kinds.items(), key=lambda kv: -kv[1]):
            text.append("| %s | %d | %d |" % (k, n, len(files[k])))
    return "\n".join(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--composition", type=pathlib.Path, help="output of levelgen --composition")
    ap.add_argument("--levels", type=pathlib.Path, default=ROOT / "levels")
    ap.add_argument("--out", type=pathlib.Path, default=ROOT / "docs" / "levels.md")
    args = ap.parse_args()
    levels = load_levels(args.levels)
    sp = sum(1 for d in levels if d["_mode"] == "sp")
    proven = sum(1 for d in levels if measured(d, "narrowestWindow") is not None)
    page = [INTRO,
            "## Chapters", "",
            "%d single-player and %d co-op levels; %d of them carry the solver's measured window and "
            "success under noise. Actions are the solution's actions (the launch included); the narrowest "
            "window is the fewest frames by which the tightest action may move and still win; success "
            "under noise is the share of 200 jittered plays that win." % (sp, len(levels) - sp, proven), "",
            chapter_table(levels), "",
            "Chapters 20 to 23 are the co-op campaign: two paths, one per half of the screen, the bottom "
            "character rising and the top one coming down.", "",
            "## Difficulty", "",
            "Difficulty of a level = its number of actions x 25 / its narrowest window in frames. Each action "
            "is one more chance to fail, and the tightest one weighs by how much less room it leaves than the "
            "widest window the solver measures (25 frames, +-12): a 6-action level whose tightest action "
            "may move by 7 frames scores 6 x 25 / 7 = 21.4. A level the solver has not measured yet has no "
            "difficulty and is drawn as an open mark at its number of actions.", "",
            "![Difficulty across the campaign](levels-difficulty.png)", "",
            "## Contact sheet", "",
            "Sixty levels as the game draws them off-screen (`tapway --headless --screenshot`, 1080x1920, "
            "three seconds in, before the launch): every tenth single-player level from 1 and the last, "
            "and eight co-op levels.", "",
            "![Sixty levels](levels-sheet.png)", "",
            composition_section(args.composition), "",
            "## What the chapters use", "",
            "Templates placed by the descriptions, with the number of levels of the chapter that use each.", "",
            elements_table(levels), "",
            "## Remaking this page", "",
            "    cmake --preset release && cmake --build --preset release",
            "    tools/levelgen/make_level_docs.sh build/release", ""]
    args.out.write_text("\n".join(page))


if __name__ == "__main__":
    main()
