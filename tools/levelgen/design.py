#!/usr/bin/env python3
"""Writes the campaign's level descriptions and their solutions, solution first.

    python3 tools/levelgen/design.py [--build build/release] [--only sp:1-30,coop:1-5] [--jobs N]

A level is built along the path of the real character: the script launches it,
watches where the game moves it (build/<preset>/tools/levelplay), drops the next
element on that path, finds the frames in which the character overlaps it and
acts in the middle of that window. Hazards go in last, at a chosen clearance
from the whole path, and on any way up that the launch alone would win. Every
level is replayed once more from frame 0 and kept only if it wins; a layout is
preferred whose solution keeps its timing margin and wins with every action a
little off; the description gets the solution's figures under "measured".
"""

import argparse
import json
import math
import multiprocessing
import os
import pathlib
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import beats_signs  # noqa: E402  swipe-moving, moving, spinning signs and placeholders
import campaign  # noqa: E402  the chapters, the mechanics and the hand-written levels
import beats_water  # noqa: E402  jellies, water, light orbs, turning obstacles, events
import beats_hook  # noqa: E402  the last chapter's hook, laser and enemies
import distance  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "levels"
TEMPLATES = ROOT / "content" / "templates"

STEP = 0.05            # units per frame of the character at its normal speed
CHAR_R = 0.3           # the character's circle
PX_PER_UNIT = 192.0    # a 1080 x 1920 screen shows 10 units of height
FINGER_Y = 288         # pixels from the bottom: the character's part of the screen
FINGER2_Y = 1600       # co-op: the top character's half
MIN_GAP = 12           # frames between two actions at least
SIGN_HALF = 0.45

SIGN_TEMPLATES = {"tap": "sign_tap", "fast": "sign_fast", "destructible": "sign_destructible",
                  "sticky": "sign_sticky", "swipe": "sign_swipe", "automatic": "sign_automatic",
                  "swipe_sticky": "sign_swipe_sticky", "rotating": "sign_rotating"}
HALF = {"sign": SIGN_HALF, "spintop": 0.4, "orb": 0.25, "obstacle_spikes": 0.3, "teleporter": SIGN_HALF}


def px(x):
    return int(round(540 + x * PX_PER_UNIT))


# ---------------------------------------------------------------- the real game

