"""Direction signs: one base plate per kind and the arrows laid over them.

Arrows point right (+x) at rotation 0; the game rotates them. The kind is told by the
base's outline shape and its white symbol first, by colour second.
"""
import math

from palette import INK, MIST, PAPER, SIGN, STONE
from svg import arc, circle, circle_outline, dashes, group, highlight, path, poly, rect, regular, rounded_rect_outline

O = 'fill-opacity="0.9"'


def square_base(colour):
    return [rect(8, 8, 112, 112, rx=28, fill=colour), highlight(38, 28, 20, 9, 0.35)]


def round_base(colour):
    return [circle(64, 64, 56, fill=colour), highlight(40, 32, 18, 9, 0.35)]


def diamond_base(colour):
    return [poly([(64, 4), (124, 64), (64, 124), (4, 64)], fill=colour), highlight(50, 34, 14, 7, 0.35)]


def hexagon_base(colour):
    return [poly(regular(64, 64, 60, 6, start=0), fill=colour), highlight(42, 32, 16, 8, 0.35)]


def dotted_ring(r=38):
    return [dashes(circle_outline(64, 64, r), 0.1, 14, stroke=PAPER, sw=7)]


def speed_lines():
    return [path("M16,44 L30,44 M12,64 L26,64 M16,84 L30,84", stroke=PAPER, sw=6)]


def crack():
    return [
        dashes(rounded_rect_outline(20, 20, 88, 88, 18), 10, 8, stroke=PAPER, sw=4),
        path("M86,10 L74,32 L90,42 L70,62", stroke=PAPER, sw=6),
    ]


def cog(colour):
    pts = []
    for i in range(240):
        a = 2 * math.pi * i / 240
        r = 52 + 7 * math.tanh(3 * math.cos(12 * a)) / math.tanh(3)
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    return [poly(pts, fill=colour), highlight(40, 34, 16, 8, 0.35),
            dashes(circle_outline(64, 64, 34), 12, 9, stroke=PAPER, sw=5)]


def rotating_marks():
    marks = []
    for a0 in (200, 20):
        marks.append(path(arc(64, 64, 42, a0, a0 + 120), stroke=PAPER, sw=7))
        a = math.radians(a0 + 120)
        tip = (64 + 42 * math.cos(a), 64 + 42 * math.sin(a))
        tangent = (-math.sin(a), math.cos(a))
        normal = (math.cos(a), math.sin(a))
        head = [(tip[0] + tangent[0] * 12, tip[1] + tangent[1] * 12),
                (tip[0] + normal[0] * 10, tip[1] + normal[1] * 10),
                (tip[0] - normal[0] * 10, tip[1] - normal[1] * 10)]
        marks.append(poly(head, fill=PAPER, stroke=PAPER, sw=3))
    return marks


def magnet_ticks():
    ticks = []
    for x, y in regular(64, 64, 44, 6, start=30):
        ticks.append(path(f"M{x:.1f},{y:.1f} L{64 + (x - 64) * 0.7:.1f},{64 + (y - 64) * 0.7:.1f}",
                          stroke=PAPER, sw=7))
    return ticks + [circle(64, 64, 10, fill=PAPER, stroke=None)]


def rail_notches():
    return [poly([(8, 64), (22, 52), (22, 76)], fill=PAPER, sw=4),
            poly([(120, 64), (106, 52), (106, 76)], fill=PAPER, sw=4)]


def arrow(x0=22, x1=106, half=14, head=32):
    hx = x1 - head * 1.15
    return poly([(x0, 64 - half), (hx, 64 - half), (hx, 64 - head), (x1, 64), (hx, 64 + head),
                 (hx, 64 + half), (x0, 64 + half)], fill=PAPER)


def chevrons():
    return [poly([(x, 30), (x + 22, 30), (x + 54, 64), (x + 22, 98), (x, 98), (x + 32, 64)], fill=PAPER)
            for x in (16, 50)]


def sticky_arrow():
    return [arrow(40, 108), circle(30, 64, 16, fill=PAPER)]


