"""The last chapter's beats: the grappling hook, faster and reversing tops, the enlarging laser that
lets the character smash an enemy in its way, and enemies patrolling up and down across its way.
Each beat works on design.py's Builder `b` and is kept only if the game shows it acting."""

import math

SIGN_HALF = 0.45
HOOK_REACH = 10.0
HOOK_TARGET_TEMPLATES = ("sign_", "spintop", "teleporter")
CHAR_R = 0.3
ENEMY_R = 0.27
ENLARGED_R = 0.4   # the enlarged character's circle: scale 0.8 instead of 0.6


def _design():
    import design  # late: design.py runs as the script and imports this module
    return design


# ---------------------------------------------------------------- the grappling hook

def carries_hook(b):
    return any(e["template"] == "hook_item" for e in b.desc["elements"])


HOOK_SIGNS = ("tap", "tap", "fast", "destructible")


def hook(b, heading, gap, kinds=HOOK_SIGNS):
    """Picks up the hook (once per level: a second item would drop it), shoots it at a sign off the
    way and turns on that sign. Returns the new heading, or None when no layout worked."""
    D = _design()
    mark = (len(b.actions), b.last, b.last_id, list(b.desc["elements"]), b.count, set(b.passable))
    since = b.last
    if not carries_hook(b):
        since = hook_item(b, gap)
        if since is None:
            return None
    t = b.trace()["trace"]
    c = b.col()
    shots = list(range(since + 4, min(since + 110, len(t) - 40), 3))
    b.rng.shuffle(shots)
    tries = 0
    for shot in shots:
        if tries >= 6 or t[shot][c] is None:
            break
        px_, py_ = t[shot][c], t[shot][c + 1]
        target = hook_target_point(b, heading, px_, py_, t, shot)
        if target is None:
            continue
        tries += 1
        new = turn_after_pull(b, heading, target, px_, py_)
        e = b.add(D.SIGN_TEMPLATES[b.rng.choice(kinds)], target[0], target[1], {"direction": new})
        n = len(b.actions)
        b.actions.append({"kind": "tap", "frame": shot, "who": b.who})
        w, r = b.window_of(e, SIGN_HALF)
        if w and w[0] > shot and w[1] - w[0] >= 12 and pulled_straight(r["trace"], c, shot, w[0], target):
            mid = (w[0] + w[1]) // 2
            b.actions.append({"kind": "tap", "frame": mid, "who": b.who})
            last, last_id = b.last, b.last_id
            b.last, b.last_id = mid, e["id"]
            if turned(b, new):
                return new
            b.last, b.last_id = last, last_id
        del b.actions[n:]
        b.desc["elements"].remove(e)
        b.count -= 1
    n, b.last, b.last_id, b.desc["elements"], b.count, b.passable = mark
    del b.actions[n:]
    return None


