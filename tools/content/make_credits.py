#!/usr/bin/env python3
"""Writes content/scenes/Credits.json: the rolling credits after the last level of a campaign.

The names, the font, the libraries and the tools are listed here; change them and run
    python3 tools/content/make_credits.py
Layout values are reference pixels of the 1080 x 1920 canvas.
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "content" / "scenes" / "Credits.json"

INK = "#263047"
MIST = "#b9d6db"

SECTIONS = [
    ("Tapway", ["A game by Tapway Games"]),
    ("Design, code and levels", ["The Tapway team"]),
    ("Font", ["Comfortaa Bold by Johan Aakerlund", "SIL Open Font License 1.1"]),
    ("Libraries", ["SDL2, SDL2_image, SDL2_ttf, SDL2_mixer", "Box2D", "pugixml", "nlohmann-json", "SQLite",
                   "libsodium", "GoogleTest and Google Benchmark"]),
    ("Tools", ["CMake, Ninja and GCC", "Python: sprites, music and scenes", "SoX: sounds",
               "Xvfb, xdotool and ImageMagick: screen checks"]),
]

BLOCK_HEIGHT = 2200  # reference pixels of the names block
START_Y = -1560      # the block's centre at the start: its first lines just above the bottom edge
END_Y = 1300         # where the scrolling stops: the thanks sit in the middle of the screen


def credits_text():
    lines = []
    for title, names in SECTIONS:
        lines += [title.upper(), *names, ""]
    return "\n".join(lines).strip()


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "UIRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(value, size, align="MiddleCenter", spacing=1.0):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": INK,
            "lineSpacing": spacing, "raycastTarget": False}


def main():
    credits = {"type": "Credits", "skip": "UI/Skip", "text1": "UI/ScrollView/Names",
               "text2": "UI/ScrollView/Thanks", "maxPos": END_Y, "speed": 130, "scrollView": "UI/ScrollView",
               "top": "UI/Top", "posTop": "UI/PosTop", "bkg": "Background", "txtComingSoon": "UI/Top/ComingSoon"}
    scene = {"objects": [
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#dceef0"}]},
        {"name": "Background", "transform": {"position": [0, 0, 5]},
         "sprite": {"sprite": "pixel", "width": 5.625, "height": 10, "color": "#dceef0"}},
        {"name": "UI",
         "components": [{"type": "Canvas", "matchWidthOrHeight": 0},
                        {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, credits],
         "children": [
             {"name": "ScrollView", "components": [rect(size=(1080, 1920))],
              "children": [
                  {"name": "Names", "components": [rect(pos=(0, START_Y), size=(960, BLOCK_HEIGHT)),
                                                   text(credits_text(), 50, "UpperCenter", 1.25)]},
                  {"name": "Thanks", "components": [rect(pos=(0, START_Y - BLOCK_HEIGHT / 2 - 200), size=(960, 200)),
                                                    text("", 80)]}]},
             # Hangs from the top edge; on tall screens from the background's top edge.
             {"name": "Top", "components": [rect((0.5, 0.5), pivot=(0.5, 1), pos=(0, 960), size=(1080, 240)),
                                            {"type": "Image", "color": MIST, "raycastTarget": False}],
              "children": [{"name": "ComingSoon",
                            "components": [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 110), size=(960, 110)),
                                           text("", 56)]}]},
             {"name": "PosTop", "transform": {"position": [0, 4.8, 0]}},
             {"name": "Skip", "active": False,
              "components": [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 140), size=(900, 110)),
                             {"type": "Image", "sprite": "panel", "raycastTarget": False}],
              "children": [{"name": "Label", "components": [
                  {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-60, -24]},
                  text("", 48)]}]}]}]}
    SCENE.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
