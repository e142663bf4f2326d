"""Menu and overlay pictures: buttons, icons, flags, panel, logo and maker's mark.

Icons are white with the ink outline so that they read on every button colour.
"""
import math

from palette import CALM, CORAL, INK, LEAF, MIST, PAPER, SIGN, SKY, STONE, SUN
from svg import arc, circle, group, highlight, path, poly, rect, star

FACE = "#2F6DB5"  # button face: white labels on it read at better than 5:1
LIP = "#1F5290"  # darker underside of a button


def corner_rect(x0, y0, x1, y1, tl=0, tr=0, br=0, bl=0):
    """Path data of a rectangle with its own radius per corner (flags need this without clipPath)."""
    return (f"M{x0 + tl},{y0} L{x1 - tr},{y0} Q{x1},{y0} {x1},{y0 + tr} L{x1},{y1 - br} Q{x1},{y1} {x1 - br},{y1} "
            f"L{x0 + bl},{y1} Q{x0},{y1} {x0},{y1 - bl} L{x0},{y0 + tl} Q{x0},{y0} {x0 + tl},{y0} Z")


def button_round(pressed):
    dy = 8 if pressed else 0
    lip = [] if pressed else [circle(64, 70, 54, fill=LIP)]
    return lip + [circle(64, 62 + dy, 54, fill=FACE), highlight(44, 36 + dy, 20, 9, 0.4)]


def button_wide(pressed):
    dy = 8 if pressed else 0
    lip = [] if pressed else [rect(6, 14, 244, 76, rx=38, fill=LIP)]
    return lip + [rect(6, 6 + dy, 244, 76, rx=38, fill=FACE), highlight(70, 24 + dy, 44, 7, 0.4)]


def icon_pause():
    return [rect(34, 24, 22, 80, rx=8, fill=PAPER), rect(72, 24, 22, 80, rx=8, fill=PAPER)]


def icon_play():
    return [poly([(40, 20), (104, 64), (40, 108)], fill=PAPER)]


def icon_restart():
    return [path(arc(64, 64, 38, -60, 230), stroke=INK, sw=22), path(arc(64, 64, 38, -60, 230), stroke=PAPER, sw=10),
            poly(arc_head(64, 64, 38, -60), fill=PAPER)]


def arc_head(cx, cy, r, a):
    """Arrow head at angle a of a circle, pointing against the clockwise sense."""
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    px, py = cx + r * c, cy + r * s
    return [(px + s * 20, py - c * 20), (px + c * 17, py + s * 17), (px - c * 17, py - s * 17)]


def icon_home():
    return [poly([(64, 14), (116, 60), (100, 60), (100, 110), (28, 110), (28, 60), (12, 60)], fill=PAPER),
            rect(52, 74, 24, 36, rx=6, fill=SKY)]


def icon_shield():
    return [path("M64,10 L110,26 Q112,86 64,118 Q16,86 18,26 Z", fill=SKY),
            path("M64,26 L94,36 Q94,78 64,100 Z", fill=PAPER, stroke=None, extra='fill-opacity="0.5"')]


def icon_slowmo():
    # An hourglass: slow motion halves the pace.
    return [rect(26, 10, 76, 14, rx=7, fill=STONE), rect(26, 104, 76, 14, rx=7, fill=STONE),
            path("M34,24 L94,24 Q94,50 64,64 Q94,78 94,104 L34,104 Q34,78 64,64 Q34,50 34,24 Z", fill=PAPER),
            path("M46,100 L82,100 Q76,84 64,78 Q52,84 46,100 Z", fill=SUN, stroke=None),
            path("M50,36 L78,36 Q72,48 64,52 Q56,48 50,36 Z", fill=SUN, stroke=None)]


def icon_solution():
    # A light bulb: the way through the level, shown once.
    return [path("M64,12 Q100,12 100,48 Q100,66 82,80 L82,92 L46,92 L46,80 Q28,66 28,48 Q28,12 64,12 Z", fill=SUN),
            highlight(52, 36, 10, 6, 0.6), rect(46, 96, 36, 10, rx=5, fill=STONE), rect(52, 108, 24, 10, rx=5, fill=STONE)]


def coin():
    return [circle(64, 64, 52, fill=SUN), circle(64, 64, 36, fill="none", stroke="#E0A526", sw=6),
            poly(star(64, 64, 20, 9, 5), fill=PAPER, stroke=None), highlight(44, 40, 14, 7, 0.5)]


def heart():
    return [path("M64,112 C20,82 8,58 14,38 C22,14 54,12 64,36 C74,12 106,14 114,38 C120,58 108,82 64,112 Z",
                 fill=CORAL), highlight(38, 38, 12, 7, 0.5)]


def lock():
    return [path("M40,58 L40,40 Q40,14 64,14 Q88,14 88,40 L88,58", sw=22),
            path("M40,58 L40,40 Q40,14 64,14 Q88,14 88,40 L88,58", stroke=MIST, sw=10),
            rect(22, 56, 84, 62, rx=16, fill=SUN), circle(64, 82, 9, fill=INK, stroke=None),
            rect(60, 84, 8, 18, rx=4, fill=INK, stroke=None)]


