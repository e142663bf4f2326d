"""Beats and finishing touches of chapters 11 and 12: jellies, light orbs, water,
turning obstacles, timed scenery events and ambient lights.

Each beat works on design.Builder `b` along the real character's path and returns
the character's heading after it (or None when nothing could be placed)."""

import math
import random

import campaign
import design

JELLY_HALF = 0.25      # half the thickness of a jelly turned upright (its box is 1.2 x 0.5)
BOUNCE_AT = JELLY_HALF + 0.3  # (the character's circle) the character turns back this far before the jelly's centre
JELLY_REACH = 2.3 - 0.6  # the description checker measures a jelly unturned, 1.2 wide
WATER_EDGE = 0.6       # water reaches this far beyond the turns made in it, so a late swipe still swims
EVENT_TEMPLATES = ["event_right", "event_left", "event_rising", "event_crossing", "event_top"]
EVENT_NAMES = {"event_right": "Event1", "event_left": "Event2", "event_rising": "Event3",
               "event_crossing": "Event4", "event_top": "Event5"}  # sides keep apart by these names


# ---------------------------------------------------------------- the plan

def adjust_plan(plan, n, kinds, opts, rng):
    """Chapters 11 and 12: their own arrivals, more and tighter actions, every action needed."""
    lo, hi = opts["range"]
    pos = (n - lo) / max(1, hi - lo)
    breather = (n - lo) % 5 == 4
    arrivals = opts.get("arrivals", [])
    intro = next((a for a in arrivals if a[1] <= n <= a[2]), None)
    base, rise = opts.get("beats", (5, 3))
    beats_n = base + int(round(rise * pos)) + (rng.random() < 0.5) - (2 if breather else 0)
    if intro:
        kind = intro[0]
        plan["beats"] = [kind if i % 2 == 0 else "tap" for i in range(max(3, beats_n - 1))]
        if kind == "light":  # a light orb is no action: lights between the taps
            plan["beats"] = [b for i in range(max(3, beats_n - 1)) for b in (["tap", "light"] if i % 2 else ["tap"])]
        if kind in ("obstacle", "event"):
            plan["beats"] = ["tap"] * max(3, beats_n)
        plan["must"] = {"jelly": ["jelly"], "light": ["orb_light"], "water": ["water"],
                        "obstacle": ["obstacle_block"], "event": ["event_starter"]}[kind]
        if n == intro[1]:
            plan["teaches"] = [MECHANIC[kind]]
    else:
        plan["beats"] = [rng.choice(kinds) for _ in range(beats_n)]
        if rng.random() < 0.5:
            plan["beats"].insert(rng.randint(0, len(plan["beats"])), "light")
    tall_from = opts.get("tall_from_position", 0.5)
    plan["screens"] = 1 if breather or intro else 2 + (pos > tall_from and rng.random() < 0.5 + 0.5 * (tall_from < 0.5))
    if any(k.startswith("water") for k in plan["beats"]):
        plan["screens"] = max(plan["screens"], 2)  # a pool takes two units of height
    plan["beats"] += [rng.choice(kinds) if not intro else "tap" for _ in range(2 * (plan["screens"] - 1))]
    tight = 0.6 + 0.4 * pos - (0.3 if breather else 0)
    plan["clearance"] = round(0.45 - 0.25 * tight, 2)
    plan["hazards"] = 2 + int(round(2 * tight))
    least, more = opts.get("min_actions", (3, 2))
    plan["min_actions"] = 3 + int(2 * pos) if breather or intro else least + int(more * pos)
    plan["no_shortcuts"] = True
    plan["drag"] = False  # a launch from anywhere across the bottom finds ways round too many actions
    plan["lanes"] = int(round(4 * tight))
    wide, narrower = opts.get("lane_clearance", (0.4, 0.12))
    plan["lane_clearance"] = round(wide - narrower * tight, 2)
    plan["obstacles"] = 0.0 if n < opts.get("obstacles_from", 999) else (1.0 if intro and intro[0] == "obstacle" else 0.4)
    plan["events"] = n >= opts.get("events_from", 999) and (intro is None or intro[0] == "event")
    plan["ambient"] = n >= opts.get("ambient_from", 999)
    used = {b for b in plan["beats"] if b != "rest"}
    plan["requires"] = sorted({MECHANIC.get(b, campaign.KIND_MECHANIC.get(b)) for b in used} |
                              ({"obstacle"} if plan["obstacles"] else set()))
    plan["water_chapter"] = True
    if opts.get("roomy_turns"):
        plan["roomy_turns"] = True
    if opts.get("harder") and not intro:
        harder(plan, opts["harder"], pos, breather, kinds, rng)
    if opts.get("every_action_needed"):
        needs_every_action(plan, breather or intro is not None)
    return plan


