"""The campaign's outline: chapters, the order in which mechanics arrive, the
difficulty curve, and the hand-written levels (the first ten and the tutorials)."""

import beats_hook  # the last chapter's plans


def sign(i, x, y, d, templ="sign_tap"):
    e = {"id": i, "template": templ, "at": [x, y]}
    if d:
        e["fields"] = {"direction": d}
    return e


def spikes(i, x, y):
    return {"id": i, "template": "obstacle_spikes", "at": [x, y]}


def orb(i, x, y):
    return {"id": i, "template": "orb", "at": [x, y]}


def top(i, x, y, templ="spintop_slow"):
    return {"id": i, "template": templ, "at": [x, y]}


BASICS = ["start_drag", "orb"]

HAND = [
    # 1: the drag; the way straight up is closed, the orb shows the way round
    {"number": 1, "chapter": 1, "start": [-2.0, 2.0], "launch_x": 1.2, "teaches": ["start_drag", "orb"],
     "requires": ["start_drag"],
     "elements": [spikes("H01", 0.0, -0.2), spikes("H02", -0.7, -0.2), orb("O01", 1.2, -0.2), orb("O02", 1.2, 1.4)]},
    # 2: tap signs, one turn away from the spikes and one back up
    {"number": 2, "chapter": 1, "start": [0.0, 0.0], "teaches": ["tap_sign"], "requires": ["tap_sign"],
     "elements": [sign("E01", 0.0, -0.3, "Right"), sign("E02", 1.5, -0.3, "Up"), spikes("H01", 0.0, 1.9)],
     "steps": [{"on": "E01", "do": "tap"}, {"on": "E02", "do": "tap"}]},
    # 3: the spinning top holds the character until the tap lets it go
    {"number": 3, "chapter": 1, "start": [0.0, 0.0], "teaches": ["spintop"], "requires": ["spintop"],
     "elements": [top("E01", 0.0, -0.2)],
     "steps": [{"on": "E01", "do": "release", "angle": 80}]},
    {"number": 4, "chapter": 1, "start": [0.0, 0.0], "teaches": [], "requires": ["tap_sign"],
     "elements": [sign("E01", 0.0, -1.2, "Left"), sign("E02", -1.5, -1.2, "Up"), spikes("H01", 0.0, 1.0),
                  orb("O01", -1.5, 1.0)],
     "steps": [{"on": "E01", "do": "tap"}, {"on": "E02", "do": "tap"}]},
    {"number": 5, "chapter": 1, "start": [0.0, 0.0], "teaches": [], "requires": ["tap_sign"],
     "elements": [sign("E01", 0.0, -2.5, "Right"), sign("E02", 1.5, -2.5, "Up"), sign("E03", 1.5, 0.5, "Left"),
                  sign("E04", -1.0, 0.5, "Up"), orb("O01", 0.25, 0.5), spikes("H01", 1.5, 2.2),
                  spikes("H02", 0.0, 1.9)],  # else the launch alone climbs straight through
     "steps": [{"on": "E01", "do": "tap"}, {"on": "E02", "do": "tap"}, {"on": "E03", "do": "tap"},
               {"on": "E04", "do": "tap"}]},
    {"number": 6, "chapter": 1, "start": [-0.8, -0.8], "teaches": [], "requires": ["spintop"],
     "elements": [top("E01", -0.8, -1.0), spikes("H01", -1.2, 1.6), sign("E02", 0.4, 2.2, "Up")],
     "steps": [{"on": "E01", "do": "release", "angle": 70}, {"on": "E02", "do": "tap"}]},
    {"number": 7, "chapter": 1, "start": [-1.2, -1.2], "teaches": [], "requires": ["tap_sign"],
     "elements": [sign("E01", -1.2, -2.0, "Right"), sign("E02", 1.2, -2.0, "Up"), sign("E03", 1.2, 1.2, "Left"),
                  sign("E04", -1.2, 1.2, "Up"), spikes("H01", -1.2, -0.4), spikes("H02", 1.2, 2.7),
                  orb("O01", 0.0, -2.0)],
     "steps": [{"on": "E01", "do": "tap"}, {"on": "E02", "do": "tap"}, {"on": "E03", "do": "tap"},
               {"on": "E04", "do": "tap"}]},
    # 8: the top straight above the start, so the launch moves only the moment it is met; a tap sign
    # before a top would move where it is met, and with it the whole way out
    {"number": 8, "chapter": 1, "start": [0.0, 0.0], "teaches": [], "requires": ["tap_sign", "spintop"],
     "elements": [top("E01", 0.0, -1.8), sign("E02", -1.5, 0.4, "Up"), spikes("H01", 0.0, 0.2)],
     "steps": [{"on": "E01", "do": "release", "angle": 130}, {"on": "E02", "do": "tap"}]},
    {"number": 9, "chapter": 1, "start": [0.0, 0.0], "teaches": [], "requires": ["tap_sign"],
     "elements": [sign("E01", 0.0, -2.6, "Left"), sign("E02", -1.6, -2.6, "Up"), sign("E03", -1.6, -0.4, "Right"),
                  sign("E04", 1.4, -0.4, "Up"), sign("E05", 1.4, 1.8, "Left"), sign("E06", 0.0, 1.8, "Up"),
                  spikes("H01", -1.6, 0.9), spikes("H02", 1.4, 3.1), spikes("H03", 0.0, -1.2)],
     "steps": [{"on": e, "do": "tap"} for e in ("E01", "E02", "E03", "E04", "E05", "E06")]},
    {"number": 10, "chapter": 1, "start": [-1.0, -1.0], "teaches": [], "requires": ["tap_sign", "spintop"],
     "elements": [top("E01", -1.0, -2.0), sign("E02", 1.0, 0.0, "Up"), spikes("H01", -1.0, 0.2)],
     "steps": [{"on": "E01", "do": "release", "angle": 45}, {"on": "E02", "do": "tap"}]},
    # the tutorials of the later mechanics; a tutorial's elements stay clear of its text
    # (y -2.5 to -0.85), which covers the level until the launch
    {"number": 251, "chapter": 8, "start": [0.0, 0.0], "teaches": ["swipe_sign"], "requires": ["swipe_sign"],
     "elements": [sign("E01", 0.0, -0.3, None, "sign_swipe"), sign("E02", 1.5, -0.3, None, "sign_swipe"),
                  spikes("H01", 0.0, 1.9)],
     "steps": [{"on": "E01", "do": "swipe", "dir": "Right"}, {"on": "E02", "do": "swipe", "dir": "Up"}]},
    {"number": 252, "chapter": 8, "start": [0.0, 0.0], "teaches": ["swipe_move_sign"], "requires": ["swipe_move_sign"],
     "elements": [{"id": "E01", "template": "sign_swipe_move", "at": [0.0, -0.3]}, spikes("H01", 0.0, 1.9)],
     "steps": [{"on": "E01", "do": "swipe", "dir": "Right"}]},
    {"number": 301, "chapter": 10, "start": [0.0, 0.0], "teaches": ["automatic_sign"], "requires": ["automatic_sign"],
     "elements": [sign("E01", 0.0, -0.3, "Right", "sign_automatic"), sign("E02", 1.5, -0.3, "Up", "sign_automatic"),
                  spikes("H01", 0.0, 1.9)],
     "steps": [{"on": "E01", "do": "wait"}, {"on": "E02", "do": "wait"}]},
    {"number": 302, "chapter": 10, "start": [0.0, 0.0], "teaches": ["swipe_sticky_sign"],
     "requires": ["swipe_sticky_sign"],
     "elements": [sign("E01", 0.0, -0.3, None, "sign_swipe_sticky"), sign("E02", -1.5, -0.3, None, "sign_swipe_sticky"),
                  spikes("H01", 0.0, 1.9)],
     "steps": [{"on": "E01", "do": "stick"}, {"on": "E01", "do": "swipe_after", "dir": "Left", "rest": 30},
               {"on": "E02", "do": "stick"}, {"on": "E02", "do": "swipe_after", "dir": "Up", "rest": 30}]},
    {"number": 401, "chapter": 12, "start": [0.0, 0.0], "teaches": ["water"], "requires": ["water"],
     "elements": [{"id": "E01", "template": "water", "at": [0.0, 0.7], "scale": [4.4, 3.0]},
                  spikes("H01", 0.0, 3.3)],
     "steps": [{"on": "E01", "do": "swipe_in", "dir": "Right", "at_y": 0.3},
               {"on": "E01", "do": "swipe_in", "dir": "Up", "at_x": 1.4}]},
    {"number": 451, "chapter": 13, "start": [0.0, 0.0], "teaches": ["grappling_hook"], "requires": ["grappling_hook"],
     "elements": [{"id": "E01", "template": "hook_item", "at": [0.0, -3.1]}, sign("E02", 1.5, 1.5, "Up"),
                  spikes("H01", 0.0, 0.4)],
     "steps": [{"on": "E01", "do": "tap_after", "rest": 48}, {"on": "E02", "do": "tap"}]},
]

