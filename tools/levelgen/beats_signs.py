"""Beats of the sign chapters (8 to 10): swipe-moving signs, moving and spinning sticky signs,
plain signs that shuttle on a track, and placeholders that become signs once passed through.

Each beat takes the design Builder `b`, places its element on the character's real path and
appends the actions that use it; it returns the character's heading afterwards, or None when no
layout fits (everything it added is taken back)."""

import math

KINDS = ("swipe_move", "moving", "spinning", "shuttle", "placeholder")

TEMPLATES = {"swipe_move": "sign_swipe_move", "moving": "sign_moving_sticky", "spinning": "sign_spinning_sticky",
             "shuttle": "sign_tap", "placeholder": "sign_inactive"}

SIGN_HALF = 0.45
FIELD_HALF = 1.85      # a sign's centre stays this far from the middle, its picture inside the playfield
LOOP_GUARD = 1.1       # height above a placeholder loop that a spike over its corners needs
VECTORS = {"Right": (1, 0), "Left": (-1, 0), "Up": (0, 1), "Down": (0, -1)}


def _design():
    import design  # the Builder's module; imported late, it imports this one
    return design


# ---------------------------------------------------------------- the plan

def arrive(plan, n, opts, kinds, rng):
    """Mechanics that arrive inside a chapter: the first three levels after an arrival show the new
    sign alone between tap signs; before its arrival a kind is not drawn at all. `more` beats raise
    the chapter's difficulty (not in the breathers), `tall_beats` more fill the second screen of a
    level made tall from `tall_from` on, `tighter` brings the spikes nearer the way (not in the
    breathers); walls stand in every other level from `walls_from` on."""
    import campaign
    lo = campaign.chapter_of(n)[1][0]
    arrivals = opts.get("arrive", [])
    came = [(first, kind) for first, kind in arrivals if first <= n]
    later = {kind for first, kind in arrivals if first > n}
    pool = [k for k in kinds if k not in later] or ["tap"]
    beats = list(plan["beats"])
    if came and n - came[-1][0] < 3:
        new = came[-1][1]
        count = len([x for x in beats if x != "rest"])
        beats = [new if i % 2 == 0 else "tap" for i in range(count)]
        plan["must"] = [TEMPLATES[new]]
    else:
        beats = [x if x == "rest" or x not in later else rng.choice(pool) for x in beats]
        if (n - lo) % 5 != 4 and not plan.get("must"):
            beats += [rng.choice(pool) for _ in range(opts.get("more", 0))]
    plan["close_prefixes"] = True
    if opts.get("tall_from") and n >= opts["tall_from"] and n % 3 and not plan.get("must"):
        plan["screens"] = max(plan["screens"], 2)  # room for the longer rhythms late in the chapter
        if (n - lo) % 5 != 4:
            beats += [rng.choice(pool) for _ in range(opts.get("tall_beats", 0))]  # and the rhythm fills it
        plan["leap_buttons"] = bool(opts.get("tall_beats"))
    if opts.get("tall_beats"):
        plan["solver_ways"] = 0  # spikes on every way the solver wins with fewer actions than the level's
    if opts.get("tighter") and (n - lo) % 5 != 4 and not plan.get("must"):
        # one spike more and all of them nearer the way: a little less room for each action
        plan["clearance"] = round(max(0.2, plan["clearance"] - opts["tighter"]), 2)
        plan["hazards"] += 1
    plan["beats"] = beats
    if opts.get("walls_from") and n >= opts["walls_from"] and n % 2 == 1:
        plan["walls"] = True
    if opts.get("climb"):
        climb(plan, n, opts["climb"], (n - lo) % 5 == 4, rng)
    used = sorted(set(x for x in beats if x != "rest"))
    plan["requires"] = sorted(set(campaign.KIND_MECHANIC[x] for x in used))


