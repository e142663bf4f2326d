"""How far apart two levels are: their path elements in the order the character
meets them (kind and position) and the timing of the solution.

d(A, B) = edit distance of the kind sequences
        + sum over the aligned elements of |position A - position B| / 2 (capped at 1 each)
        + |actions A - actions B| / 4 + |seconds A - seconds B| / 10
tests/levels/LevelDistanceTest.cpp computes the same figure."""
import math

MIN_DISTANCE = 1.0  # kMinLevelDistance of LevelDistance.h

PATH_KINDS = ("sign_", "spintop", "teleporter", "water", "hook_item", "jelly")


def signature(desc):
    path = [e for e in desc["elements"] if e["template"].startswith(PATH_KINDS)]
    return [(e["template"], e["at"][0], e["at"][1]) for e in path]


def edit(a, b):
    prev = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        cur = [i]
        for j, y in enumerate(b, 1):
            cur.append(min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (x != y)))
        prev = cur
    return prev[-1]


def between(a, b):
    sa, sb = signature(a), signature(b)
    d = edit([s[0] for s in sa], [s[0] for s in sb])
    for x, y in zip(sa, sb):
        d += min(1.0, math.hypot(x[1] - y[1], x[2] - y[2]) / 2)
    ma, mb = a.get("measured", {}), b.get("measured", {})
    d += abs(ma.get("actions", 0) - mb.get("actions", 0)) / 4
    d += abs((ma.get("seconds") or 0) - (mb.get("seconds") or 0)) / 10
    return d
