#!/usr/bin/env python3
"""Writes content/scenes/MainMenu.json: the main menu and the panels hidden beside it.

The level panels hold 100 and 40 level buttons, too many to keep by hand. Change the layout here and run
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
                # A locked level still shows its number, beside the lock.
                obj("txtNumber", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(100, 6), size=(130, 84)),
                                  text("", 56, PAPER, min_size=28), shadow()]),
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
        # Which of the six pages is open: the dark dot, between the list's end and the row.
        row.append(obj("PageDots", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 192), size=(260, 28))],
                       [obj(f"Dot{i}", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(20 + 44 * i, 0), size=(24, 24)),
                                        image("dot", raycast=False)]) for i in range(6)]))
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
        fields["pageDots"] = f"{p}/PageDots"
        fields.update({"nextPageBtn1": f"{p}/NextPageBtn1", "prevPageBtn1": f"{p}/PrevPageBtn1",
                       "nextPageBtn2": f"{p}/Top/NextPageBtn2", "prevPageBtn2": f"{p}/Top/PrevPageBtn2"})
    return obj(name,
               [{"type": "Canvas", "matchWidthOrHeight": 0, "sortingOrder": 1}, stretch(), fields],
               [scroll_list(name, count), *header(name, title, with_pages), *bottom_row(with_pages)],
               active=False)


def wide_button(name, label, ui_rect, size=68, colour=None, extra_children=(), label_name="Label", icon=False):
    """A wide button with its label; with an icon on its left the label keeps clear of it."""
    img = image("button_wide", color=colour) if colour else image("button_wide")
    inset, shift = ((-230, -50), (50, 8)) if icon else ((-90, -50), (0, 8))
    return obj(name, [ui_rect, img, {"type": "Button", "pressedSprite": "button_wide_pressed"}],
               [obj(label_name, [stretch(inset, shift), text(label, size, PAPER, min_size=30), shadow()]),
                *extra_children])


def top_rect(y, size, x=0):
    return rect((0.5, 1), pivot=(0.5, 0.5), pos=(x, y), size=size)


def mid_rect(y, size=(760, 150)):
    return rect(pos=(0, y), size=size)


def bottom_rect(y, size, x=0):
    return rect((0.5, 0), pivot=(0.5, 0.5), pos=(x, y), size=size)


def dim():
    """A veil over the whole screen that also catches the taps meant for what lies under it."""
    return obj("Dim", [stretch(), image(color="#263047b0")])


def question(path, name, label_name, yes_name, no_name):
    """A yes/no question over a veil, hidden until asked."""
    return obj(name, [stretch()],
               [dim(),
                # Inside the panel's inner frame: 60 reference pixels in from every edge.
                obj("Panel", [rect(pos=(0, 60), size=(920, 780)), image("panel", raycast=False)],
                    [obj(label_name, [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -90), size=(720, 380)),
                                      text("", 64, INK, min_size=30)]),
                     wide_button(yes_name, "Yes", bottom_rect(170, (330, 140), -180), 60),
                     wide_button(no_name, "No", bottom_rect(170, (330, 140), 180), 60, "#8fb3ba")])],
               active=False)


def read_out(name):
    """The small volume read-out above its button."""
    return obj(name, [rect((0.5, 1), pivot=(0.5, 0), pos=(0, 14), size=(150, 80)), image("panel", raycast=False)],
               [obj("Value", [stretch((-20, -16)), text("100%", 40, INK, min_size=20)])], active=False)


def hub():
    row = [("SFXButton", "icon_volume_on", [read_out("SFXPercent")]),
           ("MusicButton", "icon_music_on", [read_out("MusicPercent")]),
           ("LanguageButton", "flag_en", []), ("PrivacyButton", "icon_privacy", []), ("ExitButton", "icon_exit", [])]
    bottom = [bottom_button(name, icon, -400 + 200 * i, extra) for i, (name, icon, extra) in enumerate(row)]
    lock_badge = [obj("LockSym", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(86, 4), size=(84, 84)),
                                  image("lock", raycast=False, aspect=True)]),
                  obj("LvlSym", [rect((1, 0.5), pivot=(0.5, 0.5), pos=(-92, 4), size=(120, 70)),
                                 text("51", 44, PAPER), shadow()])]
    buttons = ["UI/SinglePlayerButton", "UI/CoopButton", "UI/CharactersButton", "UI/SFXButton",
               "UI/LanguageButton", "UI/PrivacyButton", "UI/ExitButton", "UI/MusicButton", "UI/ShopButton",
               "UI/RequestScreen/Panel/YesButton", "UI/RequestScreen/Panel/NoButton", "UI/EndlessButton"]
    texts = ["UI/SinglePlayerButton/Label", "UI/CoopButton/Label", "UI/CharactersButton/Label",
             "UI/RequestScreen/Panel/Question", "UI/RequestScreen/Panel/YesButton/Label",
             "UI/RequestScreen/Panel/NoButton/Label", "UI/EndlessButton/Label", "UI/ShopButton/Label"]
    menu = {"type": "MainMenu", "button": buttons, "text": texts,
            "levelSelect": "LevelSelect", "levelCoopSelect": "LevelCoopSelect",
            "characterSelect": "CharacterSelect", "shopMenu": "ShopMenu", "shopMenu2": "ShopMenu2",
            "endlessMenu": "EndlessMenu", "sfxPercent": "UI/SFXButton/SFXPercent",
            "musicPercent": "UI/MusicButton/MusicPercent", "sfxSymbol": "UI/SFXButton/Icon",
            "musicSymbol": "UI/MusicButton/Icon", "languageSymbol": "UI/LanguageButton/Icon",
            "sfxOn": "icon_volume_on", "sfxOff": "icon_volume_off", "musicOn": "icon_music_on",
            "musicOff": "icon_music_off", "englishFlag": "flag_en", "germanFlag": "flag_de",
            "frenchFlag": "flag_fr", "spanishFlag": "flag_es", "italianFlag": "flag_it",
            "logoPos": "UI/Logo", "floatStrength": 14, "lvlSym": "UI/EndlessButton/LvlSym",
            "lockSym": "UI/EndlessButton/LockSym", "cNormal": [1, 1, 1, 1], "cNormalDark": LABEL_SHADOW,
            "btn": [f"UI/{name}" for name, _, _ in row], "requestScreen": "UI/RequestScreen"}
    return [
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#dceef0"}]},
        # Asks the time server each time the menu opens, so a day that began while playing counts.
        {"name": "OnlineTime", "components": [{"type": "OnlineTime"}]},
        obj("UI",
            [{"type": "Canvas", "matchWidthOrHeight": 0},
             {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, menu],
            [obj("Logo", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -70), size=(700, 296)),
                          image("logo", raycast=False, aspect=True)]),
             # The column sits about the middle, so taller screens spread logo, column and row apart.
             wide_button("SinglePlayerButton", "Single-Player", mid_rect(410), 96),
             wide_button("CoopButton", "Co-Op", mid_rect(230), 96),
             # Locked, the label stays grey until the menu colours it.
             wide_button("EndlessButton", "Endless", mid_rect(50), 96, extra_children=lock_badge),
             wide_button("CharactersButton", "Characters", mid_rect(-130), 96),
             wide_button("ShopButton", "Shop", mid_rect(-310), 96,
                         extra_children=[obj("Coin", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(86, 4), size=(80, 80)),
                                                      image("coin", raycast=False, aspect=True)])]),
             *bottom,
             question("UI/RequestScreen", "RequestScreen", "Question", "YesButton", "NoButton")]),
    ]


def row_text(name, x, width, align, size=46):
    return obj(name, [rect((0.5, 0.5), pivot=(0.5, 0.5), pos=(x, 0), size=(width, 70)),
                      text("", size, INK, align=align, min_size=24)])


def leaderboard_rows():
    rows = []
    for r in range(5):
        tint = "#ffffff66" if r % 2 == 0 else "#ffffff22"
        rows.append(obj(f"Row{r}", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -84 * r), size=(860, 84)),
                                    image(color=tint, raycast=False)],
                        [row_text("Rank", -360, 120, "MiddleLeft"), row_text("Name", -40, 520, "MiddleLeft"),
                         row_text("Score", 330, 180, "MiddleRight")]))
    return rows


def endless_panel():
    p = "EndlessMenu"
    buttons = [f"{p}/StartButton", f"{p}/BackButton", f"{p}/LeaderboardsButton", f"{p}/AchievementsButton",
               f"{p}/FramerateButton", f"{p}/RequestScreen/Panel/YesButton", f"{p}/RequestScreen/Panel/NoButton",
               f"{p}/LogInButton", f"{p}/Period/NextButton", f"{p}/Period/PrevButton"]
    texts = [f"{p}/Title", f"{p}/StartButton/Label", f"{p}/Record", f"{p}/DescriptionTitle",
             f"{p}/Description", f"{p}/RequestScreen/Panel/Question", f"{p}/RequestScreen/Panel/YesButton/Label",
             f"{p}/RequestScreen/Panel/NoButton/Label", f"{p}/LogInButton/Label", f"{p}/FPSWindow/FPSText",
             f"{p}/FramerateButton/FPSValue", f"{p}/Period/Name", f"{p}/NoScoreLoaded/Status"]
    rows = [f"{p}/Leaderboard/Row{r}" for r in range(5)]
    fields = {"type": "EndlessMenu", "button": buttons, "text": texts,
              "usernames": [f"{r}/Name" for r in rows], "scores": [f"{r}/Score" for r in rows],
              "ranks": [f"{r}/Rank" for r in rows], "mainMenu": "UI", "leaderboard": f"{p}/Leaderboard", "noScoreLoaded": f"{p}/NoScoreLoaded",
              "posTop": f"{p}/PosTop", "requestScreen": f"{p}/RequestScreen", "fpsWindow": f"{p}/FPSWindow",
              "notice": f"{p}/Notice"}
    arrow = lambda name, icon, x: round_button(name, icon, rect(pos=(x, 0), size=(110, 110)))
    return obj(p, [{"type": "Canvas", "matchWidthOrHeight": 0, "sortingOrder": 1}, stretch(), fields], [
        obj("Band", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 230)), image(color=MIST, raycast=False)]),
        obj("Title", [top_rect(-115, (760, 120)), text("Endless", 92, INK, min_size=50)]),
        {"name": "PosTop", "transform": {"position": [0, POS_TOP_Y, 0]}},
        obj("Heart", [top_rect(-300, (90, 90), -330), image("heart", raycast=False, aspect=True)]),
        obj("Record", [top_rect(-300, (600, 90), 60), text("", 60, INK, align="MiddleLeft", min_size=30)]),
        obj("DescriptionTitle", [top_rect(-400, (900, 70)), text("", 50, INK, align="MiddleLeft", min_size=26)]),
        obj("Description", [top_rect(-530, (900, 190)), text("", 40, INK, align="UpperLeft", min_size=22)]),
        obj("Period", [top_rect(-700, (860, 110))],
            [arrow("PrevButton", "icon_page_left", -375), arrow("NextButton", "icon_page_right", 375),
             obj("Name", [rect(size=(560, 90)), text("", 56, INK, min_size=28)])]),
        obj("Leaderboard", [top_rect(-770, (860, 420))], leaderboard_rows()),
        obj("NoScoreLoaded", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -770), size=(860, 420)),
                              image(color="#ffffff44", raycast=False)],
            [obj("Status", [stretch((-80, -60)), text("", 50, INK, min_size=26)])], active=False),
        obj("Notice", [top_rect(-1230, (900, 80)), text("", 40, "#b3261e", min_size=22)], active=False),
        wide_button("StartButton", "Start", bottom_rect(560, (640, 160)), 76, icon=True, extra_children=
                    [obj("Hearts", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(92, 4), size=(84, 84)),
                                    image("heart", raycast=False, aspect=True)])]),
        wide_button("LogInButton", "Log In", bottom_rect(380, (560, 130)), 56, "#8fb3ba", icon=True, extra_children=
                    [obj("Icon", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(78, 4), size=(70, 70)),
                                  image("icon_login", raycast=False, aspect=True)])]),
        bottom_button("BackButton", "icon_back", -400),
        bottom_button("LeaderboardsButton", "icon_leaderboard", -134),
        bottom_button("AchievementsButton", "icon_achievements", 134),
        bottom_button("FramerateButton", "icon_framerate", 400,
                      [obj("FPSValue", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 12), size=(120, 44)),
                                        text("60", 36, PAPER), shadow()])]),
        obj("FPSWindow", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 443), size=(960, 100)),
                          image("panel", raycast=False)],
            [obj("FPSText", [stretch((-60, -24)), text("", 44, INK, min_size=24)])], active=False),
        question(f"{p}/RequestScreen", "RequestScreen", "Question", "YesButton", "NoButton"),
    ], active=False)


LOOKS = ["player_single", "skin_1_cat", "skin_2_frog", "skin_3_robot", "skin_4_panda", "skin_5_alien"]


def look_button(k):
    y = 527 - 210 * k
    return obj(f"Look{k}", [rect(pos=(0, y), size=(600, 180)), image("button_wide"),
                            {"type": "Button", "pressedSprite": "button_wide_pressed",
                             "disabledColor": [1, 1, 1, 1]}],
               [obj("Picture", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(110, 8), size=(130, 130)),
                                image(LOOKS[k], raycast=False, aspect=True)]),
                obj("Label", [stretch((-260, -60), (60, 8)), text("", 60, PAPER, min_size=28), shadow()])])


def characters_panel():
    p = "CharacterSelect"
    # Narrow enough for the tallest screens, where the height weighs into the scale.
    tabs = [("PButton", "Player", -300), ("P1Button", "Player 1", 0), ("P2Button", "Player 2", 300)]
    fields = {"type": "CharactersSelect", "backButton": f"{p}/BackButton",
              "pButton": f"{p}/Tabs/PButton", "p1Button": f"{p}/Tabs/P1Button", "p2Button": f"{p}/Tabs/P2Button",
              "pText": f"{p}/Tabs/PButton/Label", "p1Text": f"{p}/Tabs/P1Button/Label",
              "p2Text": f"{p}/Tabs/P2Button/Label",
              "skinButtons": [f"{p}/Looks/Look{k}" for k in range(6)],
              "buttonText": [f"{p}/Looks/Look{k}/Label" for k in range(6)],
              "mainMenu": "UI", "text": f"{p}/Title",
              "standardPlayer": ["player_single", "player_coop1", "player_coop2"],
              "imgSPlayer": f"{p}/Looks/Look0/Picture",
              "alphaColor": [0.8, 0.86, 0.9, 1], "activatedColor": [1, 1, 1, 1],
              "pColor": [0.7, 0.78, 0.82, 1], "pActivatedColor": [1, 1, 1, 1],
              # The standard look's label in the colours of the role it belongs to.
              "playerColor": [[1, 1, 1, 1], [1, 0.93, 0.55, 1], [1, 0.8, 0.9, 1]],
              "shadowColor": [LABEL_SHADOW, [0.45, 0.3, 0.05, 0.7], [0.45, 0.1, 0.3, 0.7]],
              "posTop": f"{p}/PosTop", "selectImage": f"{p}/Looks/Marker"}
    return obj(p, [{"type": "Canvas", "matchWidthOrHeight": 0, "sortingOrder": 1}, stretch(), fields], [
        obj("Band", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 230)), image(color=MIST, raycast=False)]),
        obj("Title", [top_rect(-115, (760, 120)), text("Characters", 92, INK, min_size=50)]),
        {"name": "PosTop", "transform": {"position": [0, POS_TOP_Y, 0]}},
        obj("Tabs", [top_rect(-300, (1000, 120))],
            [obj(name, [rect(pos=(x, 0), size=(285, 110)), image("button_wide"),
                        {"type": "Button", "disabledColor": [1, 1, 1, 1]}],
                 [obj("Label", [stretch((-50, -34), (0, 6)), text(label, 48, PAPER, min_size=24), shadow()])])
             for name, label, x in tabs]),
        obj("Looks", [rect(pos=(0, -60), size=(700, 1300))],
            [obj("Marker", [rect(pos=(0, 527), size=(660, 226)), image("select_glow", raycast=False)])]
            + [look_button(k) for k in range(6)]),
        bottom_button("BackButton", "icon_back", -400),
    ], active=False)


def shop_panels():
    p, q = "ShopMenu", "ShopMenu2"
    fields = {"type": "ShopMenu", "sfxCollect": "coin", "backButton": f"{p}/BackButton",
              "button": [None, None, None, None, f"{q}/Reward/ClaimButton"], "mainMenu": "UI", "shopMenu2": q,
              "text": [f"{q}/Reward/Title", f"{q}/Reward/ClaimButton/Claimed/Label", None,
                       f"{q}/Reward/ClaimButton/NotClaimed/Label", None, f"{p}/Balance/Value"],
              "shopText": f"{p}/Title", "claimedObject": f"{q}/Reward/ClaimButton/Claimed",
              "notClaimedObject": f"{q}/Reward/ClaimButton/NotClaimed", "rewardClip": "yahoo",
              "posTop": f"{p}/PosTop", "waitingObject": f"{q}/Reward/Waiting",
              "waitingText": f"{q}/Reward/Waiting/Label"}
    shop = obj(p, [{"type": "Canvas", "matchWidthOrHeight": 0, "sortingOrder": 1}, stretch(), fields], [
        obj("Band", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 230)), image(color=MIST, raycast=False)]),
        obj("Title", [top_rect(-115, (760, 120)), text("Shop", 92, INK, min_size=50)]),
        {"name": "PosTop", "transform": {"position": [0, POS_TOP_Y, 0]}},
        obj("Balance", [top_rect(-330, (520, 130)), image("panel", raycast=False)],
            [obj("Coin", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(80, 0), size=(96, 96)),
                          image("coin", raycast=False, aspect=True)]),
             obj("Value", [stretch((-190, -30), (40, 0)), text("0", 72, INK, align="MiddleRight", min_size=36)])]),
        bottom_button("BackButton", "icon_back", -400),
    ], active=False)
    claim = obj("ClaimButton", [bottom_rect(150, (620, 160)), image("button_wide"),
                                {"type": "Button", "pressedSprite": "button_wide_pressed",
                                 "disabledColor": [0.56, 0.7, 0.73, 1]}],
                [obj("NotClaimed", [stretch()],
                     [obj("Label", [stretch((-100, -50), (0, 8)), text("Free", 70, PAPER, min_size=30), shadow()])]),
                 obj("Claimed", [stretch()],
                     [obj("Label", [stretch((-100, -50), (0, 8)), text("Claimed", 64, PAPER, min_size=30),
                                    shadow()])], active=False)])
    shop2 = obj(q, [{"type": "Canvas", "matchWidthOrHeight": 0.8, "sortingOrder": 1}, stretch()], [
        obj("Reward", [rect(pos=(0, -60), size=(860, 900)), image("panel", raycast=False)],
            [obj("Title", [top_rect(-120, (660, 110)), text("Daily Reward", 68, INK, min_size=34)]),
             obj("Coins", [rect(pos=(-40, 60), size=(300, 300)), image("coin", raycast=False, aspect=True)]),
             obj("Amount", [rect(pos=(170, 40), size=(220, 140)), text("+10", 96, INK, min_size=40)]),
             obj("Waiting", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 290), size=(720, 70))],
                 [obj("Label", [stretch(), text("", 40, INK, min_size=22)])], active=False),
             claim]),
    ], active=False)
    return [shop, shop2]


def main():
    scene = {"objects": hub() + [panel("LevelSelect", "Single-Player", SINGLE_BUTTONS, True),
                                 panel("LevelCoopSelect", "Co-Op", COOP_BUTTONS, False),
                                 endless_panel(), characters_panel(), *shop_panels()]}
    SCENE.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