def climb(plan, n, shape, breather, rng):
    """Taller levels with longer rhythms: from `from` on, a level that is not the first showing of a
    sign is `screens` screens tall (one more for even levels from `higher`), and every screen above the
    first adds `per_screen` beats of the kinds that ask for actions, but in the breathers. Without the room, the ways
    round the extra signs could not be closed and the solver would leave them out."""
    if plan.get("must") and plan["beats"].count("placeholder") > 2:
        plan["screens"] = max(plan["screens"], 2)  # three loops and their guards do not fit on one screen
    if plan.get("must") or n < shape["from"]:
        return
    # a rest's orb lies where the next turn would go, at the end of a sideways stretch
    beats = [x for x in plan["beats"] if x != "rest"]
    if breather:
        plan["screens"] = max(plan["screens"], 2)  # as few beats, with room to close their ways round
    else:
        screens = shape["screens"] + (1 if n >= shape["higher"] and n % 2 == 0 else 0)
        plan["screens"] = max(plan["screens"], screens)
        beats += [rng.choice(shape["kinds"]) for _ in range(shape["per_screen"] * (screens - 1))]
        plan["clearance"] = round(plan["clearance"] * shape["clearance"], 2)  # spikes nearer the way
    if "spinning" in beats:
        # a spinning sign lets go at an angle, where no sign that needs a straight way fits: one, at the
        # end of the rhythm, and a sign after it leads the way out
        beats = [x for x in beats if x != "spinning"] + ["spinning", "tap"]
    plan["beats"] = beats
    plan["sweep_tracks"] = True  # more signs to a screen: none on the track of a shuttling one
    plan["robust_only"] = True   # a long rhythm won only on the exact frames would not be proven


# ---------------------------------------------------------------- helpers

def _mark(b):
    return (len(b.actions), b.last, b.last_id, len(b.desc["elements"]), b.count)


def _undo(b, mark):
    n, b.last, b.last_id, ne, b.count = mark
    del b.actions[n:]
    del b.desc["elements"][ne:]
    return None


def _heading(b, frame):
    d = _design()
    t = b.trace()["trace"]
    if frame >= len(t) or t[frame][b.col()] is None:
        return None
    return d.heading_of(t, frame, b.col())


def _goes(h, new_dir):
    if h is None:
        return False
    want = VECTORS[new_dir]
    return h[0] * want[0] + h[1] * want[1] > 0.6 * math.hypot(*h) > 0


def _first_window(b, e, after=None):
    d = _design()
    t = b.trace()["trace"]
    w = d.windows(t, e["at"][0], e["at"][1], SIGN_HALF, b.col(), after=b.last + 1 if after is None else after)
    return w[0] if w else None


def _closest(b, e, win):
    t = b.trace()["trace"]
    c = b.col()
    rows = [i for i in range(win[0], min(win[1] + 1, len(t))) if t[i][c] is not None]
    return min(rows, key=lambda i: math.hypot(t[i][c] - e["at"][0], t[i][c + 1] - e["at"][1]))


def _tap(b, frame):
    b.actions.append({"kind": "tap", "frame": frame, "who": b.who})


def _swipe(b, frame, direction):
    b.actions.append({"kind": "swipe", "frame": frame, "dir": direction, "who": b.who})


def _towards_middle(x, rng):
    if abs(x) < 0.4:
        return rng.choice((1, -1))
    return 1 if x < 0 else -1


# ---------------------------------------------------------------- beats

def place(b, kind, heading, gap, rng):
    """Dispatch of design.generate: the heading after the beat, or None."""
    if kind == "swipe_move":
        return swipe_move(b, heading, gap, rng)
    if kind == "moving":
        return moving(b, heading, gap, rng)
    if kind == "spinning":
        return spinning(b, heading, gap, rng)
    if kind == "shuttle":
        return shuttle(b, heading, gap, rng)
    if kind == "placeholder":
        return placeholder(b, heading, gap, rng)
    raise ValueError(kind)


def swipe_move(b, heading, gap, rng):
    """A swipe along the sign's one-sided track carries the character one step aside; it goes on
    the way it went."""
    if heading not in ("Up", "Right", "Left"):
        return None
    mark = _mark(b)
    p = b.pick_point(*gap)
    if not p:
        return None
    x, y = p[0], p[1]
    if heading == "Up":
        side = _towards_middle(x, rng)
        if abs(x + side) + SIGN_HALF > FIELD_HALF + 0.45:
            return _undo(b, mark)
        axis, direction = "Horizontal", "Right" if side > 0 else "Left"
    else:
        axis, direction, side = "Vertical", "Up", 1
        if 1.75 - (x if heading == "Right" else -x) < 1.2:
            return _undo(b, mark)  # no room left on this side for the turn after it
    fields = {"moveDirection": axis, "pos1": 1 if side > 0 else 0, "pos2": 0 if side > 0 else 1}
    e = b.add(TEMPLATES["swipe_move"], x, y, fields)
    w = _first_window(b, e)
    if not w or w[1] - w[0] < 14:
        return _undo(b, mark)
    mid = (w[0] + w[1]) // 2
    before = b.trace()["trace"]
    _swipe(b, mid, direction)
    after = b.trace()["trace"]
    f = mid + 30
    c = b.col()
    if f >= len(after) or after[f][c] is None or f >= len(before) or before[f][c] is None:
        return _undo(b, mark)
    k = 0 if axis == "Horizontal" else 1
    if abs(after[f][c + k] - before[f][c + k]) < 0.8 or not _goes(_heading(b, mid + 24), heading):
        return _undo(b, mark)
    b.last, b.last_id = mid + 16, e["id"]
    return heading