def speaker():
    return poly([(14, 48), (38, 48), (66, 22), (66, 106), (38, 80), (14, 80)], fill=PAPER)


def icon_volume(on):
    if on:
        waves = [path(arc(62, 64, r, -45, 45), stroke=PAPER, sw=8) for r in (22, 40)]
        return [speaker()] + [path(arc(62, 64, r, -45, 45), stroke=INK, sw=16) for r in (22, 40)] + waves
    return [speaker(), path("M82,44 L114,84 M114,44 L82,84", stroke=INK, sw=18),
            path("M82,44 L114,84 M114,44 L82,84", stroke=PAPER, sw=8)]


def note():
    return [path("M50,94 L50,22 L104,12 L104,84", sw=18), path("M50,94 L50,22 L104,12 L104,84", stroke=PAPER, sw=8),
            circle(36, 96, 16, fill=PAPER), circle(90, 86, 16, fill=PAPER)]


def icon_music(on):
    if on:
        return note()
    return note() + [path("M16,16 L112,112", stroke=INK, sw=18), path("M16,16 L112,112", stroke=CORAL, sw=8)]


def icon_privacy():
    # A page with a small shield: the privacy policy.
    return [rect(26, 12, 62, 86, rx=10, fill=PAPER),
            path("M40,34 L74,34 M40,50 L74,50 M40,66 L60,66", stroke=MIST, sw=7),
            path("M88,60 L114,70 Q114,104 88,118 Q62,104 62,70 Z", fill=LEAF)]


def icon_exit():
    # An open door with an arrow leaving through it.
    return [rect(22, 14, 56, 100, rx=8, fill=PAPER), circle(66, 66, 6, fill=INK, stroke=None),
            path("M74,64 L112,64", stroke=INK, sw=20), path("M74,64 L112,64", stroke=PAPER, sw=9),
            poly([(98, 44), (120, 64), (98, 84)], fill=PAPER)]


def icon_login():
    # A person's head and shoulders: signing in to the game services.
    return [circle(64, 44, 24, fill=PAPER), path("M22,112 Q22,74 64,74 Q106,74 106,112 Z", fill=PAPER)]


def select_glow():
    # The marker behind the chosen look: a soft golden frame.
    return [rect(6, 6, 244, 84, rx=40, fill="none", stroke=SUN, sw=10),
            rect(16, 16, 224, 64, rx=32, fill="none", stroke=PAPER, sw=4, extra='stroke-opacity="0.7"')]


def stripes(colours, vertical, weights=None):
    weights = weights or [1] * len(colours)
    total, pos, body, r, n = sum(weights), 0.0, [], 6, len(colours)
    for i, (c, wgt) in enumerate(zip(colours, weights)):
        a, b = pos, pos + wgt / total
        pos = b
        first, last = i == 0, i == n - 1
        if vertical:
            d = corner_rect(4 + a * 112, 4, 4 + b * 112, 76, r * first, r * last, r * last, r * first)
        else:
            d = corner_rect(4, 4 + a * 72, 116, 4 + b * 72, r * first, r * first, r * last, r * last)
        body.append(path(d, fill=c, stroke=None))
    return body


def flag_outline():
    return [rect(4, 4, 112, 72, rx=6)]


def flag_en():
    blue, red = "#012169", "#C8102E"
    body = [rect(4, 4, 112, 72, rx=6, fill=blue, stroke=None)]
    body.append(path("M4,4 L116,76 M116,4 L4,76", stroke=PAPER, sw=14, extra='stroke-linecap="butt"'))
    body.append(path("M4,4 L116,76 M116,4 L4,76", stroke=red, sw=5))
    body.append(path("M60,4 L60,76 M4,40 L116,40", stroke=PAPER, sw=22, extra='stroke-linecap="butt"'))
    body.append(path("M60,4 L60,76 M4,40 L116,40", stroke=red, sw=12, extra='stroke-linecap="butt"'))
    return body


def flags():
    return {
        "flag_en": flag_en() + flag_outline(),
        "flag_de": stripes(["#000000", "#DD0000", "#FFCE00"], False) + flag_outline(),
        "flag_fr": stripes(["#0055A4", "#FFFFFF", "#EF4135"], True) + flag_outline(),
        "flag_es": stripes(["#AA151B", "#F1BF00", "#AA151B"], False, [1, 2, 1]) + flag_outline(),
        "flag_it": stripes(["#009246", "#FFFFFF", "#CE2B37"], True) + flag_outline(),
    }


def icon_leaderboard():
    return [rect(48, 30, 32, 84, rx=6, fill=SUN), rect(12, 58, 32, 56, rx=6, fill=MIST),
            rect(84, 74, 32, 40, rx=6, fill=SIGN["automatic"]), poly(star(64, 16, 12, 5, 5), fill=PAPER, sw=3)]


