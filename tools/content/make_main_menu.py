#!/usr/bin/env python3
"""Writes content/scenes/MainMenu.json: the temporary hub and the two level-selection panels.

The panels hold 100 and 40 level buttons, too many to keep by hand. Change the layout here and run
    python3 tools/content/make_main_menu.py
Layout values are reference pixels of the 1080 x 1920 canvas.
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "content" / "scenes" / "MainMenu.json"

INK = "#263047"
PAPER = "#ffffff"
MIST = "#b9d6db"
FRAME = "#9fc3ca"
LABEL_SHADOW = [0.15, 0.19, 0.28, 0.6]

SINGLE_BUTTONS = 100
COOP_BUTTONS = 40
BUTTON_PITCH = 160   # the list code places button i at y = -160 i - 114
FIRST_BUTTON_Y = 114
BUTTON_X = 531.5
LIST_WIDTH = 1063
BAND_BOTTOM = 740    # where the title band meets the list on a 1080 x 1920 screen
POS_TOP_Y = 4.8      # world units: the band hangs one unit below this on tall screens


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "UIRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return rect((0, 0), (1, 1), pivot, pos, inset)


def text(value, size, color=INK, align="MiddleCenter", min_size=None):
    return {"type": "Text", "text": value, "fontSize": size, "bestFit": True, "minSize": min_size or size // 2,
            "maxSize": size, "alignment": align, "color": color, "raycastTarget": False}


def shadow():
    return {"type": "Shadow", "effectColor": LABEL_SHADOW, "effectDistance": [0, -4]}


def image(sprite=None, color=None, raycast=True, aspect=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if aspect:
        c["preserveAspect"] = True
    if not raycast:
        c["raycastTarget"] = False
    return c


def obj(name, components, children=None, active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def round_button(name, icon, ui_rect, extra_children=()):
    return obj(name, [ui_rect, image("button_round"), {"type": "Button", "pressedSprite": "button_round_pressed"}],
               [obj("Icon", [stretch((-44, -44), (0, 4)), image(icon, raycast=False, aspect=True)]),
                *extra_children])


def bottom_button(name, icon, x, extra_children=()):
    return round_button(name, icon, rect((0.5, 0), pivot=(0.5, 0.5), pos=(x, 91), size=(140, 140)), extra_children)


def level_button(i):
    return obj(f"btnLevel ({i})",
               [rect((0, 1), pivot=(0.5, 0.5), pos=(BUTTON_X, -BUTTON_PITCH * i - FIRST_BUTTON_Y), size=(800, 140)),
                image("button_wide"),
                # The list dims its tiles by alpha (0.39 open, 0.6 closed): the tint lifts an open
                # tile back to full strength and turns a closed one slate grey.
                {"type": "Button", "pressedSprite": "button_wide_pressed", "normalColor": [1, 1, 1, 2.6],
                 "disabledColor": [0.45, 0.5, 0.58, 0.9]},
                {"type": "LevelButton"}],
               [obj("txtLevel", [stretch((-260, -40), (0, 6)), text("", 60, PAPER), shadow()]),
                obj("Lock", [rect((1, 0.5), pivot=(0.5, 0.5), pos=(-96, 4), size=(84, 84)),
                             image("lock", raycast=False, aspect=True), {"type": "LockBadge"}])])


def scroll_list(panel, count):
    content_height = BUTTON_PITCH * (count - 1) + FIRST_BUTTON_Y + 70 + 44
    base = f"{panel}/ScrollView"
    return obj("ScrollView",
               [rect(pos=(0, 0), size=(1080, 2 * BAND_BOTTOM)), image(color="#ffffff00"),
                {"type": "ScrollView", "content": f"{base}/Viewport/Content",
                 "scrollbarHandle": f"{base}/Scrollbar/Handle"}],
               [obj("Viewport", [stretch(pivot=(0, 1))],
                    [obj("Content", [rect((0, 1), pivot=(0, 1), pos=(8.5, 0), size=(LIST_WIDTH, content_height))],
                         [level_button(i) for i in range(count)])]),
                # In from the edge: with the height weighed into the scale, a tall screen shows less than the list's width.
                obj("Scrollbar", [rect((1, 0), (1, 1), (1, 0.5), (-100, 0), (14, -60)), image(color="#9fc3ca88")],
                    [obj("Handle", [stretch(), image(color="#3e8ede")])])])


def page_button(name, icon, ui_rect):
    return round_button(name, icon, ui_rect)


def header(panel, title, with_pages):
    """The band over the list with the counters (and the first pair of page buttons)."""
    band_children = [
        obj("Edge", [rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 10)), image(color=FRAME, raycast=False)]),
        obj("Counter1", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 44), size=(400, 60)), text("0%", 46)]),
        obj("Counter2Bar", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 58), size=(560, 84)),
                            image(color="#dceef0", raycast=False)], active=False),
        obj("Counter2", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 62), size=(400, 70)), text("0%", 54)], active=False),
    ]
    if with_pages:
        band_children += [
            page_button("PrevPageBtn2", "icon_page_left", rect((0.5, 0), pivot=(0.5, 0.5), pos=(-380, 58),
                                                               size=(120, 120))),
            page_button("NextPageBtn2", "icon_page_right", rect((0.5, 0), pivot=(0.5, 0.5), pos=(380, 58),
                                                                size=(120, 120))),
        ]
    return [
        obj("Top", [rect(pivot=(0.5, 0), pos=(0, BAND_BOTTOM), size=(1080, 1400)), image(color=MIST, raycast=False)],
            band_children),
        obj("Title", [rect(pos=(0, 875), size=(760, 110)), text(title, 88, INK, min_size=50)]),
        {"name": "PosTop", "transform": {"position": [0, POS_TOP_Y, 0]}},
    ]


def bottom_row(with_pages):
    row = [
        bottom_button("BackButton", "icon_back", -400),
        bottom_button("AchievementsButton", "icon_achievements", -220),
        bottom_button("LeaderboardsButton", "icon_leaderboard", -40),
        bottom_button("FramerateButton", "icon_framerate", 140,
                      [obj("FPSValue", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 12), size=(120, 44)),
                                        text("60", 36, PAPER), shadow()])]),
    ]
    if with_pages:
        row += [
            page_button("PrevPageBtn1", "icon_page_left", rect((0.5, 0), pivot=(0.5, 0.5), pos=(300, 91),
                                                               size=(140, 140))),
            page_button("NextPageBtn1", "icon_page_right", rect((0.5, 0), pivot=(0.5, 0.5), pos=(450, 91),
                                                                size=(140, 140))),
        ]
    row.append(obj("FPSWindow", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 180), size=(960, 100)),
                                 image("panel", raycast=False)],
                   [obj("FPSText", [stretch((-60, -24)), text("", 44, INK, min_size=24)])], active=False))
    return row


def panel(name, title, count, with_pages):
    p = name
    fields = {
        "type": "LevelSelect",
        "backButton": f"{p}/BackButton", "leaderboardsButton": f"{p}/LeaderboardsButton",
        "achievementsButton": f"{p}/AchievementsButton", "framerateButton": f"{p}/FramerateButton",
        "mainMenu": "UI", "fpsWindow": f"{p}/FPSWindow", "text": f"{p}/Title",
        "framerateText": f"{p}/FramerateButton/FPSValue", "fpsText": f"{p}/FPSWindow/FPSText",
        "counter1": f"{p}/Top/Counter1", "counter2": f"{p}/Top/Counter2",
        "bar": f"{p}/ScrollView/Scrollbar", "verScrollbar": f"{p}/ScrollView/Scrollbar",
        "posTop": f"{p}/PosTop", "counter2Bar": f"{p}/Top/Counter2Bar",
        "scrollView": f"{p}/ScrollView", "top": f"{p}/Top", "scrollRect": f"{p}/ScrollView",
        "contentPanel": f"{p}/ScrollView/Viewport/Content",
    }
    if with_pages:
        fields.update({"nextPageBtn1": f"{p}/NextPageBtn1", "prevPageBtn1": f"{p}/PrevPageBtn1",
                       "nextPageBtn2": f"{p}/Top/NextPageBtn2", "prevPageBtn2": f"{p}/Top/PrevPageBtn2"})
    return obj(name,
               [{"type": "Canvas", "matchWidthOrHeight": 0, "sortingOrder": 1}, stretch(), fields],
               [scroll_list(name, count), *header(name, title, with_pages), *bottom_row(with_pages)],
               active=False)


def hub_button(name, label_id_text, y):
    return obj(name, [rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(760, 150)), image("button_wide"),
                      {"type": "Button", "pressedSprite": "button_wide_pressed"}],
               [obj("Label", [stretch((-90, -50), (0, 8)), text(label_id_text, 68, PAPER, min_size=36), shadow()])])


def hub():
    return [
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#dceef0"}]},
        obj("UI",
            [{"type": "Canvas", "matchWidthOrHeight": 0},
             {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "TemporaryHub", "singleplayerButton": "UI/SinglePlayerButton", "coopButton": "UI/CoopButton",
              "singleplayerText": "UI/SinglePlayerButton/Label", "coopText": "UI/CoopButton/Label",
              "levelSelect": "LevelSelect", "levelCoopSelect": "LevelCoopSelect"}],
            [obj("Logo", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -60), size=(640, 240)),
                          image("logo", raycast=False, aspect=True)]),
             hub_button("SinglePlayerButton", "Single-Player", -330),
             hub_button("CoopButton", "Co-Op", -500),
             # One column as wide as the mode buttons: 760 plus the spacing on each side and the content inset.
             obj("LevelScroll", [rect((0.5, 0), (0.5, 1), (0.5, 1), (0, -690), (816, -750)), image(color="#ffffff00"),
                                 {"type": "ScrollView", "content": "UI/LevelScroll/Content"}],
                 [obj("Content", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (-20, 200))])]),
             obj("TemporaryLevelList",
                 [{"type": "UIRect", "sizeDelta": [0, 0]},
                  {"type": "TemporaryLevelList", "content": "UI/LevelScroll/Content", "extraScenes": ["Demo"],
                   "columns": 1, "buttonHeight": 150, "spacing": 36, "fontSize": 68}])]),
    ]


def main():
    scene = {"objects": hub() + [panel("LevelSelect", "Single-Player", SINGLE_BUTTONS, True),
                                 panel("LevelCoopSelect", "Co-Op", COOP_BUTTONS, False)]}
    SCENE.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
