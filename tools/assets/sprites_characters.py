"""The character's looks, its shield, its arrow and the drop shadows.

The character's picture faces down at rotation 0, so faces sit in the lower half.
"""
from palette import CORAL, INK, PAPER, SHADOW, SKY, STONE, SUN
from svg import circle, ellipse, highlight, path, poly, rect

CHEEK = "#FF7A9A"


def eyes(y=80, dx=16, r=11, pupil=6):
    body = []
    for x in (64 - dx, 64 + dx):
        body.append(ellipse(x, y, r, r + 2, fill=PAPER, sw=4))
        body.append(circle(x, y + 4, pupil, fill=INK, stroke=None))
        body.append(circle(x - 2, y + 1, 2, fill=PAPER, stroke=None))
    return body


def face(y=80):
    return eyes(y) + [
        ellipse(36, y + 14, 7, 4, fill=CHEEK, stroke=None, extra='fill-opacity="0.6"'),
        ellipse(92, y + 14, 7, 4, fill=CHEEK, stroke=None, extra='fill-opacity="0.6"'),
        path(f"M56,{y + 18} Q64,{y + 25} 72,{y + 18}", sw=4),
    ]


def blob(colour, marks=()):
    return list(marks) + [circle(64, 64, 50, fill=colour), highlight(46, 38, 16, 10)] + face()


def dots(n):
    """Back markings that tell the co-op players apart without colour."""
    xs = {1: [64], 2: [50, 78]}[n]
    return [circle(x, 26, 8, fill=PAPER, sw=4) for x in xs]


def player_single():
    tuft = path("M58,16 Q64,2 72,12", sw=5)
    return [tuft] + blob(SUN)


def player_coop(n, colour):
    return blob(colour) + dots(n)


def skin_cat():
    ears = [poly([(22, 40), (30, 6), (54, 20)], fill="#FFB26B"), poly([(106, 40), (98, 6), (74, 20)], fill="#FFB26B")]
    whiskers = [path("M20,96 L40,94 M20,104 L40,100 M108,96 L88,94 M108,104 L88,100", sw=3)]
    stripes = [path("M52,18 L56,30 M64,15 L64,30 M76,18 L72,30", sw=4)]
    return ears + [circle(64, 64, 50, fill="#FFB26B"), highlight(46, 40, 14, 9)] + stripes + face() + whiskers


def skin_frog():
    bulges = [circle(40, 92, 18, fill="#6CC24A"), circle(88, 92, 18, fill="#6CC24A")]
    body = [circle(64, 60, 48, fill="#6CC24A"), highlight(46, 34, 14, 9)] + bulges
    body += eyes(y=93, dx=24, r=10, pupil=6)
    body += [path("M50,112 Q64,120 78,112", sw=4), circle(64, 40, 5, fill="#4E9A33", stroke=None)]
    return body


def skin_robot():
    body = [line_antenna(), circle(64, 12, 7, fill=CORAL, sw=4)]
    body += [rect(16, 18, 96, 96, rx=22, fill=STONE), highlight(40, 36, 16, 8)]
    body += [rect(30, 68, 68, 28, rx=12, fill=INK, stroke=None)]
    body += [circle(48, 82, 7, fill="#7FE7FF", stroke=None), circle(80, 82, 7, fill="#7FE7FF", stroke=None)]
    body += [path("M46,106 L82,106", sw=4), circle(24, 60, 4, fill=PAPER, stroke=None)]
    return body


def line_antenna():
    return path("M64,18 L64,12", sw=5)


def skin_panda():
    ears = [circle(26, 28, 15, fill=INK), circle(102, 28, 15, fill=INK)]
    patches = [ellipse(46, 82, 15, 17, fill=INK, stroke=None), ellipse(82, 82, 15, 17, fill=INK, stroke=None)]
    pupils = []
    for x in (46, 82):
        pupils += [circle(x, 86, 6, fill=PAPER, stroke=None), circle(x, 87, 3, fill=INK, stroke=None)]
    nose = [ellipse(64, 100, 6, 4, fill=INK, stroke=None), path("M58,108 Q64,113 70,108", sw=4)]
    return ears + [circle(64, 64, 50, fill=PAPER), highlight(46, 38, 16, 10, 0.9)] + patches + pupils + nose


def skin_alien():
    antennae = [path("M44,20 L34,6", sw=5), path("M84,20 L94,6", sw=5),
                circle(34, 6, 5, fill="#C6F26B", sw=4), circle(94, 6, 5, fill="#C6F26B", sw=4)]
    body = antennae + [circle(64, 64, 50, fill="#9B7BFF"), highlight(46, 38, 16, 10)]
    for x, y, r in ((42, 80, 9), (64, 72, 11), (86, 80, 9)):
        body += [circle(x, y, r, fill=PAPER, sw=4), circle(x, y + 3, r / 2, fill=INK, stroke=None)]
    body += [path("M54,102 Q64,110 74,102", sw=4)]
    return body


def shield():
    return [
        circle(64, 64, 58, fill="#7FD8FF", stroke=None, extra='fill-opacity="0.3"'),
        circle(64, 64, 58, fill="none", stroke=SKY, sw=6),
        path("M22,52 A44,44 0 0 1 52,22", stroke=PAPER, sw=7, extra='stroke-opacity="0.85"'),
        circle(98, 98, 4, fill=PAPER, stroke=None, extra='fill-opacity="0.8"'),
    ]


def player_arrow():
    # Points down, the way the character faces at rotation 0.
    return [poly([(64, 112), (28, 60), (50, 60), (50, 16), (78, 16), (78, 60), (100, 60)], fill=PAPER)]


def shadow(shape):
    o = 'fill-opacity="0.28"'
    if shape == "round":
        return [circle(64, 64, 54, fill=SHADOW, stroke=None, extra=o)]
    return [rect(10, 10, 108, 108, rx=26, fill=SHADOW, stroke=None, extra=o)]


def sprites():
    return {
        "player_single": (player_single(), 128, 128),
        "player_coop1": (player_coop(1, SKY), 128, 128),
        "player_coop2": (player_coop(2, CORAL), 128, 128),
        "skin_1_cat": (skin_cat(), 128, 128),
        "skin_2_frog": (skin_frog(), 128, 128),
        "skin_3_robot": (skin_robot(), 128, 128),
        "skin_4_panda": (skin_panda(), 128, 128),
        "skin_5_alien": (skin_alien(), 128, 128),
        "shield": (shield(), 128, 128),
        "player_arrow": (player_arrow(), 128, 128),
        "shadow_round": (shadow("round"), 128, 128),
        "shadow_square": (shadow("square"), 128, 128),
    }