def _pauses(rows, lo, col):
    """Runs of frames from `lo` on in which the watched element stands still."""
    runs, cur = [], None
    for i in range(lo + 1, len(rows)):
        a, z = rows[i - 1], rows[i]
        if a[col] is None or z[col] is None:
            break
        still = math.hypot(z[col] - a[col], z[col + 1] - a[col + 1]) < 1e-4
        if still:
            if cur and cur[1] == i - 1:
                cur[1] = i
            else:
                cur = [i, i]
                runs.append(cur)
    return [r for r in runs if r[1] - r[0] >= 20]


def moving(b, heading, gap, rng):
    """A moving sticky sign: the tap holds the character on it, the sign carries it along its track
    in steps, and a tap in one of the pauses sends it on the sign's way from there."""
    if heading not in ("Up", "Right", "Left"):
        return None
    mark = _mark(b)
    p = b.pick_point(*gap)
    if not p:
        return None
    x, y = p[0], p[1]
    if heading == "Up":
        side = _towards_middle(x, rng)
        length = 2 if abs(x + 2 * side) <= FIELD_HALF - 0.3 and rng.random() < 0.5 else 1
        axis = "Horizontal"
    else:
        side, length, axis = 1, rng.choice((1, 2)), "Vertical"
    fields = {"direction": "Up", "moveDirection": axis,
              "pos1": length if side > 0 else 0, "pos2": 0 if side > 0 else length}
    e = b.add(TEMPLATES["moving"], x, y, fields)
    w = _first_window(b, e)
    if not w or w[1] - w[0] < 14:
        return _undo(b, mark)
    stick = (w[0] + w[1]) // 2
    _tap(b, stick)
    r = b.game.play(b.desc, b.actions, watch=[e["id"]])
    rows = r["trace"]
    col = len(rows[0]) - 2
    stops = [s for s in _pauses(rows, stick + 4, col) if s[0] < stick + 160 and rows[s[0]][col] is not None and
             math.hypot(rows[s[0]][col] - x, rows[s[0]][col + 1] - y) > 0.8]
    if not stops:
        return _undo(b, mark)
    s = rng.choice(stops[:2])
    release = (s[0] + s[1]) // 2
    # the ride does not depend on the arrow: it is chosen for the room left where the ride ends
    at_x = rows[release][b.col()]
    if heading == "Up":
        new_dir = "Up" if rng.random() < 0.45 else ("Right" if at_x < 0 else "Left")
    else:
        new_dir = "Up" if rng.random() < 0.7 or abs(at_x) > 1.0 else heading
    fields["direction"] = new_dir
    _tap(b, release)
    if not _goes(_heading(b, release + 10), new_dir):
        return _undo(b, mark)
    b.last, b.last_id = release, e["id"]
    return new_dir


def spinning(b, heading, gap, rng):
    """A spinning sticky sign: the tap holds the character while the sign turns it in steps of 45
    degrees; a tap in a pause lets it go the way it faces."""
    mark = _mark(b)
    p = b.pick_point(*gap)
    if not p:
        return None
    x, y = p[0], p[1]
    fields = {"isClockwise": rng.random() < 0.5}
    e = b.add(TEMPLATES["spinning"], x, y, fields, rotation=0)
    w = _first_window(b, e)
    if not w or w[1] - w[0] < 14:
        return _undo(b, mark)
    stick = (w[0] + w[1]) // 2
    _tap(b, stick)
    c = b.col()
    def leaves_at(release):
        b.actions.append({"kind": "tap", "frame": release, "who": b.who})
        h = _heading(b, release + 12)
        b.actions.pop()
        if h is None or math.hypot(*h) < 0.05:
            return None
        return math.degrees(math.atan2(h[1], h[0]))

    good = []
    for k in range(8):
        release = stick + 30 + 45 * k  # a step turns for 15 frames, then the sign rests for 30
        ang = leaves_at(release)
        if ang is None or not 30 <= ang <= 150 or abs(ang - 90) < 5:
            continue
        # the same way out a few frames either side: the release sits inside the pause
        if all(a is not None and abs(a - ang) < 3 for a in (leaves_at(release - 8), leaves_at(release + 8))):
            good.append(release)
        if len(good) == 2:
            break
    if not good:
        return _undo(b, mark)
    release = rng.choice(good[:2])
    _tap(b, release)
    t = b.trace()["trace"]
    if release + 12 >= len(t) or t[release + 12][c] is None:
        return _undo(b, mark)
    b.last, b.last_id = release, e["id"]
    return "Free"