def hook_item(b, gap):
    """The pick-up, on the way soon after the last action, where nothing else lies; its frame."""
    p = b.pick_point(max(12, gap[0] // 2), max(34, gap[1]), elements_dist=1.0)
    if not p:
        return None
    x, y, i, _ = p
    if y < -3.2:
        return None  # the hook works only above y = -3.8; leave it a little way
    e = b.add("hook_item", x, y, prefix="G")
    b.passable.add(e["id"])
    return i


def hook_target_point(b, heading, x, y, t, shot):
    """A point 1.8-3.2 units away, off the way, nearer than every other target the hook could aim at."""
    D = _design()
    room = min([math.hypot(e["at"][0] - x, e["at"][1] - y) for e in b.desc["elements"]
                if e["template"].startswith(HOOK_TARGET_TEMPLATES) and e["template"] != "teleporter_target"] +
               [HOOK_REACH]) - 0.6  # the hook aims at the nearest sign, top or teleporter in sight
    if room < 1.8:
        return None
    for _ in range(12):
        dist = b.rng.uniform(1.8, min(3.2, room))
        tilt = math.radians(b.rng.uniform(40, 70))  # far enough across that spikes can close the way on
        if heading in ("Up", "Free"):
            side = -1 if x > 0.3 or (abs(x) <= 0.3 and b.rng.random() < 0.5) else 1
            ang = math.pi / 2 - side * tilt
        else:
            side = 1 if heading == "Right" else -1
            ang = math.pi / 2 - side * tilt * 0.6
            if abs(x) > 1.0:
                ang = math.pi / 2 + (1 if x > 0 else -1) * tilt * 0.6  # back over the middle
        tx, ty = x + dist * math.cos(ang), y + dist * math.sin(ang)
        if abs(tx - x) < 1.2:
            continue
        if abs(tx) > 1.7 or not b.y_ok(ty) or ty > b.top_y() - 2.6:
            continue
        if not D.clear_of(tx, ty, b.desc["elements"], 1.15) or (b.spare_buttons and D.under_buttons(tx, ty)):
            continue
        if any(math.hypot(row[0] - tx, row[1] - ty) < 1.0 for row in t[:shot] if row[0] is not None):
            continue
        # the free way on would have met it: then the pull is no detour
        if any(math.hypot(row[0] - tx, row[1] - ty) < 0.9 for row in t[shot:] if row[0] is not None):
            continue
        if not segment_clear(b, x, y, tx, ty):
            continue
        return round(tx, 3), round(ty, 3)
    return None


def segment_clear(b, x0, y0, x1, y1, dist=0.8):
    for k in range(1, 20):
        f = k / 20.0
        x, y = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
        for e in b.desc["elements"]:
            if e["template"] != "hook_item" and math.hypot(e["at"][0] - x, e["at"][1] - y) < dist:
                return False
    return True


def turn_after_pull(b, heading, target, x, y):
    """Up after a sideways pull; after a pull up, sometimes across to the other side."""
    tx = target[0]
    if abs(tx) > 0.9 or b.rng.random() < 0.6:
        return "Up"
    return "Right" if tx < 0 else "Left"


def pulled_straight(t, c, shot, arrive, target):
    """The character went along the line to the target between the shot and its arrival."""
    if arrive - shot > 160:
        return False
    row = t[arrive]
    return row[c] is not None and math.hypot(row[c] - target[0], row[c + 1] - target[1]) < SIGN_HALF + CHAR_R + 0.1


def turned(b, new_dir):
    r = b.trace()
    t = r["trace"]
    i = b.last + 8
    if i >= len(t):
        return r["outcome"] == "won"
    a, z = t[max(i - 3, 0)], t[i]
    if a[0] is None or z[0] is None:
        return False
    hx, hy = z[0] - a[0], z[1] - a[1]
    want = {"Right": (1, 0), "Left": (-1, 0), "Up": (0, 1), "Down": (0, -1)}[new_dir]
    return hx * want[0] + hy * want[1] > 0.6 * math.hypot(hx, hy) > 0


def near_top(b, room):
    """The character is already within `room` units of the level's top."""
    t = b.trace()["trace"]
    y = t[min(b.last + 1, len(t) - 1)][b.col() + 1]
    return y is not None and y > b.top_y() - room


# ---------------------------------------------------------------- tops

def top_template(plan, rng):
    tops = plan.get("tops")
    return rng.choice(tops) if tops else plan.get("top", "spintop_slow")


# ---------------------------------------------------------------- the enlarging laser

def add_laser(game, desc, actions, rng):
    """A laser across the level where the character rises, crossed once, and an enemy sitting on the way
    above it: only the enlarged character smashes the enemy, so without the laser the level is lost."""
    D = _design()
    t = game.play(desc, actions, frames=3000)["trace"]
    rows = [(i, r[0], r[1]) for i, r in enumerate(t) if r[0] is not None]
    if not rows:
        return False
    top = -5.0 + 10.0 * desc["screens"]
    cands = [i for i in range(40, len(t) - 60, 3) if D.crosses_upwards(t, i) and -2.6 < t[i][1] < top - 4.0]
    rng.shuffle(cands)
    for i in cands[:20]:
        ly = round(t[i][1] + 0.02, 3)  # between two frames: the line is crossed in one step
        if sum(1 for k in range(1, len(t)) if t[k][1] is not None and t[k - 1][1] is not None and
               (t[k - 1][1] < ly) != (t[k][1] < ly)) != 1:
            continue  # crossed twice the character would shrink again
        if any(abs(e["at"][1] - ly) < 0.7 for e in desc["elements"]):
            continue
        enemy = enemy_on_way(desc, t, i, ly, rng)
        if enemy is None:
            continue
        laser = {"id": "L01", "template": "laser_increase", "at": [0.0, ly]}
        desc["elements"] += [laser, enemy]
        won = game.play(desc, actions, frames=3000)["outcome"] == "won"
        bare = dict(desc, elements=[e for e in desc["elements"] if e is not laser])
        lost_without = game.play(bare, actions, frames=3000)["outcome"] != "won"
        if won and lost_without:
            return True
        desc["elements"].remove(laser)
        desc["elements"].remove(enemy)
    return False


def enemy_on_way(desc, t, i, ly, rng):
    """An enemy bobbing up and down on the way, 25-60 frames above the laser, after the character has grown."""
    D = _design()
    for _ in range(6):
        f = i + rng.randint(25, 60)
        if f + 4 >= len(t) or t[f][0] is None:
            continue
        x, y = t[f][0], t[f][1]
        if abs(x) > 1.8 or y - ly < 0.9 or y > desc["screens"] * 10 - 5 - 2.4 or D.in_barrier_band(desc, y):
            continue
        if not D.clear_of(x, y, desc["elements"], 1.1):
            continue
        n = sum(1 for e in desc["elements"] if e["id"].startswith("N")) + 1
        w = round(rng.uniform(0.2, 0.4), 2)
        return {"id": "N%02d" % n, "template": "enemy_vertical", "at": [round(x, 3), round(y, 3)],
                "fields": {"direction": "Vertical", "moveSpeed": round(rng.uniform(0.6, 1.2), 2), "pos1": w, "pos2": w}}
    return None


# ---------------------------------------------------------------- enemies up and down

def crosses_sideways(t, f):
    a, b = t[f - 4], t[f + 4]
    return None not in (a[0], b[0]) and abs(b[0] - a[0]) > 0.25 and abs(b[1] - a[1]) < 0.05


def add_vertical_enemies(game, desc, actions, rng, count, clearance):
    """Enemies going up and down across a sideways stretch, timed so the character slips past."""
    D = _design()
    t = game.play(desc, actions, frames=3000)["trace"]
    frames = [f for f in range(30, len(t) - 30, 4) if crosses_sideways(t, f)]
    rng.shuffle(frames)
    placed = 0
    for f in frames[:40]:
        if placed >= count:
            break
        e = patrol_up_down(desc, t[f][0], t[f][1], f, rng)
        if e is None:
            continue
        desc["elements"].append(e)
        r = game.play(desc, actions, frames=3000, watch=[e["id"]])
        if r["outcome"] == "won" and D.slips_past(r["trace"], CHAR_R + ENEMY_R + clearance):
            placed += 1
        else:
            desc["elements"].remove(e)
    return placed


def patrol_up_down(desc, x, y, f, rng):
    """A track across (x, y) up and down, at the far end of it at frame f (it first goes down)."""
    D = _design()
    w = round(rng.uniform(0.7, 1.1), 2)
    top = desc["screens"] * 10 - 5
    for side in rng.sample([-1, 1], 2):
        cy = round(y + side * 0.7 * w, 3)
        if cy - w < -3.2 or cy + w > top - 2.2:
            continue
        first = 1 if side < 0 else 3  # quarter periods until it first reaches that end
        k = 0
        while w * (first + 4 * k) * 60.0 / f < 1.2:
            k += 1
        speed = round(w * (first + 4 * k) * 60.0 / f, 3)
        if speed <= 3.5:
            break
    else:
        return None
    if abs(x) > 1.8 or D.in_barrier_band(desc, cy, BAND + w):
        return None
    for e in desc["elements"]:
        if abs(e["at"][0] - x) < 0.75 and cy - w - 0.8 < e["at"][1] < cy + w + 0.8:
            return None
    if D.under_buttons(x, cy + w, 0.3) or D.under_buttons(x, cy - w, 0.3):
        return None
    n = sum(1 for e in desc["elements"] if e["id"].startswith("V")) + 1
    return {"id": "V%02d" % n, "template": "enemy_vertical", "at": [round(x, 3), cy],
            "fields": {"direction": "Vertical", "moveSpeed": speed, "pos1": w, "pos2": w}}


BAND = 0.3
TURNS_PER_SCREEN = 2  # turns each screen above the first adds


def screens_of(n, planned, breather):
    """Tall levels carry the chapter's difficulty: the first level of each element and the breathers stay
    short, the rest climb two screens, three from the second half on."""
    if n in (HOOK_FROM, TOPS_FROM, LASER_FROM, VERTICAL_FROM) or breather:
        return min(planned, 2)
    return 3 if n >= 481 or n % 2 else 2


# ---------------------------------------------------------------- the chapter's plans

HOOK_FROM = 452
TOPS_FROM = 456
LASER_FROM = 461
VERTICAL_FROM = 466
MIXED_FROM = 469
FINALE_FROM = 508


def shape_plan(plan, n, rng, mechanic):
    """Chapter 13: each new element first alone with tap signs (three levels each), then everything
    together; more beats and tighter clearances towards the end, a breather every fifth level."""
    lo = 451
    pos = (n - lo) / 59.0
    breather = (n - lo) % 5 == 4 and n < 510  # the finale is no breather
    beats_n = 4 + int(round(5 * pos)) - (2 if breather else 0)
    if n < TOPS_FROM:
        beats = ["tap", "tap", "hook_alone", "tap"] + (["tap"] if n > HOOK_FROM else [])
        must = ["hook_item"]
    elif n < LASER_FROM:
        beats = ["tap", "spintop", "tap", "spintop"][:3 + (n % 2)]
        plan["tops"] = ["spintop_fast" if n % 2 else "spintop_reverse"]
        must = plan["tops"]
    elif n < VERTICAL_FROM:
        beats = ["tap"] * (3 + (n % 2))
        plan["laser"] = True
        must = ["laser_increase"]
    elif n < MIXED_FROM:
        beats = ["tap"] * 4
        plan["enemies_vertical"] = 1
        must = ["enemy_vertical"]
    else:
        kinds = ["tap", "swipe", "automatic", "swipe_sticky", "rotating", "spintop", "fast", "sticky",
                 "destructible", "teleporter", "hook", "swipe_sticky", "hook"]
        beats = [rng.choice(kinds) for _ in range(beats_n)]
        plan["tops"] = ["spintop_medium", "spintop_medium", "spintop_reverse"]  # a fast top makes every earlier action razor-thin
        extra = (n * 7) % 4  # one of the chapter's hazards in turn, the laser and the enemies up and down in the last
        plan["laser"] = extra == 0 or n >= FINALE_FROM
        plan["enemies_vertical"] = 1 if extra == 1 or FINALE_FROM <= n < 510 else 0  # the finale: the laser, longest way
        plan["enemies"] = 1 if extra == 2 else 0
        if extra == 3 and not breather:
            plan["barrier"] = True
            beats.insert(rng.randint(1, len(beats)), "key")
        must = []
    screens = plan["screens"] = screens_of(n, plan["screens"], breather)
    if screens == 1:
        beats = beats[:5 if "key" not in beats else 6]  # one screen holds no more turns
    if screens > 1 and n >= MIXED_FROM:
        kinds = ["tap", "fast", "sticky", "swipe", "destructible", "hook", "rotating", "swipe_sticky"]
        beats += [rng.choice(kinds) for _ in range(TURNS_PER_SCREEN * (screens - 1))]
    elif screens > 1:
        beats += ["tap"] * (TURNS_PER_SCREEN * (screens - 1))
    plan["beats"] = beats
    plan["must"] = must
    plan["drag"] = plan["drag"] and n % 4 == 0  # a launch from the edge climbs where no spike may go
    plan["clearance"] = 0.5 if breather else round(max(0.18, 0.38 - 0.2 * pos), 2)
    if plan.get("laser"):
        plan["clearance"] = round(plan["clearance"] + ENLARGED_R - CHAR_R, 2)
    plan["hazards"] = 2 if breather else 3 + int(round(2 * pos))
    plan["min_actions"] = 2 if n < MIXED_FROM else 3 + int(round(3 * pos))
    plan["no_shortcuts"] = True
    plan["requires_placed"] = True
    plan["solver_ways"] = 1 if breather else 2  # the solver may win with this many actions fewer, no more
    plan["solver_proof"] = True  # kept only when tools/solve proves it
    plan["far_side"] = True  # sideways turns head for the wider side
    plan["key_on_climb"] = True  # a key waits for a way up
    plan["recover_up"] = True  # a beat that finds no room sideways becomes a turn up
    plan["leap_buttons"] = True  # past the buttons rather than give the beat up
    plan["top_room"] = 3.5  # no new turn this near the top: the last one up needs the room
    plan["closer_backtrack"] = 3  # else the last way up from an earlier beat
    plan["teaches"] = []
    used = {b.replace("_alone", "") for b in beats if b not in ("rest",)}
    req = {mechanic[b] for b in used if b in mechanic}
    if plan.get("laser"):
        req |= {"enlarging_laser", "enemy"}
    if plan.get("enemies_vertical") or plan.get("enemies"):
        req.add("enemy")
    if plan.get("barrier"):
        req.add("key_barrier")
    plan["requires"] = sorted(req) or ["tap_sign"]
    return plan


PLACED_MECHANIC = {"hook_item": "grappling_hook", "laser_increase": "enlarging_laser", "enemy": "enemy",
                   "enemy_vertical": "enemy", "barrier": "key_barrier", "teleporter": "teleporter"}


def requires_of(desc, kind_mechanic, kind_template):
    """The mechanics a level needs, read from what it places (a beat may have become a plain tap)."""
    by_template = {kind_template[k]: m for k, m in kind_mechanic.items() if k in kind_template}
    found = set()
    for e in desc["elements"]:
        templ = e["template"]
        if templ.startswith("spintop"):
            found.add("spintop")
        elif templ in PLACED_MECHANIC:
            found.add(PLACED_MECHANIC[templ])
        elif templ.startswith("sign_") and templ in by_template:
            found.add(by_template[templ])
    return sorted(found) or ["tap_sign"]


# ---------------------------------------------------------------- the solver's shorter ways

def solver_way(game, desc):
    """The fewest-action win tools/solve finds: (number of actions, recorded input), or None."""
    import re
    import subprocess
    game.scene_for(desc)
    path = game.tmp / "levels" / desc["mode"] / ("%03d.json" % desc["number"])
    solve = game.levelgen.parent / "solve"
    r = subprocess.run([str(solve), "--level", str(path), "--content", str(game.scenes.parent), "--noise-runs", "10",
                        "--no-ablation"], capture_output=True, text=True)
    m = re.search(r"(\d+) actions", r.stdout + r.stderr)
    inp = path.with_suffix(".input")
    if not m or not inp.exists():
        return None
    return int(m.group(1)), inp.read_text()


def play_input(game, desc, text, frames=3000):
    return game.play_text(desc, text, frames)


def close_solver_ways(game, desc, actions, clearance, allowance):
    """Spikes on the ways the solver wins with clearly fewer actions than the level's own, away from
    the solution's path, so that the level needs what it places. False when one cannot be closed."""
    D = _design()
    pts = [(row[0], row[1]) for row in game.play(desc, actions, frames=3000)["trace"] if row[0] is not None]
    need = CHAR_R + 0.3 + clearance
    for _ in range(4):
        way = solver_way(game, desc)
        if way is None or way[0] >= len(actions) - allowance:
            return True
        r = play_input(game, desc, way[1])
        if r["outcome"] != "won" or not D.block(desc, (r["trace"], 10), pts, need):
            return False
    return False


def solver_proves(game, desc):
    """tools/solve proves the level as it will ship: the fewest-action win it finds keeps every margin
    and wins under noise."""
    import subprocess
    game.scene_for(desc)
    path = game.tmp / "levels" / desc["mode"] / ("%03d.json" % desc["number"])
    solve = game.levelgen.parent / "solve"
    r = subprocess.run([str(solve), "--level", str(path), "--content", str(game.scenes.parent), "--no-ablation"],
                       capture_output=True, text=True)
    return r.returncode == 0