def icon_achievements():
    return [path("M36,14 L92,14 L92,46 Q92,76 64,80 Q36,76 36,46 Z", fill=SUN),
            path("M36,24 Q12,24 16,44 Q20,58 38,58 M92,24 Q116,24 112,44 Q108,58 90,58", sw=7),
            rect(56, 78, 16, 18, fill=SUN), rect(34, 94, 60, 20, rx=6, fill=STONE),
            highlight(52, 30, 6, 10, 0.5)]


def icon_framerate():
    ticks = ""
    for a in range(-180, 1, 45):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        ticks += f"M{64 + 38 * c:.1f},{80 + 38 * s:.1f} L{64 + 46 * c:.1f},{80 + 46 * s:.1f} "
    return [path("M10,80 A54,54 0 0 1 118,80 Z", fill=PAPER), path(ticks, sw=5), path("M64,80 L94,44", sw=8),
            circle(64, 80, 9, fill=CORAL)]


def icon_back():
    return [poly([(14, 64), (58, 22), (58, 46), (114, 46), (114, 82), (58, 82), (58, 106)], fill=PAPER)]


def page_arrow(right):
    pts = [(44, 16), (100, 64), (44, 112), (30, 96), (68, 64), (30, 32)]
    if not right:
        pts = [(128 - x, y) for x, y in pts]
    return [poly(pts, fill=PAPER)]


def panel():
    return [rect(6, 14, 244, 236, rx=36, fill="#9FC3CA", stroke=None), rect(6, 6, 244, 236, rx=36, fill=CALM),
            rect(20, 20, 216, 208, rx=26, fill="none", stroke=PAPER, sw=4)]


LETTERS = [
    ("M30,44 L110,44 M70,44 L70,140", SUN),
    (arc(150, 112, 28, -89.9, 270) + " M178,84 L178,140", CORAL),
    (arc(230, 112, 28, -89.9, 270) + " M202,84 L202,180", SKY),
    ("M268,84 L285,140 L304,98 L323,140 L340,84", LEAF),
    (arc(390, 112, 28, -89.9, 270) + " M418,84 L418,140", SIGN["tap"]),
    ("M446,84 L470,140 M494,84 L458,180", SIGN["rotating"]),
]


def logo():
    # The canvas reaches below the descenders of p and y with their outline and shadow (180 + 8 + 20).
    # Stroke lettering: the rasteriser draws no <text>, and round strokes look friendlier anyway.
    shadow = [path(d, stroke=INK, sw=40, extra='stroke-opacity="0.2"') for d, _ in LETTERS]
    outline = [path(d, stroke=INK, sw=38) for d, _ in LETTERS]
    colour = [path(d, stroke=c, sw=24) for d, c in LETTERS]
    shine = [path(d, stroke=PAPER, sw=6, extra='stroke-opacity="0.35" stroke-dasharray="10 60"') for d, _ in LETTERS]
    return [group(shadow, "translate(6 8)")] + outline + colour + shine


def maker_mark():
    petals = [group([path("M64,64 Q48,34 64,14 Q80,34 64,64 Z", fill=c, sw=4)], f"rotate({a} 64 64)")
              for a, c in zip(range(0, 360, 72), [SUN, CORAL, SKY, LEAF, SIGN["rotating"]])]
    return [circle(64, 64, 60, fill=PAPER)] + petals + [circle(64, 64, 12, fill=INK, stroke=None)]


def sprites():
    sq = {
        "button_round": button_round(False), "button_round_pressed": button_round(True),
        "icon_pause": icon_pause(), "icon_play": icon_play(), "icon_restart": icon_restart(),
        "icon_home": icon_home(), "icon_shield": icon_shield(), "icon_slowmo": icon_slowmo(),
        "icon_solution": icon_solution(),
        "coin": coin(), "heart": heart(), "lock": lock(),
        "icon_volume_on": icon_volume(True), "icon_volume_off": icon_volume(False),
        "icon_music_on": icon_music(True), "icon_music_off": icon_music(False),
        "icon_leaderboard": icon_leaderboard(), "icon_achievements": icon_achievements(),
        "icon_framerate": icon_framerate(), "icon_back": icon_back(),
        "icon_page_left": page_arrow(False), "icon_page_right": page_arrow(True), "maker_mark": maker_mark(),
        "icon_privacy": icon_privacy(), "icon_exit": icon_exit(), "icon_login": icon_login(),
        # A page dot: white, so the list can tint the open page's dot dark.
        "dot": [circle(64, 64, 48, fill=PAPER, sw=12)],
    }
    out = {k: (v, 128, 128) for k, v in sq.items()}
    out.update({k: (v, 120, 80) for k, v in flags().items()})
    out.update({
        "button_wide": (button_wide(False), 256, 96), "button_wide_pressed": (button_wide(True), 256, 96),
        "panel": (panel(), 256, 256), "select_glow": (select_glow(), 256, 96), "logo": (logo(), 512, 216),
        "pixel": ([rect(0, 0, 8, 8, fill=PAPER, stroke=None)], 8, 8),
    })
    return out