TUTORIALS = {1, 2, 3, 251, 252, 301, 302, 401, 451}

# Chapters: (first level, last level, what arrives, the beat kinds drawn from, extra options)
CHAPTERS = [
    (1, 30, "tap signs and spinning tops", ["tap", "tap", "spintop"], {}),
    (31, 60, "sticky signs", ["tap", "sticky", "spintop"], {"new": "sticky"}),
    (61, 90, "fast and destructible signs", ["tap", "fast", "destructible", "sticky", "spintop"], {"new": "fast"}),
    (91, 120, "rotating signs", ["tap", "rotating", "fast", "spintop"], {"new": "rotating"}),
    (121, 160, "tall levels: the camera travels", ["tap", "sticky", "destructible", "spintop", "rotating"],
     {"tall": True}),
    (161, 200, "teleporters, faster tops", ["tap", "teleporter", "fast", "spintop", "sticky", "teleporter"],
     {"top": "spintop_medium", "new": "teleporter", "no_shortcuts": True}),
    (201, 250, "keys and barriers", ["tap", "fast", "destructible", "sticky", "rotating", "spintop", "teleporter",
                                     "key"], {"tall": True, "new": "key", "barrier": True, "no_shortcuts": True, "enemies_from": 226}),
    (251, 275, "swipe and swipe-moving signs, moving signs", ["swipe", "swipe_move", "tap", "moving"],
     {"arrive": [(253, "swipe_move"), (263, "moving")], "more": 2, "tall_from": 256, "tall_beats": 3,
      "tighter": 0.15, "no_shortcuts": True}),
    (276, 300, "spinning signs, signs on a track", ["swipe_move", "moving", "spinning", "tap", "sticky", "fast",
                                                   "shuttle", "swipe"],
     {"arrive": [(276, "spinning"), (286, "shuttle")], "more": 2, "tall_from": 279, "tall_beats": 3,
      "tighter": 0.1, "no_shortcuts": True}),
    (301, 350, "automatic signs, placeholders, walls", ["automatic", "tap", "placeholder", "moving", "spinning",
                                                        "swipe_move", "shuttle", "swipe"],
     {"new": "automatic", "arrive": [(304, "placeholder")], "walls_from": 307, "tall_from": 318, "more": 2,
      "no_shortcuts": True, "climb": {"from": 307, "screens": 2, "higher": 336, "per_screen": 3, "clearance": 0.7,
                                      "kinds": ["placeholder", "placeholder", "moving", "spinning", "tap",
                                                "swipe", "shuttle", "swipe_move"]}}),
    (351, 400, "jellies and light orbs", ["swipe_sticky", "jelly", "automatic", "swipe", "tap", "jelly_fast", "spintop"],
     {"water": True, "range": (351, 400), "arrivals": [("jelly", 351, 353), ("light", 354, 356)], "ambient_from": 354,
      "harder": 3}),
    (401, 450, "water, turning obstacles, events", ["tap", "water", "swipe", "jelly", "water_fast", "automatic",
                                                     "swipe_sticky", "rotating", "spintop", "fast"],
     {"water": True, "range": (401, 450), "arrivals": [("water", 402, 404), ("obstacle", 405, 407), ("event", 408, 410)],
      "ambient_from": 401, "obstacles_from": 405, "events_from": 408, "beats": (7, 4), "min_actions": (4, 2),
      "tall_from_position": 0.25, "lane_clearance": (0.38, 0.16),
      "every_action_needed": True, "roomy_turns": True,
      "harder": 3}),
    (451, 510, "the last chapter", ["tap", "swipe", "automatic", "swipe_sticky", "rotating", "spintop", "fast",
                                    "sticky", "destructible"], {"tall": True, "top": "spintop_medium",
                                                                "shape": beats_hook.shape_plan}),
]