def shuttle(b, heading, gap, rng):
    """A tap sign that shuttles along a track across the way: it is under the character only now
    and then, so the timing of everything before it counts."""
    if heading not in ("Up", "Right", "Left"):
        return None
    mark = _mark(b)
    p = b.pick_point(*gap)
    if not p:
        return None
    x, y, i = p[0], p[1], p[2]
    if heading == "Up":
        new_dir = "Right" if (x < -0.4 or (abs(x) <= 0.4 and rng.random() < 0.5)) else "Left"
        axis, room = "Horizontal", FIELD_HALF - abs(x)
    else:
        new_dir, axis, room = "Up", "Vertical", 1.0
    half = math.floor(min(0.8, room) * 100) / 100  # rounded down: the track stays inside
    if half < 0.5:
        return _undo(b, mark)
    # at its start position again every half period (4 * half / speed): there at frame i
    k = max(1, int(round(i / 60.0 * 1.0 / (2 * half))))
    speed = round(2 * half * k * 60.0 / i, 3)
    if not 0.5 <= speed <= 1.6:
        return _undo(b, mark)
    fields = {"direction": new_dir, "moveDirection": axis, "moveSpeed": speed, "pos1": half, "pos2": half}
    e = b.add(TEMPLATES["shuttle"], x, y, fields)
    r = b.game.play(b.desc, b.actions, watch=[e["id"]])
    rows = r["trace"]
    col = len(rows[0]) - 2
    d = _design()
    run, cur = None, None
    for f in range(b.last + 1, len(rows)):
        row = rows[f]
        if row[b.col()] is None or row[col] is None:
            break
        if d.overlaps(row[b.col()], row[b.col() + 1], row[col], row[col + 1], SIGN_HALF):
            cur = [f, f] if cur is None else [cur[0], f]
        elif cur:
            run = cur
            break
    if not run or run[1] - run[0] < 12:
        return _undo(b, mark)
    mid = (run[0] + run[1]) // 2
    _tap(b, mid)
    if not _goes(_heading(b, mid + 8), new_dir):
        return _undo(b, mark)
    b.last, b.last_id = mid, e["id"]
    return new_dir


def placeholder(b, heading, gap, rng):
    """A placeholder beside the way: a used-up sign turns the character across it, three signs bring
    it back down onto it, now a sign, and a tap there sends it back the way it came, past the place of
    the used-up sign. Leaving out any tap of the loop loses (the character runs off or into spikes)."""
    if heading != "Up":
        return None
    mark = _mark(b)
    p = b.pick_point(*gap)
    if not p:
        return None
    x0, y0 = p[0], p[1]
    side = _towards_middle(x0, rng) if abs(x0) < 0.25 else (1 if x0 < 0 else -1)
    w = round(min(1.2, (1.75 - side * x0) / 2), 2)
    h = round(rng.uniform(1.2, 1.6), 2)
    if w < 0.85 or 1.75 + side * x0 < 1.05 or not b.y_ok(y0 + h):
        return None
    if y0 + h + LOOP_GUARD > b.top_y() - 2.0:
        return None  # no room above the loop for the spikes that close the straight ways up out of it
    xp, x1 = x0 + side * w, x0 + 2 * side * w
    away, back = ("Right", "Left") if side > 0 else ("Left", "Right")
    d = _design()
    spots = [(x0, y0), (xp, y0), (x1, y0), (x1, y0 + h), (xp, y0 + h)]
    if not all(d.clear_of(cx, cy, b.desc["elements"], 1.1) for cx, cy in spots):
        return None
    first = b.add("sign_destructible", x0, y0, {"direction": away})
    ph = b.add(TEMPLATES["placeholder"], xp, y0, {"direction": back})
    steps = [(first, away), (b.add("sign_tap", x1, y0, {"direction": "Up"}), "Up"),
             (b.add("sign_tap", x1, y0 + h, {"direction": back}), back),
             (b.add("sign_tap", xp, y0 + h, {"direction": "Down"}), "Down"), (ph, back)]
    for e, new_dir in steps:
        win = _first_window(b, e)
        if not win or win[1] - win[0] < 12:
            return _undo(b, mark)
        mid = _closest(b, e, win)  # at the sign's centre: near the side the window ends in a loss
        _tap(b, mid)
        if not _goes(_heading(b, mid + 8), new_dir):
            return _undo(b, mark)
        b.last, b.last_id = mid, e["id"]
    b.passable.add(first["id"])  # used up: the way back runs through its place
    guard_loop(b, [(x0, y0 + h + 0.6), (x1, y0 + h + LOOP_GUARD)])
    return back


