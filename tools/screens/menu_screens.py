#!/usr/bin/env python3
"""Pictures of every menu screen in the five languages at two phone sizes.

Each screen is reached the way a player reaches it, by taps from the main menu, in a
headless run of the release build; the pictures go to docs/screens/menus/.
    python3 tools/screens/menu_screens.py [BUILD_DIR]
Taps are placed from the scene's layout (reference pixels of the 1080 x 1920 canvas) and
the canvas weights the menu gives each panel on a tall screen.
"""

import math
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "release"
OUT = ROOT / "docs" / "screens" / "menus"
LANGUAGES = {1: "en", 2: "de", 3: "fr", 4: "es", 5: "it"}
SIZES = [(1080, 1920), (1080, 2340)]


def scale(width, height, match):
    """Screen pixels per reference pixel, as the canvas computes it."""
    return math.exp((1 - match) * math.log(width / 1080) + match * math.log(height / 1920))


def weights(ratio):
    tall = ratio > 1.86
    endless = 0.8
    if ratio > 2.0 and ratio < 2.11:
        endless = 0.7
    elif 2.1 < ratio < 2.21:
        endless = 0.6
    elif ratio > 2.2:
        endless = 0.5
    return {"hub": 0.8 if tall else 0, "levels": 0.8 if tall else 0, "chars": 0.8 if tall else 0,
            "endless": endless if tall else 0, "shop2": 0.8}


class Taps:
    """Input lines for the game: a tap is a press and a release two frames later."""

    def __init__(self, width, height):
        self.w, self.h, self.lines, self.frame = width, height, [], 10
        self.weights = weights(height / width)

    def at(self, x, y):
        self.lines += [f"{self.frame} down 0 {x:.1f} {y:.1f}", f"{self.frame + 2} up 0 {x:.1f} {y:.1f}"]
        self.frame += 20

    def centre(self, panel, x, y):
        s = scale(self.w, self.h, self.weights[panel])
        self.at(self.w / 2 + x * s, self.h / 2 + y * s)

    def bottom(self, panel, x, y=91):
        s = scale(self.w, self.h, self.weights[panel])
        self.at(self.w / 2 + x * s, y * s)

    def wait(self, frames):
        self.frame += frames


def row_x(ratio, i):
    return (-400 + 200 * i) if ratio < 2.11 else (-330 + 165 * i)


def screens(width, height):
    r = height / width
    taller = r >= 2.11
    out = {}

    def make(name, steps, extra=40):
        t = Taps(width, height)
        steps(t)
        t.wait(extra)
        out[name] = t

    make("main", lambda t: None)
    make("volume", lambda t: t.bottom("hub", row_x(r, 0)))
    make("exit", lambda t: t.bottom("hub", row_x(r, 4)))
    make("single", lambda t: t.centre("hub", 0, 410))
    make("coop", lambda t: t.centre("hub", 0, 230))
    make("endless", lambda t: t.centre("hub", 0, 50))
    endless_x = [-330, -110, 110, 330] if r > 1.86 else [-400, -134, 134, 400]
    make("endless-fps", lambda t: (t.centre("hub", 0, 50), t.bottom("endless", endless_x[3])))
    make("endless-start", lambda t: (t.centre("hub", 0, 50), t.bottom("endless", 0, 560)))
    make("characters", lambda t: t.centre("hub", 0, -130))
    make("characters-p1", lambda t: (t.centre("hub", 0, -130), t.at(width / 2, height - 300 * scale(width, height, t.weights["chars"]))))
    make("shop", lambda t: t.centre("hub", 0, -310))
    make("shop-claimed", lambda t: (t.centre("hub", 0, -310), t.centre("shop2", 0, -360)), extra=90)
    level_row = [-330, -110, 110, 330] if taller else [-400, -240, -80, 80, 240, 400]
    make("leaderboard", lambda t: (t.centre("hub", 0, 410), t.wait(40), t.bottom("levels", level_row[2])), extra=60)
    make("achievements", lambda t: (t.centre("hub", 0, 410), t.wait(40), t.bottom("levels", level_row[1])), extra=60)
    return out


def run(game, args):
    subprocess.run([str(game), "--headless", "--fixed-step", *args], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def main():
    game, store_set = BUILD / "tapway", BUILD / "tools" / "store_set"
    OUT.mkdir(parents=True, exist_ok=True)
    work = pathlib.Path(tempfile.mkdtemp(prefix="menu_screens_"))
    written = []
    for width, height in SIZES:
        size = f"{width}x{height}"
        for code, lang in LANGUAGES.items():
            for name, taps in screens(width, height).items():
                data = work / f"{size}-{lang}-{name}"
                run(game, ["--scene", "MainMenu", "--frames", "2", "--size", size, "--data-dir", str(data)])
                # Far enough into the game for every mode, with a reward waiting in the shop.
                subprocess.run([str(store_set), str(data), "SP=61", "CP=6", f"Language={code}", "Coins=35",
                                "DailyLimit=true", "Year=2026", "Month=12", "Day=1"], check=True)
                inp = work / f"{size}-{name}.input"
                inp.write_text("\n".join(taps.lines) + "\n")
                png = OUT / f"{name}_{lang}_{size}.png"
                run(game, ["--scene", "MainMenu", "--frames", str(taps.frame + 2), "--size", size, "--data-dir",
                           str(data), "--input", str(inp), "--screenshot", str(png), "--at", str(taps.frame)])
                written.append(png)
            png = OUT / f"credits_{lang}_{size}.png"
            data = work / f"{size}-{lang}-credits"
            run(game, ["--scene", "Credits", "--frames", "2", "--size", size, "--data-dir", str(data)])
            subprocess.run([str(store_set), str(data), f"Language={code}"], check=True)
            run(game, ["--scene", "Credits", "--frames", "302", "--size", size, "--data-dir", str(data),
                       "--screenshot", str(png), "--at", "300"])
            written.append(png)
    shutil.rmtree(work)
    for p in written:
        print(p.relative_to(ROOT))


if __name__ == "__main__":
    main()