KIND_MECHANIC = {"tap": "tap_sign", "fast": "fast_sign", "destructible": "destructible_sign", "sticky": "sticky_sign",
                 "rotating": "rotating_sign", "spintop": "spintop", "swipe": "swipe_sign",
                 "automatic": "automatic_sign", "swipe_sticky": "swipe_sticky_sign", "teleporter": "teleporter", "key": "key_barrier"}
KIND_TEMPLATE = {"tap": "sign_tap", "fast": "sign_fast", "destructible": "sign_destructible", "sticky": "sign_sticky",
                 "rotating": "sign_rotating", "spintop": "spintop_slow", "swipe": "sign_swipe",
                 "automatic": "sign_automatic", "swipe_sticky": "sign_swipe_sticky", "teleporter": "teleporter", "key": "orb"}

KIND_MECHANIC["jelly"] = "jelly"
KIND_MECHANIC["jelly_fast"] = "jelly"
KIND_MECHANIC["water"] = "water"
KIND_MECHANIC["water_fast"] = "water"
KIND_MECHANIC["light"] = "light_orb"
KIND_TEMPLATE["jelly"] = "jelly"
KIND_TEMPLATE["jelly_fast"] = "jelly_fast"
KIND_TEMPLATE["water"] = "water"
KIND_TEMPLATE["water_fast"] = "water_fast"
KIND_TEMPLATE["light"] = "orb_light"
KIND_MECHANIC["swipe_move"] = "swipe_move_sign"
KIND_MECHANIC["moving"] = "moving_sign"
KIND_MECHANIC["spinning"] = "spinning_sign"
KIND_MECHANIC["shuttle"] = "moving_sign"
KIND_MECHANIC["placeholder"] = "placeholder_sign"
KIND_TEMPLATE["swipe_move"] = "sign_swipe_move"
KIND_TEMPLATE["moving"] = "sign_moving_sticky"
KIND_TEMPLATE["spinning"] = "sign_spinning_sticky"
KIND_TEMPLATE["placeholder"] = "sign_inactive"