def guard_loop(b, spots):
    """Spikes on the straight ways up out of a loop, where a missed turn would climb free: over the
    first sign, just over the loop's top line, and over the far corner. Kept only if the loop still goes round."""
    d = _design()
    guards = []
    for x, y in spots:
        if abs(x) > 1.95 or y > b.top_y() - 2.0 or d.under_buttons(x, y, 0.3):
            continue
        if not d.clear_of(x, y, b.desc["elements"], 1.0):
            continue  # nearer a sign, clear_tracks would take it away again
        n = max([int(e["id"][1:]) for e in b.desc["elements"] if e["id"].startswith("H")] + [0]) + 1
        guards.append({"id": "H%02d" % n, "template": "obstacle_spikes", "at": [round(x, 3), round(y, 3)]})
        b.desc["elements"].append(guards[-1])
    r = b.game.play(b.desc, b.actions)
    if r["outcome"] == "lost" and r["frames"] <= b.last + 40:
        for g in guards:
            b.desc["elements"].remove(g)


# ---------------------------------------------------------------- hazards

def track_points(e):
    """Points along the track a sign sweeps (its start position alone when it has none)."""
    f = e.get("fields", {})
    x, y = e["at"]
    lo, hi = -f.get("pos2", 0), f.get("pos1", 0)
    moves = e["template"] in ("sign_swipe_move", "sign_moving_sticky") or f.get("moveSpeed", 0) > 0
    if not moves or hi - lo <= 0:
        return [(x, y)]
    steps = max(1, int((hi - lo) / 0.25))
    pts = [lo + (hi - lo) * k / steps for k in range(steps + 1)]
    if f.get("moveDirection") == "Vertical":
        return [(x, y + d) for d in pts]
    return [(x + d, y) for d in pts]


def clear_tracks(desc, dist=1.0):
    """No spike or orb on the way of a moving sign: both are laid out by start positions only."""
    pts = [p for e in desc["elements"] if e["template"].startswith("sign_") for p in track_points(e)]
    desc["elements"] = [e for e in desc["elements"] if not (e["id"][0] in "HO" and any(
        math.hypot(e["at"][0] - px, e["at"][1] - py) < dist for px, py in pts))]


def close_prefixes(game, desc, actions, clearance):
    """Spikes on the way of every play that stops acting early: the first k actions alone must lose.
    False when such a way cannot be closed away from the solution's path."""
    d = _design()
    r = game.play(desc, actions, frames=3000)
    pts = [(row[0], row[1]) for row in r["trace"] if row[0] is not None]
    need = d.CHAR_R + 0.3 + clearance
    for k in range(1, len(actions)):
        for _ in range(6):
            won = game.play(desc, actions[:k], frames=3000)
            if won["outcome"] != "won":
                break
            if not d.block(desc, (won["trace"], actions[k]["frame"]), pts, need):
                return False
        else:
            return False
    return game.play(desc, actions, frames=3000)["outcome"] == "won"


def solver_agrees(game, desc, actions):
    """The solver's fewest-action win needs every action of this solution: no way past an element.
    A quick search (few noise runs, no ablation); the full proof comes later."""
    import re
    import subprocess
    game.scene_for(desc)
    path = game.tmp / "levels" / desc["mode"] / ("%03d.json" % desc["number"])
    solve = game.levelgen.parent / "solve"
    r = subprocess.run([str(solve), "--level", str(path), "--content", str(game.tmp / "content"), "--noise-runs", "20",
                        "--no-ablation"], capture_output=True, text=True)
    m = re.search(r"(\d+) actions", r.stdout)
    return bool(m) and int(m.group(1)) >= len(actions)