def sticky_chevrons():
    return [circle(22, 64, 13, fill=PAPER)] + [
        poly([(x, 34), (x + 20, 34), (x + 48, 64), (x + 20, 94), (x, 94), (x + 28, 64)], fill=PAPER)
        for x in (38, 66)]


def cracked_arrow():
    return [arrow(), path("M54,48 L62,60 L52,68 L60,80", stroke=INK, sw=4)]


def hub_arrow():
    # Turns about its centre with the sign.
    return [arrow(16, 112, 12, 28), circle(64, 64, 15, fill=PAPER), circle(64, 64, 5, fill=INK, stroke=None)]


def pull_arrow():
    # Bars at the tail: this sign acts on its own.
    return [arrow(40, 110), path("M18,46 L18,82 M30,46 L30,82", stroke=INK, sw=14),
            path("M18,46 L18,82 M30,46 L30,82", stroke=PAPER, sw=4)]


def swipe_arrow(angle):
    head = poly([(64, 18), (100, 62), (76, 62), (76, 100), (52, 100), (52, 62), (28, 62)], fill=PAPER)
    return [group([head], f"rotate({angle} 64 64)")]


def swipe_symbol():
    return [circle(64, 64, 14, fill=PAPER, stroke=None),
            path("M34,64 L46,64 M82,64 L94,64 M64,34 L64,46 M64,82 L64,94", stroke=PAPER, sw=6)]


def sprites():
    s = SIGN
    out = {
        "sign_tap_base": square_base(s["tap"]),
        "sign_tap_arrow": [arrow()],
        "sign_fast_base": square_base(s["fast"]) + speed_lines(),
        "sign_fast_arrow": chevrons(),
        "sign_sticky_base": round_base(s["sticky"]) + dotted_ring(),
        "sign_sticky_arrow": sticky_arrow(),
        "sign_fast_sticky_base": round_base(s["fast_sticky"]) + dotted_ring() + dotted_ring(50),
        "sign_fast_sticky_arrow": sticky_chevrons(),
        "sign_spinning_base": cog(s["spinning"]),
        "sign_spinning_arrow": hub_arrow(),
        "sign_moving_base_a": round_base(s["moving_a"]) + dotted_ring() + rail_notches(),
        "sign_moving_base_b": round_base(s["moving_b"]) + dotted_ring() + rail_notches(),
        "sign_rotating_base": round_base(s["rotating"]) + rotating_marks(),
        "sign_rotating_arrow": [arrow(18, 110, 12, 28)],
        "sign_automatic_base": hexagon_base(s["automatic"]) + magnet_ticks(),
        "sign_automatic_arrow": pull_arrow(),
        "sign_destructible_base": square_base(s["destructible"]) + crack(),
        "sign_destructible_arrow": cracked_arrow(),
        "sign_swipe_base": diamond_base(s["swipe"]) + swipe_symbol(),
        "sign_swipe_sticky_base": diamond_base(s["swipe_sticky"]) + dotted_ring(30),
        "sign_inactive_base": [rect(8, 8, 112, 112, rx=28, fill=MIST, stroke=None),
                               dashes(rounded_rect_outline(8, 8, 112, 112, 28), 14, 10),
                               circle(64, 64, 20, fill="none", stroke=STONE, sw=6)],
        "track_marker": [circle(64, 64, 22, fill=MIST), circle(64, 64, 8, fill=PAPER, stroke=None)],
    }
    # One arrow: the sign turns its four copies, and its sticky and cracked looks swap one picture into all four.
    out["sign_swipe_arrow_right"] = swipe_arrow(90)
    sprites_ = {k: (v, 128, 128) for k, v in out.items()}
    # Upright and plain: the sign stretches it along its track, so dashes would stretch with it.
    sprites_["track_line"] = ([rect(3, 1, 10, 126, rx=5, fill=MIST, sw=2), rect(7, 4, 2, 120, fill=PAPER, stroke=None)],
                              16, 128)
    return sprites_