KIND_MECHANIC["hook"] = "grappling_hook"
KIND_TEMPLATE["hook"] = "hook_item"


def chapter_of(n):
    for i, c in enumerate(CHAPTERS):
        if c[0] <= n <= c[1]:
            return i + 1, c
    raise ValueError(n)


def difficulty(n):
    """A sawtooth: rising inside each chapter with a breather every fifth level, and rising overall."""
    idx, c = chapter_of(n)
    pos = (n - c[0]) / max(1, c[1] - c[0])
    d = 0.15 + 0.55 * (n / 510.0) + 0.35 * pos
    if (n - c[0]) % 5 == 4:
        d -= 0.2
    return max(0.05, min(1.0, d))


def sp_plan(n, variant=0):
    idx, (lo, hi, _title, kinds, opts) = chapter_of(n)
    d = difficulty(n)
    beats_n = 2 + int(round(d * 5))
    seed = n * 7919 + variant * 104723
    import random
    rng = random.Random(seed)
    beats = []
    new = opts.get("new")
    first_new = new and n - lo < 3  # a new element first alone, in easy levels
    if first_new and new == "key":
        beats_n += beats_n // 2  # a key beat is no action: as many turns as in a level without keys
    for i in range(beats_n):
        if first_new:
            k = new if (i % 2 == 0) != (new == "key") else "tap"  # a key lies past a turn, not at the start
        else:
            k = rng.choice(kinds)
        beats.append(k)
        if rng.random() < 0.35 - 0.25 * d:
            beats.append("rest")
    screens = 1
    if opts.get("tall") and n % 3 != 0:
        screens = 2 + (n % 2 if d > 0.6 else 0)
        beats += [rng.choice(kinds) for _ in range(2 * (screens - 1))]
    gap_lo = int(60 - 30 * d)
    gap_hi = gap_lo + 40
    if opts.get("barrier") and "key" not in beats[1:]:
        beats.insert(rng.randint(1, len(beats)), "key")  # the barrier opens only for a taken key
    used = sorted(set(b for b in beats if b != "rest"))
    plan = {"mode": "sp", "number": n, "chapter": idx, "screens": screens, "beats": beats,
            "gap": (max(MIN_GAP_FRAMES, gap_lo), gap_hi), "hazards": 1 + int(round(d * 3)),
            "clearance": round(0.7 - 0.45 * d, 2), "drag": rng.random() < 0.3, "seed": seed,
            "teaches": [KIND_MECHANIC[new]] if new and n == lo else [],
            "requires": ["tap_sign"] if not used else sorted(set(KIND_MECHANIC[b] for b in used)),
            "top": opts.get("top", "spintop_slow"), "min_actions": 2 + int(d * 3)}
    if first_new:
        plan["must"] = [KIND_TEMPLATE[new]]
    plan["barrier"] = opts.get("barrier", False)
    add_enemies(plan, n, d, opts.get("enemies_from"))
    plan["no_shortcuts"] = opts.get("no_shortcuts", False)  # every action needed, no straight launch wins
    if opts.get("water"):
        import beats_water  # chapters 11 and 12 make their own rhythm
        plan = beats_water.adjust_plan(plan, n, kinds, opts, rng)
    if opts.get("arrive") or opts.get("more"):
        import beats_signs
        beats_signs.arrive(plan, n, opts, kinds, rng)
    if opts.get("shape"):
        plan = opts["shape"](plan, n, rng, KIND_MECHANIC)
    return plan


