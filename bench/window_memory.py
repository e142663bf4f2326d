#!/usr/bin/env python3
"""Peak resident memory of the game in a window, screen by screen, at phone sizes.

Every menu screen is reached by the taps tools/screens/menu_screens.py uses for its pictures
(on a data folder set up as there), then held for two seconds; the start screen, the terms, the credits and the campaign level with
the most objects are started directly. Each run is a fresh process, measured by GNU time (%M, the peak). Needs DISPLAY: an X server whose screen holds the largest
size, or the window is made smaller (e.g. `Xvfb :78 -screen 0 1600x3200x24`).
    python3 bench/window_memory.py [BUILD_DIR [SIZE...]]
"""

import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools" / "screens"))
import menu_screens  # noqa: E402

BUILD = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "release"
SIZES = sys.argv[2:] or ["1080x1920", "1080x2340", "1440x3120"]
SCENES = ["Startscreen", "AGB", "Credits", "Level386"]
HOLD = 120


def prepared_data(work, size):
    """A data folder far enough into the game for every menu, as the menu pictures use."""
    data = tempfile.mkdtemp(dir=work)
    subprocess.run([str(BUILD / "tapway"), "--headless", "--scene", "MainMenu", "--frames", "2", "--size", size,
                    "--data-dir", data], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    subprocess.run([str(BUILD / "tools" / "store_set"), data, "SP=61", "CP=6", "Language=1", "Coins=35",
                    "DailyLimit=true", "Year=2026", "Month=12", "Day=1"], stdout=subprocess.DEVNULL, check=True)
    return data


def peak_mb(work, args, data=None):
    data = data or tempfile.mkdtemp(dir=work)
    times = pathlib.Path(work) / "time"
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", str(times), str(BUILD / "tapway"), "--data-dir", data,
                    *args], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return int(times.read_text().split()[-1]) / 1024


def main():
    with tempfile.TemporaryDirectory() as work:
        rows = {}
        for size in SIZES:
            width, height = (int(v) for v in size.split("x"))
            for name, taps in menu_screens.screens(width, height).items():
                inp = pathlib.Path(work) / f"{size}-{name}.input"
                inp.write_text("\n".join(taps.lines) + "\n")
                rows.setdefault(name, {})[size] = peak_mb(
                    work, ["--scene", "MainMenu", "--size", size, "--input", str(inp),
                           "--frames", str(taps.frame + HOLD)], prepared_data(work, size))
            for scene in SCENES:
                rows.setdefault(scene, {})[size] = peak_mb(
                    work, ["--scene", scene, "--size", size, "--frames", str(HOLD * 2)])
        print("| screen | " + " | ".join(SIZES) + " |")
        print("|---|" + "---|" * len(SIZES))
        for name, by_size in rows.items():
            print(f"| {name} | " + " | ".join(f"{by_size[s]:.0f} MB" for s in SIZES) + " |")


if __name__ == "__main__":
    main()