def harder(plan, more, pos, breather, kinds, rng):
    """Longer rhythms on taller levels, a lane after every action, and spikes on the ways the solver
    finds round the elements; a layout is kept once the solver proves it at least as hard as
    `proof_floor` (else the hardest proven one). Breathers get a little of it."""
    extra = 1 if breather else more + int(round(2 * pos))
    action_kinds = [k for k in kinds if k not in ("automatic", "light", "jelly", "jelly_fast")]  # a jelly is no action
    plan["beats"] += [rng.choice(action_kinds) for _ in range(extra)]
    if not breather:
        plan["screens"] = max(plan["screens"], 2 + (pos > 0.45))
    if not breather:  # a top flings the character aslant, and on a tall level the way soon runs out of room
        plan["beats"] = ["swipe" if k == "spintop" else k for k in plan["beats"]]
    plan["lanes"] = len(plan["beats"]) if not breather else 2
    plan["lane_clearance"] = round(0.36 - 0.08 * pos, 2) if not breather else 0.36
    plan["min_actions"] = 4 + int(3 * pos) if not breather else 3
    # the solver may win with this many actions fewer, no more (its own count is what is measured)
    plan["solver_ways"] = 1 if breather else max(2, len(plan["beats"]) // 5)
    plan["lanes_checked"] = True
    plan["closer_backtrack"] = 3  # a long rhythm often ends sideways with no room left to turn up
    plan["proof_floor"] = round((6 + 4 * pos) if breather else (9 + 8 * pos), 1)


def hardest_proven(game, got, hardest):
    """(difficulty, layout) of the harder of `hardest` and the layout `got`, as the solver proves
    it: its fewest actions x 25 / its narrowest window. A layout it cannot prove is no candidate."""
    import re
    import subprocess
    desc = got[0]
    game.scene_for(desc)
    path = game.tmp / "levels" / desc["mode"] / ("%03d.json" % desc["number"])
    solve = game.levelgen.parent / "solve"
    r = subprocess.run([str(solve), "--level", str(path), "--content", str(game.tmp / "content"), "--no-ablation"],
                       capture_output=True, text=True)
    m = re.search(r": proven, (\d+) actions, window (\d+)", r.stdout)
    if not m:
        return hardest
    d = int(m.group(1)) * 25.0 / int(m.group(2))
    return (d, got) if hardest is None or d > hardest[0] else hardest


def needs_every_action(plan, easy):
    """The solver's fewest-action win must take every action of the level's own solution (one fewer
    in a breather or a first look at something new), and no play that stops acting early wins:
    otherwise the elements it passes by are only scenery."""
    if plan.get("proof_floor") is None:  # harder() has the solver prove each layout already
        plan["solver_ways"] = 1 if easy else 0
        plan["close_prefixes"] = not easy
    plan["pinch"] = 15 if easy else 11  # frames the tightest action may move by, about


MECHANIC = {"jelly": "jelly", "jelly_fast": "jelly", "light": "light_orb", "water": "water",
            "water_fast": "water", "obstacle": "obstacle", "event": "event", "tap": "tap_sign"}


# ---------------------------------------------------------------- beats

KINDS = ("jelly", "jelly_fast", "water", "water_fast", "light")


def place(b, kind, heading, gap):
    """One beat of these chapters; the heading after it, or None when it found no room."""
    if kind == "light":
        return heading if light_orb(b, b.rng.randint(10, 30)) else None
    if kind.startswith("jelly"):
        return jelly(b, kind, heading, gap)
    return water(b, kind, heading, gap)


def roomy_sign(b, kind, heading, gap):
    """A plain sign of any kind, turning sideways towards the wider side of the place it lands on
    (the way out must hold the next sign), or up from a sideways run. The heading after it, or None."""
    p = b.pick_point(*gap)
    if not p:
        return None
    x = p[0]
    if heading in ("Right", "Left"):
        new = "Up"
    elif heading == "Free" and b.rng.random() < 0.4:
        new = "Up"
    elif abs(x) < 0.3:
        new = b.rng.choice(["Right", "Left"])
    else:
        new = "Left" if x > 0 else "Right"
    at = p[2] - b.last
    return new if b.sign(kind, new, (at, at)) else None


def room_side(x):
    """The way to turn so that both the way out and the way back have room."""
    return 1 if x < 0 else -1


def jelly(b, kind, heading, gap):
    """A jelly across the way: the character bounces back off it. Going up, a tap sign first turns
    it sideways, close enough to the middle that the way back has room for the next sign."""
    if heading not in ("Right", "Left"):
        t = b.trace()["trace"]
        now = t[min(b.last + gap[0], len(t) - 1)]
        if now[0] is None or abs(now[0]) > 0.7:
            return None
        new = "Right" if room_side(now[0]) > 0 else "Left"
        if abs(now[0]) < 0.35 and b.rng.random() < 0.4:
            new = "Left" if new == "Right" else "Right"
        if not b.sign("tap", new, gap):
            return None
        heading = new
    if b.last_id:
        b.passable.add(b.last_id)  # the way back runs over the sign that turned it sideways
    s = 1 if heading == "Right" else -1
    t = b.trace()["trace"]
    i0 = min(b.last + 1, len(t) - 1)
    if t[i0][0] is None:
        return heading
    x0, y0 = t[i0][0], t[i0][1]
    if s * x0 < -0.8 or s * x0 > 0.4:
        return heading
    xb = s * b.rng.uniform(max(0.8, s * x0 + 0.7), 1.15)
    xj = round(xb + s * BOUNCE_AT, 3)
    if abs(xj) > JELLY_REACH or not design.clear_of(xj, y0, b.desc["elements"], 1.0):
        return heading
    if b.spare_buttons and design.under_buttons(xj, y0, 0.6):
        return heading
    templ = "jelly_fast" if kind == "jelly_fast" else "jelly"
    e = b.add(templ, xj, y0, rotation=90)
    t = b.trace()["trace"]
    turn = next((i for i in range(b.last + 2, len(t)) if t[i][0] is not None and t[i - 1][0] is not None
                 and (t[i][0] - t[i - 1][0]) * s < -0.01), None)
    if turn is None or abs(t[turn][1] - y0) > 0.05:
        b.remove(e)
        return heading
    b.last, b.last_id = turn, e["id"]
    return "Left" if s > 0 else "Right"


def light_orb(b, gap):
    """A light orb on the way: taken in passing, its light goes on with the character."""
    e = b.orb(gap)
    if e:
        e["template"] = "orb_light"
        e["id"] = "L" + e["id"][1:]
        b.passable.add(e["id"])  # taken on the way: the way on runs through it
    return e


def water(b, kind, heading, gap):
    """A pool across the way up: the character swims in, a swipe turns it sideways, another one up
    and out again. Going sideways, a tap sign first turns it up. Returns the heading after it."""
    if heading in ("Right", "Left"):
        if not b.sign("tap", "Up", gap):
            return None
        heading, gap = "Up", (36, 66)
        placed = water(b, kind, heading, gap)
        return placed or heading
    p = b.pick_point(*gap)
    if not p:
        return None
    x0, y0, i0, t = p
    if heading == "Free":
        hx, hy = design.heading_of(t, i0)
        if hy < 0.9 * math.hypot(hx, hy):
            return None
    s = room_side(x0) if abs(x0) > 0.35 else b.rng.choice([-1, 1])
    room = 1.6 - s * x0
    if room < 1.1:
        return None
    d1 = b.rng.uniform(0.6, 0.95)          # swum up before the turn
    d2 = b.rng.uniform(1.0, min(2.0, room))  # swum sideways
    d3 = b.rng.uniform(0.6, 0.85)          # swum up to the edge
    x1 = x0 + s * d2
    left, right = min(x0, x1) - WATER_EDGE, max(x0, x1) + WATER_EDGE
    left, right = max(left, -2.25), min(right, 2.25)
    bottom = y0 + design.CHAR_R
    top = bottom + d1 + d3
    if top > b.top_y() - 2.5:
        return None
    cx, cy = round((left + right) / 2, 3), round((bottom + top) / 2, 3)
    for e in b.desc["elements"]:  # nothing else in the pool or on its rim
        if left - 0.8 < e["at"][0] < right + 0.8 and bottom - 0.8 < e["at"][1] < top + 0.8:
            return None
    if b.spare_buttons and (design.under_buttons(left, top, 0.1) or design.under_buttons(right, top, 0.1)):
        return None
    mark = (len(b.actions), b.last, b.last_id)
    templ = "water_fast" if kind == "water_fast" else "water"
    e = b.add(templ, cx, cy, prefix="W")
    e["scale"] = [round(right - left, 3), round(top - bottom, 3)]
    b.passable.add(e["id"])
    t = b.trace()["trace"]
    f1 = next((i for i in range(b.last + 1, len(t)) if t[i][0] is not None and t[i][1] >= y0 + d1), None)
    if f1 is not None:
        b.actions.append({"kind": "swipe", "frame": f1, "dir": "Right" if s > 0 else "Left", "who": b.who})
        t = b.trace()["trace"]
        f2 = next((i for i in range(f1 + 6, len(t)) if t[i][0] is not None and s * (t[i][0] - x1) >= 0), None)
        if f2 is not None and f2 - f1 >= design.MIN_GAP:
            b.actions.append({"kind": "swipe", "frame": f2, "dir": "Up", "who": b.who})
            b.last, b.last_id = f2 + 4, e["id"]
            t = b.trace()["trace"]
            out = next((i for i in range(f2, len(t)) if t[i][0] is not None and t[i][1] > top + design.CHAR_R), None)
            if out is not None and abs(t[out][0] - t[f2 + 6][0]) < 0.1:
                close_straight_way(b, x0, top)
                return "Up"
    del b.actions[mark[0]:]
    b.last, b.last_id = mark[1], mark[2]
    b.passable.discard(e["id"])
    b.remove(e)
    return None


def close_straight_way(b, x, top):
    """Spikes just above the pool where the character would come out had it not turned."""
    y = round(top + 0.7, 3)
    if y > b.top_y() - 2.0 or (b.spare_buttons and design.under_buttons(x, y, 0.3)):
        return
    n = max([int(e["id"][1:]) for e in b.desc["elements"] if e["id"].startswith("H")] + [0]) + 1
    b.desc["elements"].append({"id": "H%02d" % n, "template": "obstacle_spikes", "at": [round(x, 3), y]})


# ---------------------------------------------------------------- finishing touches

def waters(desc):
    out = []
    for e in desc["elements"]:
        if e["template"] in ("water", "water_fast"):
            (x, y), (w, h) = e["at"], e["scale"]
            out.append((x - w / 2, y - h / 2, x + w / 2, y + h / 2))
    return out


def swims_once(trace, desc):
    """The character is in each pool for one stretch only: a later way through it would swim."""
    for left, bottom, right, top in waters(desc):
        r = design.CHAR_R
        inside = [left - r < row[0] < right + r and bottom - r < row[1] < top + r for row in trace if row[0] is not None]
        stretches = sum(1 for i, v in enumerate(inside) if v and (i == 0 or not inside[i - 1]))
        if stretches != 1:
            return False
    return True


def turn_obstacles(game, desc, actions, rng, share, clearance):
    """Some spikes become turning blocks, where the block's larger reach keeps the solution's way
    clear and every easier way still loses."""
    t = game.play(desc, actions, frames=3000)["trace"]
    pts = [(row[0], row[1]) for row in t if row[0] is not None]
    need = design.CHAR_R + 0.45 + clearance  # the block turns: its corners reach 0.42 from its centre
    spikes = [e for e in desc["elements"] if e["template"] == "obstacle_spikes"]
    rng.shuffle(spikes)
    turned = 0
    for e in spikes:
        if rng.random() > share:
            continue
        if any(math.hypot(px - e["at"][0], py - e["at"][1]) < need for px, py in pts):
            continue
        e["template"] = "obstacle_block"
        turned += 1
    return turned


def lanes(game, desc, actions, rng, count, clearance, each_checked=False):
    """Spikes on both sides of the way just after some actions, `clearance` from it: an action
    more than a few frames off turns the character into one of them. With `each_checked`, a spike
    that costs the solution its win is taken away again."""
    t = game.play(desc, actions, frames=3000)["trace"]
    pts = [(row[0], row[1]) for row in t if row[0] is not None]
    need = design.CHAR_R + 0.3 + clearance
    top = -5.0 + 10.0 * desc["screens"]
    acts = [a for a in actions if a["kind"] != "launch"]
    rng.shuffle(acts)
    squeezed = 0
    for a in acts:
        if squeezed >= count:
            break
        placed = 0
        for side in (-1, 1):
            f = a["frame"] + rng.randint(14, 28)
            if f + 4 >= len(t) or t[f][0] is None:
                continue
            hx, hy = design.heading_of(t, f + 3)
            length = math.hypot(hx, hy)
            if length < 0.05:
                continue
            x, y = t[f][0] - side * hy / length * need, t[f][1] + side * hx / length * need
            if abs(x) > 1.95 or y < -2.8 or y > top - 2.0 or design.under_buttons(x, y, 0.3):
                continue
            if not design.clear_of(x, y, desc["elements"], 0.95):
                continue
            if any(math.hypot(px - x, py - y) < need - 0.01 for px, py in pts):
                continue
            n = max([int(e["id"][1:]) for e in desc["elements"] if e["id"].startswith("H")] + [0]) + 1
            desc["elements"].append({"id": "H%02d" % n, "template": "obstacle_spikes",
                                     "at": [round(x, 3), round(y, 3)]})
            if each_checked and game.play(desc, actions, frames=3000)["outcome"] != "won":
                desc["elements"].pop()
                continue
            placed += 1
        squeezed += placed > 0
    return squeezed


def ambient_lights(game, desc, actions, rng, count):
    """Soft drifting lights beside the way (never on it: they are only light)."""
    t = game.play(desc, actions, frames=3000)["trace"]
    rows = [row for row in t[30::9] if row[0] is not None]
    rng.shuffle(rows)
    placed = 0
    for row in rows:
        if placed >= count:
            break
        x = row[0] + rng.choice([-1, 1]) * rng.uniform(0.8, 1.2)
        y = row[1] + rng.uniform(-0.3, 0.3)
        if abs(x) > 1.9 or y < -3.0 or y > desc["screens"] * 10 - 7.2:
            continue
        if not design.clear_of(x, y, desc["elements"], 0.8) or any(
                math.hypot(r[0] - x, r[1] - y) < 0.7 for r in t if r[0] is not None):
            continue
        n = sum(1 for e in desc["elements"] if e["template"] == "light_ambient") + 1
        desc["elements"].append({"id": "A%02d" % n, "template": "light_ambient", "at": [round(x, 3), round(y, 3)]})
        placed += 1
    return placed


def add_events(desc, rng):
    """Scenery that drifts in from the edges every few seconds: two or three of the five kinds and
    the starter that picks one of them every 3 s."""
    kinds = rng.sample(EVENT_TEMPLATES, rng.choice([2, 3]))
    at = {"event_right": [2.8, 0.0], "event_left": [-2.8, 0.0], "event_rising": [0.0, -4.48],
          "event_crossing": [-2.71, 1.0], "event_top": [2.365, 4.22]}
    names = []
    for k in sorted(kinds):
        desc["elements"].append({"id": EVENT_NAMES[k], "template": k, "at": at[k]})
        names.append(EVENT_NAMES[k])
    desc["elements"].append({"id": "Events", "template": "event_starter", "at": [0.0, 0.0],
                             "fields": {"events": names}})


def placed_requires(desc):
    """The mechanics the level needs, read from what it places."""
    by_template = {campaign.KIND_TEMPLATE[k]: m for k, m in campaign.KIND_MECHANIC.items() if k in campaign.KIND_TEMPLATE}
    by_template.update({"spintop_medium": "spintop", "obstacle_block": "obstacle"})
    by_template.pop("orb", None)  # a plain orb is no key here
    found = {by_template[e["template"]] for e in desc["elements"] if e["template"] in by_template}
    return sorted(found)


def finishing_touches(game, desc, actions, plan, rng):
    """After the hazards: turning blocks, lights and events. False when the level no longer works."""
    t = game.play(desc, actions, frames=3000)["trace"]
    if not swims_once(t, desc):
        return False
    if plan.get("lanes"):
        before = list(desc["elements"])
        lanes(game, desc, actions, rng, plan["lanes"], plan["lane_clearance"], plan.get("lanes_checked", False))
        if game.play(desc, actions, frames=3000)["outcome"] != "won":
            if not plan.get("pinch"):
                return False
            desc["elements"] = before  # the tightest action is narrowed at the end instead
    if plan.get("obstacles"):
        before = [dict(e) for e in desc["elements"]]
        if turn_obstacles(game, desc, actions, rng, plan["obstacles"], plan["clearance"]):
            if (game.play(desc, actions, frames=3000)["outcome"] != "won" or
                    design.easier_way(game, desc, actions, True) is not None):
                desc["elements"] = before
        if "obstacle_block" in plan.get("must", []) and not any(
                e["template"] == "obstacle_block" for e in desc["elements"]):
            return False
    if plan.get("ambient"):
        ambient_lights(game, desc, actions, rng, rng.choice([1, 2]))
    if plan.get("events"):
        add_events(desc, rng)
    desc["requires"] = placed_requires(desc)
    return game.play(desc, actions, frames=3000)["outcome"] == "won"


# ---------------------------------------------------------------- the tightest action

def wins_moved(game, desc, actions, i, d):
    if actions[i]["frame"] + d < 1:
        return False
    moved = [dict(a, frame=a["frame"] + (d if j == i else 0)) for j, a in enumerate(actions)]
    return game.play(desc, moved, frames=3000)["outcome"] == "won"


def window_of_action(game, desc, actions, i, reach=12):
    """Frames action i may move by, alone, and still win (the solver's measure, up to +-reach)."""
    early = next((k - 1 for k in range(1, reach + 1) if not wins_moved(game, desc, actions, i, -k)), reach)
    late = next((k - 1 for k in range(1, reach + 1) if not wins_moved(game, desc, actions, i, k)), reach)
    return early + late + 1


def lane_pair(desc, t, frame, clearance, rng):
    """Spikes on both sides of the way (trace t) a little after `frame`, `clearance` from it, each
    side where it first finds room or a hazard already stands; the added elements, or [] when a
    side has neither."""
    pts = [(row[0], row[1]) for row in t if row[0] is not None]
    need = design.CHAR_R + 0.3 + clearance
    top = -5.0 + 10.0 * desc["screens"]
    added = []
    n = max([int(e["id"][1:]) for e in desc["elements"] if e["id"].startswith("H")] + [0]) + 1
    first = frame + rng.randint(12, 18)
    for side in (-1, 1):
        for f in range(first, first + 36, 3):
            spot = beside(t, f, side, need)
            if spot is None:
                continue
            x, y = spot
            if hazard_near(x, y, desc["elements"]):
                break
            if abs(x) > 1.95 or y < -2.8 or y > top - 2.0 or design.under_buttons(x, y, 0.3):
                continue
            if not room_for_spikes(x, y, desc["elements"] + added):
                continue
            if any(math.hypot(px - x, py - y) < need - 0.01 for px, py in pts):
                continue
            added.append({"id": "H%02d" % (n + len(added)), "template": "obstacle_spikes",
                          "at": [round(x, 3), round(y, 3)]})
            break
        else:
            return []
    return added


def hazard_near(x, y, elements, dist=0.5):
    return any(e["template"] in ("obstacle_spikes", "obstacle_block") and
               math.hypot(e["at"][0] - x, e["at"][1] - y) < dist for e in elements)


def room_for_spikes(x, y, elements):
    """Spikes may stand beside other spikes; the rest keeps its distance. Scenery events are
    placed off the playfield and pass over everything."""
    for e in elements:
        if e["template"].startswith("event_"):
            continue
        apart = 0.65 if e["template"] == "obstacle_spikes" else 0.8
        if math.hypot(e["at"][0] - x, e["at"][1] - y) < apart:
            return False
    return True


def beside(t, f, side, dist):
    """The point `dist` to one side of the way at frame f, or None where the way is not moving."""
    if f + 4 >= len(t) or t[f][0] is None or t[f + 3][0] is None:
        return None
    hx, hy = design.heading_of(t, f + 3)
    length = math.hypot(hx, hy)
    if length < 0.05:
        return None
    return t[f][0] - side * hy / length * dist, t[f][1] + side * hx / length * dist


def pinch(game, desc, actions, rng, aim, least=9):
    """Narrow the level's tightest action to about `aim` frames with a pair of spikes beside its way,
    never below `least` for any action. The level is left as it was when no pair does it."""
    acts = [i for i, a in enumerate(actions) if a["kind"] != "launch"]

    def noisy(draw):
        moved = [dict(a, frame=max(1, a["frame"] + d)) for a, d in zip(actions, draw)]
        return game.play(desc, moved, frames=3000)["outcome"] == "won"
    return narrow(desc, acts, lambda: game.play(desc, actions, frames=3000),
                  lambda i: window_of_action(game, desc, actions, i), lambda i: actions[i]["frame"],
                  lambda: keeps_noise(noisy, len(actions), desc["number"]), rng, aim, least) is not None


def keeps_noise(wins_with, count, seed, runs=60, need=0.92):
    """Wins with every action off by a normal draw of 2 frames, like a player's finger, often enough."""
    draw = random.Random(seed)
    won = 0
    for run in range(runs):
        won += wins_with([int(round(draw.gauss(0, 2))) for _ in range(count)])
        if won + (runs - run - 1) < need * runs:
            return False
    return True


def narrow(desc, movable, play, window, frame_of, noise_ok, rng, aim, least):
    """pinch() for any way of playing: `play()` the solution, `window(i)` of its action i,
    `noise_ok()` when it still wins under a finger's noise. The action narrowed, or None; where
    none reaches `aim` the narrowest pair that keeps the noise figure stays."""
    if not movable:
        return None
    before = min(window(i) for i in movable)
    if before <= aim:
        return None
    order = list(movable)
    rng.shuffle(order)
    t = play()["trace"]
    best = None  # (window, action, pair)
    for i in order[:5]:
        for clearance in (0.45, 0.4, 0.35, 0.31, 0.28, 0.25, 0.22):
            pair = lane_pair(desc, t, frame_of(i), clearance, rng)
            if not pair:
                continue
            desc["elements"] += pair
            w = window(i) if play()["outcome"] == "won" else 0
            fine = least <= w < before and all(window(j) >= least for j in movable if j != i) and noise_ok()
            del desc["elements"][-len(pair):]
            if not fine:
                if w and w < before:
                    break  # narrower spikes only narrow it further
                continue
            if best is None or w < best[0]:
                best = (w, i, pair)
            if w <= aim:
                break
        if best and best[0] <= aim:
            break
    if best is None or best[0] > before - 2:
        return None
    desc["elements"] += best[2]
    return best[1]