MIN_GAP_FRAMES = 24


def add_enemies(plan, n, d, first):
    """Patrolling enemies from level `first` on: the first three show one enemy on a plain way of taps."""
    if not first or n < first:
        return
    if n - first < 3:
        plan["beats"] = [b if b in ("tap", "key", "rest") else "tap" for b in plan["beats"]]
        plan["enemies"] = 1
    else:
        plan["enemies"] = 1 + (d > 0.6) + (d > 0.85)
    if n == first:
        plan["teaches"] = ["enemy"]
    plan["requires"] = sorted({KIND_MECHANIC[b] for b in plan["beats"] if b != "rest"} | {"enemy"})


def coop_plan(n, variant=0):
    d = 0.2 + 0.7 * n / 40.0 - (0.15 if n % 5 == 0 else 0)
    import random
    rng = random.Random(n * 104729 + variant * 7)
    kinds = ["tap", "tap", "fast", "sticky"] + (["swipe", "automatic"] if n > 20 else [])
    k = 2 + int(d * 3)
    return {"mode": "coop", "number": n, "chapter": 20 + (n - 1) // 10, "beats": [rng.choice(kinds) for _ in range(k)],
            "beats2": [rng.choice(kinds) for _ in range(k)], "gap": (20, 40), "hazards": 2 + int(d * 2),
            "clearance": 0.5, "seed": 5000 + n + 1000 * variant,
            "teaches": ["coop"] if n == 1 else ["key_barrier"] if n == 3 else [],
            "requires": ["coop", "tap_sign"] + (["key_barrier"] if coop_links(n) else []),
            "links": coop_links(n), "no_shortcuts": True}


def coop_links(n):
    """Keys that one character takes to open the other's barrier: none while co-op is new, one from
    level 3, both ways from level 21 but in the breathers."""
    if n <= 2:
        return 0
    return 2 if n > 20 and n % 5 != 0 else 1


def plans(only=""):
    want = None
    if only:
        want = set()
        for part in only.split(","):
            mode, rng_ = part.split(":")
            a, _, b = rng_.partition("-")
            for i in range(int(a), int(b or a) + 1):
                want.add((mode, i))
    out = []
    hand = {h["number"]: h for h in HAND}
    for n in range(1, 511):
        if want is not None and ("sp", n) not in want:
            continue
        if n in hand:
            out.append({"mode": "sp", "number": n, "hand": hand[n]})
        else:
            out.append(sp_plan(n))
    for n in range(1, 41):
        if want is not None and ("coop", n) not in want:
            continue
        out.append(coop_plan(n))
    return out
