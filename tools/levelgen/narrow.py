#!/usr/bin/env python3
"""Narrows the tightest action of levels that already have a proven solution: a pair of spikes
beside the way just after one action, so that the action may move by about `--aim` frames
instead of far more. The solution stays as it is; prove the level again afterwards
(tools/solve --level ... --prove-only, after the build has made its scene).

    python3 tools/levelgen/narrow.py --build build/release --aim 11 levels/sp/427.json ...
"""

import argparse
import json
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import beats_hook  # noqa: E402  plays a recorded input
import beats_water  # noqa: E402  the spikes beside the way
import design  # noqa: E402

LAUNCH_Y = design.FINGER_Y  # a launch touches the character's own row; taps and swipes lie above it


def gestures(text):
    """The recorded input as gestures: each a list of its lines' fields, from a finger's down to its up."""
    out, open_ = [], {}
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        frame, kind, finger, x, y = line.split()
        ev = [int(frame), kind, int(finger), int(x), int(y)]
        if kind == "down":
            open_[finger] = len(out)
            out.append([ev])
        else:
            out[open_[finger]].append(ev)
    return out


def input_text(gs, moved=None, by=0):
    events = [[e[0] + (by if i == moved else 0)] + e[1:] for i, g in enumerate(gs) for e in g]
    events.sort(key=lambda e: (e[0], e[2]))
    return "".join("%d %s %d %d %d\n" % tuple(e) for e in events)


def reach_of(game, desc, gs, i, reach=12):
    """Frames gesture i may move earlier and later, alone, and still win (as the solver measures it)."""
    def wins(d):
        if gs[i][0][0] + d < 0:
            return False
        return beats_hook.play_input(game, desc, input_text(gs, i, d))["outcome"] == "won"
    early = next((k - 1 for k in range(1, reach + 1) if not wins(-k)), reach)
    late = next((k - 1 for k in range(1, reach + 1) if not wins(k)), reach)
    return early, late


def window(game, desc, gs, i):
    early, late = reach_of(game, desc, gs, i)
    return early + late + 1


def centre(gs, i, by, text):
    """The recorded input with gesture i moved by `by` frames, its comment line too."""
    for e in gs[i]:
        e[0] += by
    notes = [line for line in text.splitlines() if line.startswith("#")]
    told = [k for k, line in enumerate(notes) if " at frame " in line]
    if i < len(told):
        head, _, tail = notes[told[i]].rpartition(" at frame ")
        frame, _, rest = tail.partition(":")
        notes[told[i]] = "%s at frame %d:%s" % (head, int(frame) + by, rest)
    return "\n".join(notes) + "\n" + input_text(gs)


def narrow_level(game, path, aim, least, seed):
    desc = json.loads(path.read_text())
    gs = gestures(path.with_suffix(".input").read_text())
    movable = [i for i, g in enumerate(gs) if g[0][4] != LAUNCH_Y]
    text = input_text(gs)
    rng = random.Random(seed * 7919 + desc["number"])
    def noisy(draw):
        moved = [[[max(0, e[0] + d)] + e[1:] for e in g] for g, d in zip(gs, draw)]
        return beats_hook.play_input(game, desc, input_text(moved))["outcome"] == "won"
    i = beats_water.narrow(desc, movable, lambda: beats_hook.play_input(game, desc, text),
                           lambda i: window(game, desc, gs, i), lambda i: gs[i][-1][0],
                           lambda: beats_water.keeps_noise(noisy, len(gs), desc["number"]), rng, aim, least)
    if i is None or design.composition_faults(game, desc):
        return False
    early, late = reach_of(game, desc, gs, i)
    recorded = centre(gs, i, (late - early) // 2, path.with_suffix(".input").read_text())
    if beats_hook.play_input(game, desc, input_text(gs))["outcome"] != "won":
        return False
    path.write_text(json.dumps(desc, indent=2) + "\n")
    path.with_suffix(".input").write_text(recorded)
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=str(design.ROOT / "build" / "release"))
    ap.add_argument("--aim", type=int, default=11, help="frames the tightest action may move by, about")
    ap.add_argument("--least", type=int, default=9, help="no action narrower than this")
    ap.add_argument("--seed", type=int, default=0)
    ap.add_argument("levels", nargs="+")
    args = ap.parse_args()
    game = design.Game(args.build)
    try:
        for p in args.levels:
            ok = narrow_level(game, pathlib.Path(p), args.aim, args.least, args.seed)
            print("%s: %s" % (p, "narrowed" if ok else "left as it was"))
    finally:
        game.close()


if __name__ == "__main__":
    main()