class Game:
    """One levelplay process; plays a description with a list of actions."""

    def __init__(self, build):
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="design_"))
        (self.tmp / "levels" / "sp").mkdir(parents=True)
        (self.tmp / "levels" / "coop").mkdir(parents=True)
        # a content folder of its own: the built one, but its scenes/ holds only the level being built
        content = self.tmp / "content"
        content.mkdir()
        built = pathlib.Path(build) / "content"
        for item in built.iterdir():
            if item.name != "scenes":
                (content / item.name).symlink_to(item.resolve())
        self.scenes = content / "scenes"
        self.scenes.mkdir()
        for item in (ROOT / "content" / "scenes").iterdir():
            (self.scenes / item.name).symlink_to(item.resolve())
        self.levelgen = pathlib.Path(build) / "tools" / "levelgen"
        self.proc = subprocess.Popen([str(pathlib.Path(build) / "tools" / "levelplay"), "--content", str(content)],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def scene_for(self, desc):
        folder = self.tmp / "levels" / desc["mode"]
        for f in folder.glob("*.json"):
            f.unlink()
        for f in self.scenes.glob("Level*.json"):
            f.unlink()
        path = folder / ("%03d.json" % desc["number"])
        path.write_text(json.dumps(desc, indent=2) + "\n")
        r = subprocess.run([str(self.levelgen), "--templates", str(TEMPLATES), "--out", str(self.scenes), str(path)],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise ValueError(r.stderr.strip())
        # the win asks for the next level by build order; it has to exist to be asked for
        last = 40 if desc["mode"] == "coop" else 510
        if desc["number"] < last:
            nxt = dict(desc, number=desc["number"] + 1)
            (self.scenes / (scene_name(nxt) + ".json")).symlink_to(self.scenes / (scene_name(desc) + ".json"))
        return scene_name(desc)

    def play(self, desc, actions, frames=2400, watch=()):
        return self.play_text(desc, input_text(actions, desc["mode"] == "coop"), frames, watch)

    def play_text(self, desc, text, frames=2400, watch=()):
        """Plays a recorded input as the game reads it (a solution file's text)."""
        name = self.scene_for(desc)
        inp = self.tmp / "run.input"
        inp.write_text(text)
        self.proc.stdin.write("%s %s %d %s\n" % (name, inp, frames, ",".join(watch) or "-"))
        self.proc.stdin.flush()
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("levelplay ended")
            if line.startswith("@@ "):
                answer = json.loads(line[3:])
                if "error" in answer:
                    raise RuntimeError(answer["error"])
                return answer

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def scene_name(desc):
    return ("LevelCoop%03d" if desc["mode"] == "coop" else "Level%03d") % desc["number"]


# ---------------------------------------------------------------- input files

def input_text(actions, coop=False):
    """Recorded input: the game's replay format, one finger per role."""
    lines = ["# frame kind finger x y (pixels of 1080x1920, y from the bottom)"]
    events = []
    for a in actions:
        who = a.get("who", 1)
        finger = 0 if who == 1 else 1
        fy = FINGER_Y if who == 1 else FINGER2_Y
        f = a["frame"]
        if a["kind"] == "launch":
            hold = a.get("hold", 2)
            events += [(f, "down", finger, px(a["x"]), fy), (f + hold, "up", finger, px(a["x"]), fy)]
        elif a["kind"] == "tap":
            events += [(f, "down", finger, 540, fy + 192), (f + 2, "up", finger, 540, fy + 192)]
        elif a["kind"] == "swipe":
            dx, dy = {"Right": (75, 0), "Left": (-75, 0), "Up": (0, 75), "Down": (0, -75)}[a["dir"]]
            x0, y0 = 540, fy + 192
            events += [(f - 2, "down", finger, x0, y0), (f, "move", finger, x0 + dx, y0 + dy),
                       (f + 2, "move", finger, x0 + 2 * dx, y0 + 2 * dy), (f + 4, "up", finger, x0 + 2 * dx, y0 + 2 * dy)]
    events.sort(key=lambda e: (e[0], e[2]))
    lines += ["%d %s %d %d %d" % e for e in events]
    return "\n".join(lines) + "\n"


def launch(x, start_x, frame=10, who=1):
    hold = 2 if abs(x - start_x) < 1e-6 else 70  # the character follows the finger 10 % a frame
    return {"kind": "launch", "frame": frame, "x": x, "hold": hold, "who": who}


# ---------------------------------------------------------------- geometry on the trace

def overlaps(cx, cy, ex, ey, half):
    dx = max(abs(cx - ex) - half, 0.0)
    dy = max(abs(cy - ey) - half, 0.0)
    return dx * dx + dy * dy < CHAR_R * CHAR_R


def windows(trace, ex, ey, half, col=0, after=0):
    """Frames (runs of consecutive trace rows) in which the character overlaps an element."""
    runs, cur = [], None
    for i, row in enumerate(trace):
        if i < after or row[col] is None:
            continue
        if overlaps(row[col], row[col + 1], ex, ey, half):
            if cur and cur[1] == i - 1:
                cur[1] = i
            else:
                cur = [i, i]
                runs.append(cur)
    return runs


def heading_of(trace, i, col=0):
    a, b = trace[max(i - 3, 0)], trace[min(i, len(trace) - 1)]
    return (b[col] - a[col], b[col + 1] - a[col + 1])


def clear_of(x, y, elements, dist, skip=()):
    for e in elements:
        if e["id"] in skip:
            continue
        if math.hypot(e["at"][0] - x, e["at"][1] - y) < dist:
            return False
    return True


def path_clear(trace, lo, hi, elements, skip, col=0, dist=0.95):
    for row in trace[lo:hi]:
        if not clear_of(row[col], row[col + 1], elements, dist, skip):
            return False
    return True


# ---------------------------------------------------------------- building a level

def under_buttons(x, y, half=0.45):
    """Near the pause (right) or slow motion (left) button while the camera still shows the first screen."""
    if y + half < 3.95 or y - half > 5.9:
        return False
    return x + half > 1.6 or (x + half > -1.8 and x - half < -0.75)


def drop_hazards_under_buttons(desc):
    if desc["screens"] > 1:
        desc["elements"] = [e for e in desc["elements"] if not (e["id"].startswith("H") and under_buttons(*e["at"], 0.3))]


def composition_faults(game, desc):
    """What the level checker finds wrong with the picture (under a button, overlaps); empty when clean."""
    game.scene_for(desc)
    path = game.tmp / "levels" / desc["mode"] / ("%03d.json" % desc["number"])
    r = subprocess.run([str(game.levelgen), "--templates", str(TEMPLATES), "--composition", str(path)],
                       capture_output=True, text=True)
    return r.stdout.strip() if r.returncode else ""


class Builder:
    """Grows one level beat by beat along the real character's path."""

    def __init__(self, game, desc, rng, who=1):
        self.game, self.desc, self.rng = game, desc, rng
        self.actions = []
        self.count = 0
        self.last = 10          # frame of the last action
        self.last_id = None     # the element the character last acted on
        self.passable = set()   # elements the way may run through: teleporter targets, keys
        self.spare_buttons = False  # keep the first screen's top corners free for the interface's buttons
        self.leap_buttons = False   # and then look further along the way rather than give the beat up
        self.sweep_tracks = False   # a new element keeps clear of the whole track of a moving sign
        self.who = who

    # -- runs
    def col(self):
        return 0 if self.who == 1 else 2

    def trace(self):
        # hazards stay out while the path is found: a window must not end at a spike
        bare = dict(self.desc, elements=[e for e in self.desc["elements"] if not e["id"].startswith("H")])
        return self.game.play(bare, self.actions)

    def new_id(self, prefix="E"):
        self.count += 1
        return "%s%02d" % (prefix, self.count) if self.who == 1 else "%s%02db" % (prefix, self.count)

    def add(self, templ, x, y, fields=None, rotation=None, prefix="E"):
        e = {"id": self.new_id(prefix), "template": templ, "at": [round(x, 3), round(y, 3)]}
        if rotation is not None:
            e["rotation"] = rotation
        if fields:
            e["fields"] = fields
        self.desc["elements"].append(e)
        return e

    def remove(self, e):
        self.desc["elements"].remove(e)
        self.count -= 1

    def top_y(self):
        return -5.0 + 10.0 * self.desc["screens"]

    def y_ok(self, y):
        if self.who == 1:
            return -3.0 <= y <= self.top_y() - 1.9
        return -3.1 <= y <= 3.0

    def pick_point(self, gap_lo, gap_hi, xlim=1.75, elements_dist=1.15):
        """A point on the free path after the last action, `gap` frames later, clear of the rest."""
        r = self.trace()
        t = r["trace"]
        c = self.col()
        gaps = list(range(gap_lo, gap_hi + 1, 3))
        self.rng.shuffle(gaps)
        if self.leap_buttons:
            gaps += list(range(gap_hi + 3, gap_hi + 61, 3))  # further on: the buttons cover much of the way
        elif self.sweep_tracks:
            gaps += list(range(gap_hi + 3, gap_hi + 81, 3))  # further on, past the buttons' height
        for g in gaps:
            i = self.last + g
            if i >= len(t) or t[i][c] is None:
                continue
            x, y = t[i][c], t[i][c + 1]
            if abs(x) > xlim or not self.y_ok(y):
                continue
            if not clear_of(x, y, self.laid_out(), elements_dist):
                continue
            if self.spare_buttons and under_buttons(x, y):
                continue
            if self.sweep_tracks and self.spare_buttons and self.turns_into_buttons(t, i):
                continue
            if not path_clear(t, self.last + 4, i - 12, self.desc["elements"], {self.last_id} | self.passable, c):
                continue
            # never where the character has already been
            if any(math.hypot(row[c] - x, row[c + 1] - y) < 1.0 for row in t[:max(self.last - 4, 0)] if row[c] is not None):
                continue
            return x, y, i, t
        return None

    def turns_into_buttons(self, t, i):
        """A turn on the way up at the height of the buttons would send the character sideways under them."""
        hx, hy = heading_of(t, i, self.col())
        return abs(hy) > abs(hx) and 3.95 - 0.9 < t[i][self.col() + 1] < 5.9 + 0.45

    def laid_out(self):
        if not self.sweep_tracks:
            return self.desc["elements"]
        return [dict(e, at=list(p)) for e in self.desc["elements"] for p in beats_signs.track_points(e)]

    def window_of(self, e, half):
        r = self.trace()
        c = self.col()
        w = windows(r["trace"], e["at"][0], e["at"][1], half, c, after=self.last + 1)
        return (w[0] if w else None), r

    # -- beats; each returns True when placed
    def sign(self, kind, new_dir, gap):
        self.mark = (len(self.actions), self.last, self.last_id)
        p = self.pick_point(*gap)
        if not p:
            return False
        x, y, _, _ = p
        fields = {"direction": new_dir} if kind not in ("swipe", "swipe_sticky", "rotating") else None
        if kind == "swipe_sticky":
            fields = None
        e = self.add(SIGN_TEMPLATES[kind], x, y, fields)
        w, _ = self.window_of(e, SIGN_HALF)
        if not w or w[1] - w[0] < 14:
            self.remove(e)
            return False
        mid = (w[0] + w[1]) // 2
        if kind == "automatic":
            # the way on is measured from the turn: from the window's end a sideways stretch has no room left
            self.last = mid + 4 if self.sweep_tracks else w[1]
        elif kind == "swipe":
            self.actions.append({"kind": "swipe", "frame": mid, "dir": new_dir, "who": self.who})
            self.last = mid + 4
        elif kind == "sticky":
            rest = self.rng.randint(20, 50)
            self.actions.append({"kind": "tap", "frame": mid, "who": self.who})
            self.actions.append({"kind": "tap", "frame": mid + rest, "who": self.who})
            self.last = mid + rest
        elif kind == "swipe_sticky":
            rest = self.rng.randint(20, 45)
            self.actions.append({"kind": "tap", "frame": mid, "who": self.who})
            self.actions.append({"kind": "swipe", "frame": mid + rest, "dir": new_dir, "who": self.who})
            self.last = mid + rest + 4
        elif kind == "rotating":
            speed = 90
            target = {"Right": 0, "Up": 90, "Left": 180}[new_dir]
            e["rotation"] = round((target - speed * mid / 60.0) % 360, 2)
            e["fields"] = {"spinSpeed": speed}
            self.actions.append({"kind": "tap", "frame": mid, "who": self.who})
            self.last = mid
        else:
            self.actions.append({"kind": "tap", "frame": mid, "who": self.who})
            self.last = mid
        self.last_id = e["id"]
        return self.check_turn(new_dir)

    def check_turn(self, new_dir):
        """The character really goes the new way after the action."""
        r = self.trace()
        t = r["trace"]
        i = self.last + 8
        if i >= len(t):
            return r["outcome"] == "won"
        hx, hy = heading_of(t, i, self.col())
        want = {"Right": (1, 0), "Left": (-1, 0), "Up": (0, 1), "Down": (0, -1)}[new_dir]
        ok = hx * want[0] + hy * want[1] > 0.6 * math.hypot(hx, hy) > 0
        if not ok:
            self.undo_last()
        return ok

    def undo_last(self):
        e = self.desc["elements"].pop()
        self.count -= 1
        n, self.last, self.last_id = self.mark
        del self.actions[n:]
        return e

    def spintop(self, templ, exit_angle, gap):
        self.mark = (len(self.actions), self.last, self.last_id)
        p = self.pick_point(*gap)
        if not p:
            return False
        x, y, _, _ = p
        e = self.add(templ, x, y)
        r = self.trace()
        t = r["trace"]
        c = self.col()
        cling = None
        for i in range(self.last + 1, len(t)):
            if t[i][c] is None:
                break
            if math.hypot(t[i][c] - x, t[i][c + 1] - y) < 0.75:
                cling = i
                break
        if cling is None:
            self.remove(e)
            return False
        best, best_err = None, 999
        for i in range(cling + MIN_GAP, min(cling + 260, len(t))):
            a = math.degrees(math.atan2(t[i][c + 1] - y, t[i][c] - x))
            err = abs((a - exit_angle + 180) % 360 - 180)
            if err < best_err:
                best, best_err = i, err
        if best is None or best_err > 3:
            self.remove(e)
            return False
        self.actions.append({"kind": "tap", "frame": best + 1, "who": self.who})
        self.last = best + 1
        self.last_id = e["id"]
        r = self.trace()
        t = r["trace"]
        i = self.last + 10
        if i < len(t) and t[i][c] is not None and math.hypot(t[i][c] - x, t[i][c + 1] - y) < 0.9:
            self.undo_last()  # still clinging
            return False
        return True

    def teleporter(self, heading, gap):
        """A plate whose tap is a jump: across the level while going up, upwards while going sideways."""
        mark = (len(self.actions), self.last, self.last_id)
        p = self.pick_point(*gap)
        if not p:
            return False
        x, y, _, t = p
        tx, ty = self.jump_target(heading, x, y)
        if not self.may_land(tx, ty, t):
            return False
        target = self.add("teleporter_target", tx, ty, prefix="T")
        e = self.add("teleporter", x, y, {"targetPosition": target["id"]})
        w, _ = self.window_of(e, HALF["teleporter"])
        if w and w[1] - w[0] >= 14:
            mid = (w[0] + w[1]) // 2
            self.actions.append({"kind": "tap", "frame": mid, "who": self.who})
            self.last, self.last_id = mid, e["id"]
            self.passable.add(target["id"])
            row = self.trace()["trace"][min(mid + 3, len(t) - 1)]
            c = self.col()
            if row[c] is not None and math.hypot(row[c] - tx, row[c + 1] - ty) < 0.4:
                return True
        # no window, or the tap did not put the character on the target
        self.remove(e)
        self.remove(target)
        n, self.last, self.last_id = mark
        del self.actions[n:]
        return False

    def jump_target(self, heading, x, y):
        if heading == "Up":
            side = -1 if x > 0.3 or (abs(x) <= 0.3 and self.rng.random() < 0.5) else 1
            return round(side * self.rng.uniform(0.9, 1.6), 3), round(y + self.rng.uniform(0.2, 0.9), 3)
        return round(max(-1.6, min(1.6, x + self.rng.uniform(-0.3, 0.3))), 3), round(y + self.rng.uniform(1.4, 2.2), 3)

    def may_land(self, tx, ty, t):
        """Room on the far side: inside the field, clear of the rest, away from the path so far."""
        if not self.y_ok(ty) or ty > self.top_y() - 3.0 or abs(tx) > 1.7:
            return False
        if not clear_of(tx, ty, self.desc["elements"], 1.15) or (self.spare_buttons and under_buttons(tx, ty)):
            return False
        c = self.col()
        return all(math.hypot(row[c] - tx, row[c + 1] - ty) >= 1.0 for row in t[:self.last] if row[c] is not None)

    def key(self, gap):
        e = self.orb(gap)
        if e:
            self.passable.add(e["id"])
        return e

    def orb(self, gap):
        r = self.trace()
        t = r["trace"]
        c = self.col()
        i = self.last + gap
        if i >= len(t) or t[i][c] is None:
            return False
        x, y = t[i][c], t[i][c + 1]
        if abs(x) > 2.0 or not self.y_ok(y) or not clear_of(x, y, self.desc["elements"], 0.9):
            return False
        return self.add("orb", x, y, prefix="O")


# ---------------------------------------------------------------- hazards

def add_hazards(game, desc, actions, rng, count, clearance, who_cols=(0,)):
    """Spikes where a missed action would take the character, never nearer the path than `clearance`."""
    r = game.play(desc, actions)
    t = r["trace"]
    top = -5.0 + 10.0 * desc["screens"]
    pts = [(row[c], row[c + 1]) for row in t for c in who_cols if row[c] is not None]
    cands = []
    signs = [e for e in desc["elements"] if e["template"].startswith(("sign", "spintop", "teleporter"))]
    for e in signs:
        for dx, dy in ((0, 1.3), (0, -1.3), (0, 1.7), (0, -1.7), (1.4, 0), (-1.4, 0), (0, 2.2), (1.8, 0), (-1.8, 0),
                       (1.2, 1.2), (-1.2, 1.2)):
            cands.append((e["at"][0] + dx, e["at"][1] + dy))
    for _ in range(30):
        cands.append((rng.uniform(-1.9, 1.9), rng.uniform(-2.5, top - 2.2)))
    rng.shuffle(cands)
    placed = 0
    need = CHAR_R + 0.3 + clearance
    for x, y in cands:
        if placed >= count:
            break
        if abs(x) > 1.95 or y < -2.8 or y > top - 2.0:
            continue
        if desc["mode"] == "coop" and abs(y) < 0.6:
            continue
        if not clear_of(x, y, desc["elements"], 1.0):
            continue
        if any(math.hypot(px_ - x, py_ - y) < need for px_, py_ in pts):
            continue
        n = sum(1 for e in desc["elements"] if e["id"].startswith("H")) + 1
        desc["elements"].append({"id": "H%02d" % n, "template": "obstacle_spikes", "at": [round(x, 3), round(y, 3)]})
        placed += 1
    return placed


def close_shortcuts(game, desc, actions, clearance, who_cols=(0,), every_action=True):
    """Spikes on every easier way: the bare launch from anywhere on the start range, and (every_action)
    each action left out, must lose. False when some way round cannot be closed without touching the
    solution's path."""
    r = game.play(desc, actions, frames=3000)
    pts = [(row[c], row[c + 1]) for row in r["trace"] for c in who_cols if row[c] is not None]
    need = CHAR_R + 0.3 + clearance
    for _ in range(8):
        way = easier_way(game, desc, actions, every_action)
        if way is None:
            return True
        if not block(desc, way, pts, need):
            return False
    return easier_way(game, desc, actions, every_action) is None


def easier_way(game, desc, actions, every_action=True):
    """The trace and first frame of a play with fewer actions that still wins, or None."""
    launches = [a for a in actions if a["kind"] == "launch"]
    tries = [(launches + [a for a in actions if a["kind"] != "launch" and a is not left], left["frame"])
             for left in actions if left["kind"] != "launch" and every_action]
    lo, hi = desc["start"]
    if hi > lo and desc["mode"] == "sp":
        tries += [([launch(lo + (hi - lo) * k / 8, 0.0)], 10) for k in range(9)]
    for acts, since in tries:
        r = game.play(desc, acts, frames=3000)
        if r["outcome"] == "won":
            return r["trace"], since
    return None


def block(desc, way, pts, need):
    trace, since = way
    top = -5.0 + 10.0 * desc["screens"]
    for row in trace[since + 10:]:
        for c in range(0, len(row) - 1, 2):
            x, y = row[c], row[c + 1]
            if x is None or abs(x) > 1.95 or y < -2.8 or y > top - 2.0:
                continue
            if not clear_of(x, y, desc["elements"], 1.0) or in_barrier_band(desc, y) or under_buttons(x, y, 0.3):
                continue
            if any(math.hypot(px_ - x, py_ - y) < need for px_, py_ in pts):
                continue
            n = max([int(e["id"][1:]) for e in desc["elements"] if e["id"].startswith("H")] + [0]) + 1
            desc["elements"].append({"id": "H%02d" % n, "template": "obstacle_spikes", "at": [round(x, 3), round(y, 3)]})
            return True
    return False


# ---------------------------------------------------------------- enemies

ENEMY_R = 0.27


def add_enemies(game, desc, actions, rng, count, clearance):
    """Enemies patrolling across the way, timed so that the character slips past them: even a few
    frames early or late, it never comes nearer than `clearance`."""
    t = game.play(desc, actions, frames=3000)["trace"]
    frames = [f for f in range(30, len(t) - 30, 5) if crosses_upwards(t, f)]
    rng.shuffle(frames)
    placed = 0
    for f in frames[:40]:
        if placed >= count:
            break
        e = patrol_across(desc, t[f][0], t[f][1], f, rng)
        if e is None:
            continue
        desc["elements"].append(e)
        r = game.play(desc, actions, frames=3000, watch=[e["id"]])
        if r["outcome"] == "won" and slips_past(r["trace"], CHAR_R + ENEMY_R + clearance):
            placed += 1
        else:
            desc["elements"].remove(e)
    return placed


def crosses_upwards(t, f):
    a, b = t[f - 4], t[f + 4]
    return None not in (a[0], b[0]) and b[1] - a[1] > 0.25 and abs(b[0] - a[0]) < 0.05


def patrol_across(desc, x, y, f, rng):
    """An enemy whose track crosses (x, y) sideways and that is at the far end of it at frame f, with
    nothing else on its line. It first travels to the left end, then bounces between the ends."""
    w = round(rng.uniform(0.8, 1.2), 2)
    for side in rng.sample([-1, 1], 2):
        cx = round(x + side * 0.7 * w, 3)  # the far end, cx + side * w, lies 1.7 w from the way
        if abs(cx) + w + ENEMY_R > 2.2:
            continue
        first = 1 if side < 0 else 3  # quarter periods until it first reaches that end
        k = 0
        while w * (first + 4 * k) * 60.0 / f < 1.2:
            k += 1
        speed = round(w * (first + 4 * k) * 60.0 / f, 3)
        if speed > 3.5:
            continue
        break
    else:
        return None
    if y < -2.6 or y > desc["screens"] * 10 - 5 - 2.4 or in_barrier_band(desc, y):
        return None
    for e in desc["elements"]:
        if abs(e["at"][1] - y) < 0.75 and cx - w - 0.8 < e["at"][0] < cx + w + 0.8:
            return None
    n = sum(1 for e in desc["elements"] if e["id"].startswith("N")) + 1
    return {"id": "N%02d" % n, "template": "enemy", "at": [cx, round(y, 3)],
            "fields": {"direction": "Horizontal", "moveSpeed": speed, "pos1": w, "pos2": w}}


def slips_past(trace, need, shift=8):
    """The character, moved up to `shift` frames along its way, stays `need` away from the enemy."""
    rows = [r for r in trace if r[0] is not None]
    seen_near = False
    for d in range(-shift, shift + 1, 2):
        for i in range(max(0, -d), min(len(trace), len(trace) - d)):
            c, e = trace[i], trace[i + d]
            if c[0] is None or e[-2] is None:
                continue
            gap = math.hypot(c[0] - e[-2], c[1] - e[-1])
            if gap < need:
                return False
            seen_near = seen_near or gap < need + 0.8
    return bool(rows) and seen_near  # one that never comes near the way is scenery


# ---------------------------------------------------------------- keys and barriers

BARRIER_BAND = 0.75  # half the height, around a barrier's line, that holds nothing else


def in_barrier_band(desc, y, band=BARRIER_BAND):
    return any(abs(e["at"][1] - y) < band for e in desc["elements"] if e["template"].startswith("barrier"))


def clear_barrier_bands(desc):
    """No spike on a barrier's line: it would read as part of the barrier."""
    desc["elements"] = [e for e in desc["elements"] if not (e["id"].startswith("H") and in_barrier_band(desc, e["at"][1]))]


def collected_at(trace, x, y, col=0):
    """First frame in which the character takes the key at (x, y), or None."""
    for i, row in enumerate(trace):
        if row[col] is not None and math.hypot(row[col] - x, row[col + 1] - y) < CHAR_R + 0.25:
            return i
    return None


def barrier_line(trace, col, opened, elements, lo, hi, rng):
    """A height the character crosses only after frame `opened`, with nothing else on that line."""
    ys = [row[col + 1] for row in trace[opened + 25 + rng.randint(0, 20):] if row[col] is not None]
    for y in ys[::2]:  # the first height that fits: the barrier soon after the key
        if not lo <= y <= hi:
            continue
        if any(abs(e["at"][1] - y) < BARRIER_BAND for e in elements):
            continue
        near = [i for i, row in enumerate(trace) if row[col] is not None and abs(row[col + 1] - y) < CHAR_R + 0.4]
        if near and min(near) > opened + 20:
            return round(y, 3)
    return None


def add_barrier(game, desc, actions, rng):
    """A barrier across the way after the last key: the keys (every orb) must be taken first."""
    keys = [e for e in desc["elements"] if e["template"] == "orb"]
    if not keys:
        return False
    t = game.play(desc, actions, frames=3000)["trace"]
    frames = [collected_at(t, k["at"][0], k["at"][1]) for k in keys]
    if None in frames:
        return False
    top = -5.0 + 10.0 * desc["screens"]
    y = barrier_line(t, 0, max(frames), desc["elements"], -2.6, top - 2.4, rng)
    if y is None:
        return False
    desc["elements"].append({"id": "B01", "template": "barrier", "at": [0.0, y]})
    return True


def link_coop(game, desc, actions, rng, links):
    """Keys on one character's way that open the other's barrier ("barrier_p2" stops only the top
    character, "barrier_p1" only the bottom one). Every shared key must be gone before either opens."""
    t = game.play(desc, actions, frames=3000)["trace"]
    pairs = [(1, 2), (2, 1)][:links] if links > 1 or desc["number"] % 2 else [(2, 1)]
    for key_role, _ in pairs:
        if not place_key(desc, t, key_role, rng):
            return False
    t = game.play(desc, actions, frames=3000)["trace"]
    keys = [e for e in desc["elements"] if e["template"] == "orb"]
    frames = [collected_at(t, k["at"][0], k["at"][1], 0 if k["id"].endswith("a") else 2) for k in keys]
    if None in frames:
        return False
    for _, lock_role in pairs:
        y = barrier_line(t, 2 * (lock_role - 1), max(frames), desc["elements"], -3.5, 3.5, rng)
        if y is None:
            return False
        templ = "barrier_p2" if lock_role == 2 else "barrier_p1"
        desc["elements"].append({"id": "B%02d" % lock_role, "template": templ, "at": [0.0, y]})
    return True


def place_key(desc, t, role, rng):
    """A key on `role`'s way, early, that the other character never comes near."""
    col, other = 2 * (role - 1), 2 - 2 * (role - 1)
    first = rng.randint(25, 45)
    for f in range(first, min(len(t), first + 120), 3):  # early: the other one has to come by later
        x, y = t[f][col], t[f][col + 1]
        if x is None or abs(x) > 1.9 or abs(y) > 3.0:
            continue
        if not clear_of(x, y, desc["elements"], 0.85):
            continue
        if any(row[other] is not None and math.hypot(row[other] - x, row[other + 1] - y) < 0.75 for row in t):
            continue
        desc["elements"].append({"id": "K%d%s" % (role, "a" if role == 1 else "b"), "template": "orb",
                                 "at": [round(x, 3), round(y, 3)]})
        return True
    return False


# ---------------------------------------------------------------- one level

def finish(game, desc, actions):
    r = game.play(desc, actions, frames=3000)
    if r["outcome"] != "won":
        return None
    desc["measured"] = {"actions": len(actions), "narrowestWindow": None, "noiseSuccess": None,
                        "seconds": round(r["frames"] / 60.0, 2), "finalHash": r["hash"]}
    return r


def base_desc(number, mode, chapter, screens, start, teaches, requires, walls=False, start2=None):
    d = {"number": number, "mode": mode, "chapter": chapter, "screens": screens, "start": list(start)}
    if mode == "coop":
        d["start2"] = list(start2)
    d.update({"walls": walls, "teaches": teaches, "requires": requires, "elements": []})
    return d


def speed_after(t, i):
    """Units per frame the character makes just after frame i (fast signs and water change it)."""
    a, b = t[min(i + 4, len(t) - 1)], t[min(i + 9, len(t) - 1)]
    if a[0] is None or b[0] is None:
        return STEP
    v = math.hypot(b[0] - a[0], b[1] - a[1]) / 5
    return v if v > 0.01 else STEP


def gap_for(plan, heading, x, y, top, left, rng, step=STEP):
    """Frames to the next element: vertical stretches share the height that is left, sideways ones the width."""
    lo_min = MIN_GAP + 12
    if heading in ("Right", "Left"):
        room = 1.75 - (x if heading == "Right" else -x)
        hi = int(room / step)
        lo_min = min(lo_min, int(1.1 / step))
        return (max(lo_min, int(hi * 0.55)), max(lo_min, hi))
    rest = (top - 1.9) - y
    vertical = max(1, (left + 1) // 2)
    mid = rest / step / (vertical + 0.3)
    lo = max(lo_min, int(mid * 0.6))
    return (lo, max(lo, int(mid * 1.1)))


def generate(game, plan, seed):
    rng = random.Random(seed)
    mode = plan["mode"]
    if mode == "coop":
        return generate_coop(game, plan, rng)
    screens = plan["screens"]
    sx = round(rng.uniform(-1.2, 1.2), 2) if plan["drag"] else 0.0
    start = [0.0, 0.0] if not plan["drag"] else [-2.0, 2.0]
    desc = base_desc(plan["number"], mode, plan["chapter"], screens, start, plan["teaches"], plan["requires"],
                     walls=plan.get("walls", False))
    b = Builder(game, desc, rng)
    b.spare_buttons = bool(plan.get("no_shortcuts")) and screens > 1
    b.leap_buttons = b.spare_buttons and plan.get("leap_buttons", False)
    b.sweep_tracks = bool(plan.get("sweep_tracks"))
    b.actions.append(launch(sx, 0.0))
    b.last = b.actions[0]["frame"] + b.actions[0]["hold"]
    heading = "Up"
    beats = plan["beats"]
    active = [bt for bt in beats if bt != "rest"]
    done = 0
    marks = [(heading, len(b.actions), b.last, b.last_id, len(desc["elements"]), b.count)]
    key_later = False
    for beat in beats:
        kind = beat if isinstance(beat, str) else beat[0]
        if kind == "key" and plan.get("key_on_climb") and heading in ("Right", "Left"):
            key_later = True  # a key on a sideways stretch takes the room the next turn needs
            continue
        if plan.get("top_room") and beats_hook.near_top(b, plan["top_room"]):
            break  # the last turn up needs room below the top
        if key_later and heading in ("Up", "Free") and b.key(rng.randint(12, 30)):
            key_later = False
        if kind == "rest":
            if rng.random() < 0.6:
                b.orb(rng.randint(10, 30))
            continue
        placed = False
        for _attempt in range(3):
            t = b.trace()["trace"]
            now = t[min(b.last + 1, len(t) - 1)]
            x_now, y_now = (now[0] or 0.0), (now[1] or 0.0)
            gap = gap_for(plan, heading, x_now, y_now, b.top_y(), len(active) - done, rng, speed_after(t, b.last))
            if kind == "spintop":
                if heading == "Up":
                    ang = rng.choice([65, 75, 105, 115])
                else:
                    ang = rng.choice([80, 90, 100])
                if abs(x_now) > 0.8:
                    ang = 90 + (rng.uniform(8, 22) if x_now > 0 else -rng.uniform(8, 22))
                elif plan.get("far_side"):  # out over the wider side of where the top will stand
                    side = {"Left": -1, "Right": 1}.get(heading, x_now)
                    ang = min(ang, 180 - ang) if side < 0 else max(ang, 180 - ang)
                placed = b.spintop(beats_hook.top_template(plan, rng), ang, gap)
                if placed:
                    heading = "Free"
            elif kind == "teleporter" and heading != "Free":
                placed = b.teleporter(heading, gap)
            elif kind == "key":
                placed = b.key(rng.randint(12, 30))  # the key lies just past the turn that reaches it
            elif kind in beats_water.KINDS:
                after = beats_water.place(b, kind, heading, gap)
                placed = after is not None
                heading = after or heading
            elif kind in beats_signs.KINDS:
                new = beats_signs.place(b, kind, heading, gap, rng)
                placed = new is not None
                heading = new or heading
            elif plan.get("roomy_turns") and kind in SIGN_TEMPLATES:
                new = beats_water.roomy_sign(b, kind, heading, gap)
                placed = new is not None
                heading = new or heading
            elif kind in ("hook", "hook_alone") and heading == "Up":
                new = beats_hook.hook(b, heading, gap, ("tap",) if kind == "hook_alone" else beats_hook.HOOK_SIGNS)
                placed = new is not None
                heading = new or heading
            else:
                if heading in ("Up", "Free"):
                    new = "Right" if (x_now < -0.4 or (abs(x_now) <= 0.4 and rng.random() < 0.5)) else "Left"
                    if heading == "Free" and rng.random() < 0.4:
                        new = "Up"
                    elif plan.get("far_side"):
                        new = "Right" if x_now < 0 else "Left"  # the wider side: room for the turns after it
                else:
                    new = "Up"
                plain = "tap" if kind in ("teleporter", "hook", "hook_alone") else kind  # a jump or a shot only from a straight way
                placed = b.sign(plain, new, gap)
                if placed:
                    heading = new
            if placed:
                done += 1
                marks.append((heading, len(b.actions), b.last, b.last_id, len(desc["elements"]), b.count))
                break
        if not placed and plan.get("recover_up") and heading in ("Right", "Left"):
            if b.sign("tap", "Up", (min(gap[0], 14), gap[1])):
                heading = "Up"  # a way up, so the beats after it still find room
    # the last stretch goes up; with "closer_backtrack", from an earlier beat when there is no room
    for back in range(plan.get("closer_backtrack", 0) + 1):
        if back:
            now = marks.pop()
            while marks and marks[-1][1:3] == now[1:3]:  # a beat that placed nothing
                marks.pop()
            if not marks:
                return None
            heading, n_actions, b.last, b.last_id, n_elements, b.count = marks[-1]
            del b.actions[n_actions:]
            del desc["elements"][n_elements:]
        if close_upwards(b, plan, heading, rng) and (not plan.get("closer_backtrack") or b.trace()["outcome"] == "won"):
            break
    else:
        return None
    if plan.get("barrier") and not add_barrier(game, desc, b.actions, rng):
        return None
    if plan.get("laser") and not beats_hook.add_laser(game, desc, b.actions, rng):
        return None
    if plan.get("enemies_vertical") and beats_hook.add_vertical_enemies(
            game, desc, b.actions, rng, plan["enemies_vertical"], plan["clearance"] + 0.25) == 0:
        return None
    if plan.get("enemies") and add_enemies(game, desc, b.actions, rng, plan["enemies"], plan["clearance"] + 0.25) == 0:
        return None
    if plan["hazards"]:
        add_hazards(game, desc, b.actions, rng, plan["hazards"], plan["clearance"])
        clear_barrier_bands(desc)
        beats_signs.clear_tracks(desc)
    drop_hazards_under_buttons(desc)
    every_action = plan.get("no_shortcuts", False)
    if not close_shortcuts(game, desc, b.actions, plan["clearance"], every_action=every_action):
        return None
    if plan.get("water_chapter") and not beats_water.finishing_touches(game, desc, b.actions, plan, rng):
        return None
    if plan.get("close_prefixes") and not beats_signs.close_prefixes(game, desc, b.actions, plan["clearance"]):
        return None
    r = finish(game, desc, b.actions)
    if not r:
        return None
    if plan.get("requires_placed"):
        desc["requires"] = beats_hook.requires_of(desc, campaign.KIND_MECHANIC, campaign.KIND_TEMPLATE)
    kinds_needed = plan.get("must", [])
    for k in kinds_needed:
        if not any(e["template"] == k for e in desc["elements"]):
            return None
    path = [e for e in desc["elements"] if e["template"].startswith(("sign_", "spintop", "water")) or e["template"] == "teleporter"]
    if len(path) < plan.get("min_actions", 1):
        return None
    if not needs_its_actions(game, desc, b.actions):
        return None
    if plan.get("solver_ways") is not None:
        if not beats_hook.close_solver_ways(game, desc, b.actions, plan["clearance"], plan["solver_ways"]):
            return None
        if not finish(game, desc, b.actions):
            return None
    if plan.get("pinch") and beats_water.pinch(game, desc, b.actions, rng, plan["pinch"]) and not finish(game, desc, b.actions):
        return None
    return desc, b.actions


def close_upwards(b, plan, heading, rng):
    """A last sign that turns a sideways way up to the finish; False when none fits."""
    if heading not in ("Right", "Left"):
        return True
    t = b.trace()["trace"]
    now = t[min(b.last + 1, len(t) - 1)]
    lo, hi = gap_for(plan, heading, now[0] or 0.0, now[1] or 0.0, b.top_y(), 1, rng, speed_after(t, b.last))
    for _ in range(3):
        if b.sign(plan.get("closer", "tap"), "Up", (min(lo, 14), hi)):
            return True
    return False


def needs_its_actions(game, desc, actions):
    """A level that the launch alone wins teaches nothing."""
    launches = [a for a in actions if a["kind"] == "launch"]
    if len(launches) == len(actions):
        return False
    return game.play(desc, launches, frames=3000)["outcome"] != "won"


def generate_coop(game, plan, rng):
    """Two paths, one per half: the bottom character rises to the middle, the top one comes down."""
    s1 = round(rng.uniform(-1.3, -0.2), 2)
    s2 = round(rng.uniform(0.2, 1.3), 2)
    if rng.random() < 0.5:
        s1, s2 = -s2, -s1
    desc = base_desc(plan["number"], "coop", plan["chapter"], 1, [s1, s1], plan["teaches"], plan["requires"],
                     start2=[s2, s2])
    actions = [launch(s1, s1, 10, 1), launch(s2, s2, 10, 2)]
    b1 = Builder(game, desc, rng, who=1)
    b1.actions = actions
    b1.last = 12
    b2 = Builder(game, desc, rng, who=2)
    b2.actions = actions
    b2.last = 12
    b2.count = 50
    for bb, beats in ((b1, plan["beats"]), (b2, plan["beats2"])):
        ahead = "Up" if bb.who == 1 else "Down"  # the top character travels down
        heading = ahead
        for beat in beats:
            if beat == "rest":
                continue
            for _attempt in range(3):
                if heading == ahead:
                    t = bb.trace()["trace"]
                    x_now = t[min(bb.last + 20, len(t) - 1)][bb.col()] or 0.0
                    new = "Right" if x_now < 0 else "Left"
                else:
                    new = ahead
                if bb.sign(beat, new, plan["gap"]):
                    heading = new
                    break
        if heading != ahead:
            if not bb.sign("tap", ahead, (14, 30)):
                return None
    if plan.get("links") and not link_coop(game, desc, actions, rng, plan["links"]):
        return None
    if plan["hazards"]:
        add_hazards(game, desc, actions, rng, plan["hazards"], plan["clearance"], who_cols=(0, 2))
        clear_barrier_bands(desc)
    if plan.get("no_shortcuts") and (not close_shortcuts(game, desc, actions, plan["clearance"], who_cols=(0, 2)) or
                                     composition_faults(game, desc)):
        return None
    r = finish(game, desc, actions)
    if not r or not needs_its_actions(game, desc, actions):
        return None
    desc["requires"] = coop_requires(desc)
    return desc, actions


def coop_requires(desc):
    """The mechanics a co-op level needs, read from what it places."""
    by_template = {t: m for k, m in campaign.KIND_MECHANIC.items() for t in [campaign.KIND_TEMPLATE[k]]}
    found = {by_template[e["template"]] for e in desc["elements"] if e["template"] in by_template}
    if any(e["template"].startswith("barrier") for e in desc["elements"]):
        found.add("key_barrier")
    return ["coop"] + sorted(found)


# ---------------------------------------------------------------- hand-written levels

def hand_level(game, hand):
    """A level written by hand: elements and the kind of each action; the frames come from the game."""
    desc = base_desc(hand["number"], hand.get("mode", "sp"), hand["chapter"], hand.get("screens", 1), hand["start"],
                     hand["teaches"], hand["requires"])
    desc["elements"] = [dict(e) for e in hand["elements"]]
    rng = random.Random(hand["number"])
    b = Builder(game, desc, rng)
    sx = hand.get("launch_x", (hand["start"][0] + hand["start"][1]) / 2)
    b.actions.append(launch(sx, (hand["start"][0] + hand["start"][1]) / 2))
    b.last = b.actions[0]["frame"] + b.actions[0]["hold"]
    for step in hand.get("steps", []):
        e = next(x for x in desc["elements"] if x["id"] == step["on"])
        if step["do"] == "release":
            r = b.trace()
            t = r["trace"]
            x, y = e["at"]
            cling = next(i for i in range(b.last + 1, len(t)) if t[i][0] is not None and
                         math.hypot(t[i][0] - x, t[i][1] - y) < 0.75)
            best = min(range(cling + MIN_GAP, min(cling + 300, len(t))),
                       key=lambda i: abs((math.degrees(math.atan2(t[i][1] - y, t[i][0] - x)) - step["angle"] + 180) % 360 - 180))
            b.actions.append({"kind": "tap", "frame": best + 1})
            b.last = best + 1
            continue
        w, _ = b.window_of(e, HALF.get(step.get("half", "sign"), SIGN_HALF))
        if step["do"] in ("swipe_after", "tap_after", "swipe_in"):
            w = w or [b.last, b.last]
        if not w:
            raise RuntimeError("level %d: the character never reaches %s" % (hand["number"], step["on"]))
        mid = (w[0] + w[1]) // 2
        if step["do"] == "tap":
            b.actions.append({"kind": "tap", "frame": mid})
            b.last = mid
        elif step["do"] == "swipe":
            b.actions.append({"kind": "swipe", "frame": mid, "dir": step["dir"]})
            b.last = mid + 4
        elif step["do"] == "stick":
            b.actions.append({"kind": "tap", "frame": mid})
            b.last = mid
        elif step["do"] == "wait":
            b.last = w[1]
        elif step["do"] == "swipe_after":
            b.actions.append({"kind": "swipe", "frame": b.last + step["rest"], "dir": step["dir"]})
            b.last = b.last + step["rest"] + 4
        elif step["do"] == "swipe_in":
            t = b.trace()["trace"]
            f = next(i for i in range(b.last + 1, len(t)) if t[i][0] is not None and
                     (("at_y" in step and t[i][1] >= step["at_y"]) or ("at_x" in step and abs(t[i][0]) >= abs(step["at_x"]))))
            b.actions.append({"kind": "swipe", "frame": f, "dir": step["dir"]})
            b.last = f + 4
        elif step["do"] == "tap_after":
            b.actions.append({"kind": "tap", "frame": b.last + step["rest"]})
            b.last = b.last + step["rest"]
    r = finish(game, desc, b.actions)
    if not r:
        raise RuntimeError("hand-written level %d does not win (%s)" % (hand["number"], game.play(desc, b.actions)["outcome"]))
    return desc, b.actions


# ---------------------------------------------------------------- writing

def write(desc, actions):
    folder = LEVELS / desc["mode"]
    folder.mkdir(parents=True, exist_ok=True)
    stem = "%03d" % desc["number"]
    (folder / (stem + ".json")).write_text(json.dumps(desc, indent=2) + "\n")
    note = "# %s: the solution the level was built around\n" % scene_name(desc)
    (folder / (stem + ".input")).write_text(note + input_text(actions, desc["mode"] == "coop"))


def shipped_others(mode, number):
    """The descriptions already in levels/, but the one being made."""
    out = []
    for m in ("sp", "coop"):
        for f in sorted((LEVELS / m).glob("*.json")):
            if not (m == mode and int(f.stem) == number):
                out.append(json.loads(f.read_text()))
    return out


def apart(desc, actions, others):
    """Far enough from every other level (distance.py), with this solution's figures."""
    mine = dict(desc, measured={"actions": len(actions), "seconds": desc.get("measured", {}).get("seconds")})
    return all(distance.between(mine, o) >= distance.MIN_DISTANCE for o in others)


def margin_of(desc):
    """Frames every action may move alone, earlier or later, and the level still wins."""
    n = desc["number"]
    early = desc["mode"] == "sp" and (n <= 30 or n in campaign.TUTORIALS)
    return 6 if early else 3


def keeps_margin(game, desc, actions):
    m = margin_of(desc)
    for i in range(len(actions)):
        for d in (-m, m):
            moved = [dict(a, frame=a["frame"] + (d if j == i else 0)) for j, a in enumerate(actions)]
            if game.play(desc, moved, frames=3000)["outcome"] != "won":
                return False
    return True


def keeps_noise(game, desc, actions, runs=40, need=0.95):
    """Wins when every action is off by a little (normal, 2 frames), like a player's finger."""
    rng = random.Random(desc["number"])
    wins = 0
    for _ in range(runs):
        moved = [dict(a, frame=a["frame"] + int(round(rng.gauss(0, 2)))) for a in actions]
        wins += game.play(desc, moved, frames=3000)["outcome"] == "won"
    return wins >= need * runs


def work(args):
    build, plans, variants, salt = args
    game = Game(build)
    out = []
    try:
        for plan in plans:
            if plan.get("hand"):
                out.append(hand_level(game, plan["hand"]))
                continue
            got = fallback = hardest = None
            others = shipped_others(plan["mode"], plan["number"])
            for variant in range(variants):  # another rhythm of beats when no layout of this one wins
                if variant:
                    plan = (campaign.sp_plan if plan["mode"] == "sp" else campaign.coop_plan)(plan["number"], variant)
                for attempt in range(12 if variant == 0 else 6):
                    try:
                        got = generate(game, plan, plan["seed"] * 100 + attempt + 1000 * salt)
                    except ValueError as e:  # a layout the description checker refuses: try the next
                        print("level %s %d: %s" % (plan["mode"], plan["number"], e), file=sys.stderr)
                        got = None
                    if got and (not apart(got[0], got[1], others) or composition_faults(game, got[0])):
                        got = None  # too much like a level already made, or not laid out to be seen
                    if got and plan.get("close_prefixes") and not beats_signs.solver_agrees(game, *got):
                        got = None  # the solver wins it with fewer actions: some element is left out
                    if got and plan.get("proof_floor") is not None:
                        hardest = beats_water.hardest_proven(game, got, hardest)
                        if hardest and hardest[1] is got and hardest[0] >= plan["proof_floor"]:
                            break
                        got = None
                        continue
                    if got and plan.get("solver_proof") and not beats_hook.solver_proves(game, got[0]):
                        got = None  # the solver's own proof of the level as it ships
                    if got and not (keeps_margin(game, got[0], got[1]) and keeps_noise(game, got[0], got[1])):
                        if not plan.get("robust_only"):
                            fallback = fallback or got  # wins, but only on the exact frames
                        got = None
                    if got:
                        break
                if got:
                    break
            got = got or fallback or (hardest and hardest[1])
            if not got:
                print("level %s %d: no winning layout" % (plan["mode"], plan["number"]), file=sys.stderr)
                continue
            out.append(got)
    finally:
        game.close()
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=str(ROOT / "build" / "release"))
    ap.add_argument("--only", default="")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    ap.add_argument("--variants", type=int, default=6, help="rhythms of beats tried before a level is given up")
    ap.add_argument("--salt", type=int, default=0, help="other seeds: another layout of the same plan")
    args = ap.parse_args()
    plans = campaign.plans(args.only)
    chunks = [plans[i::args.jobs] for i in range(args.jobs)]
    with multiprocessing.Pool(args.jobs) as pool:
        results = pool.map(work, [(args.build, c, args.variants, args.salt) for c in chunks if c])
    done = [lv for chunk in results for lv in chunk]
    done.sort(key=lambda lv: (lv[0]["mode"] != "sp", lv[0]["number"]))
    for desc, actions in done:
        write(desc, actions)
    print("wrote %d levels" % len(done))


if __name__ == "__main__":
    main()
