"""Level elements other than signs: tops, teleporters, water, orbs, keys, jellies,
hazards, barriers, the laser, the grappling hook, the frame, the finish and scenery."""
from palette import (CORAL, ENEMY, HAZARD, INK, JELLY, JELLY_FAST, LASER, LIGHT, MIST, ORB, PAPER,
                     PORTAL, PORTAL_GLOW, SKY, STONE, SUN, TOP, WATER, WATER_DEEP, WOOD)
from svg import arc, circle, circle_outline, dashes, ellipse, highlight, path, poly, rect, star


def swirls(n):
    body = []
    for i in range(n):
        a0 = i * 360 / n
        body.append(path(arc(64, 64, 32, a0, a0 + 100), stroke=PAPER, sw=8))
    return body


def top(colour, n):
    return [circle(64, 64, 54, fill=colour), highlight(40, 32, 18, 9, 0.35)] + swirls(n) + [
        circle(64, 64, 12, fill=PAPER)]


def reverse_top():
    body = [circle(64, 64, 54, fill=TOP["reverse"]), highlight(40, 32, 18, 9, 0.35)]
    body.append(path(arc(64, 64, 34, 200, 340), stroke=PAPER, sw=8))
    body.append(path(arc(64, 64, 34, 20, 160), stroke=PAPER, sw=8))
    # Heads pointing opposite ways: this top changes its sense every time it lets go.
    body.append(poly([(92, 30), (104, 52), (80, 48)], fill=PAPER, stroke=PAPER, sw=3))
    body.append(poly([(36, 98), (24, 76), (48, 80)], fill=PAPER, stroke=PAPER, sw=3))
    return body + [circle(64, 64, 12, fill=PAPER)]


def teleporter(target=False):
    if target:
        return [circle(64, 64, 52, fill=PORTAL_GLOW, stroke=None, extra='fill-opacity="0.6"'),
                dashes(circle_outline(64, 64, 52), 16, 10),
                circle(64, 64, 30, fill="none", stroke=PORTAL, sw=8), circle(64, 64, 10, fill=PAPER)]
    return [circle(64, 64, 56, fill=PORTAL), circle(64, 64, 42, fill=PORTAL_GLOW, stroke=None),
            path("M64,64 m-6,0 a6,6 0 1 1 12,0 a12,12 0 1 1 -24,0 a18,18 0 1 1 36,0 a24,24 0 1 1 -48,0",
                 stroke=PORTAL, sw=5), highlight(40, 28, 14, 6, 0.4)]


def water_area():
    waves = "".join(f"M{x},{y} q8,-6 16,0 t16,0" for x, y in ((14, 30), (70, 52), (24, 84), (76, 108)))
    return [rect(0, 0, 128, 128, fill=WATER, stroke=None), path(waves, stroke=PAPER, sw=4,
                                                               extra='stroke-opacity="0.6"')]


def water_border():
    d = "M0,20 " + " ".join(f"Q{x + 8},{8} {x + 16},{20} T{x + 32},20" for x in range(0, 128, 32))
    return [rect(0, 18, 128, 14, fill=WATER, stroke=None), path(d + " L128,32 L0,32 Z", fill=WATER_DEEP,
                                                               stroke=None),
            path(d, stroke=PAPER, sw=5)]


def bubble():
    return [circle(64, 64, 52, fill="#BDEBFF", stroke=PAPER, sw=6, extra='fill-opacity="0.35"'),
            path(arc(64, 64, 36, 200, 250), stroke=PAPER, sw=8)]


def orb(active=True):
    if not active:  # the ring around an orb that waits for the character's first pass
        ring = circle_outline(64, 64, 54)
        return [dashes(ring, 14, 10, sw=10), dashes(ring, 14, 10, stroke=PAPER, sw=4)]
    return [circle(64, 64, 40, fill=ORB), poly(star(64, 64, 22, 9, 4), fill=PAPER, stroke=None),
            highlight(50, 44, 10, 5, 0.6)]


def light_orb():
    grad = ('<defs><radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0%" stop-color="{LIGHT}" stop-opacity="0.9"/>'
            f'<stop offset="100%" stop-color="{LIGHT}" stop-opacity="0"/></radialGradient></defs>')
    return [grad, '<circle cx="64" cy="64" r="64" fill="url(#glow)"/>', circle(64, 64, 26, fill=LIGHT),
            highlight(56, 54, 8, 4, 0.8)]


def key(colour, n):
    bow = circle(40, 64, 24, fill=colour) if n == 1 else rect(14, 40, 50, 48, rx=12, fill=colour)
    shaft = path("M62,58 L112,58 L112,80 L100,80 L100,70 L88,70 L88,80 L76,80 L76,70 L62,70 Z", fill=colour)
    marks = [circle(40, 64, 7, fill=PAPER, sw=4)] if n == 1 else [
        circle(30, 64, 6, fill=PAPER, sw=4), circle(48, 64, 6, fill=PAPER, sw=4)]
    return [shaft, bow] + marks


def jelly(colour, fast=False):
    body = [path("M14,96 C14,34 114,34 114,96 Q98,86 89,98 Q77,88 64,98 Q51,88 39,98 Q30,86 14,96 Z",
                 fill=colour, extra='fill-opacity="0.92"'), highlight(44, 50, 14, 7, 0.5)]
    body += [circle(50, 72, 5, fill=INK, stroke=None), circle(78, 72, 5, fill=INK, stroke=None),
             path("M58,82 Q64,87 70,82", sw=4)]
    if fast:
        body.append(poly([(66, 20), (50, 48), (62, 48), (54, 70), (78, 38), (66, 38), (74, 20)], fill=SUN, sw=4))
    return body


def enemy():
    return [poly(star(64, 64, 60, 46, 10), fill=ENEMY), highlight(46, 38, 14, 7, 0.35),
            path("M40,52 L56,60 M88,52 L72,60", sw=6), circle(50, 70, 6, fill=PAPER, stroke=None),
            circle(78, 70, 6, fill=PAPER, stroke=None), path("M50,92 Q64,82 78,92", sw=5)]


def obstacle_spikes():
    return [poly(star(64, 64, 60, 34, 8), fill=STONE), circle(64, 64, 22, fill=HAZARD),
            highlight(56, 56, 8, 4, 0.5)]


def obstacle_block():
    bolts = [circle(x, y, 5, fill=MIST, sw=3) for x, y in ((30, 30), (98, 30), (30, 98), (98, 98))]
    return [rect(10, 10, 108, 108, rx=20, fill=STONE), highlight(42, 30, 20, 8, 0.3)] + bolts + [
        path("M40,64 L88,64", stroke=INK, sw=6)]


def gun():
    return [rect(60, 48, 58, 32, rx=10, fill=STONE), circle(54, 64, 40, fill=HAZARD), circle(54, 64, 16, fill=INK,
                                                                                           stroke=None),
            highlight(40, 42, 12, 6, 0.4)]


def bullet():
    return [path("M24,44 L80,44 Q112,44 112,64 Q112,84 80,84 L24,84 Z", fill=HAZARD),
            highlight(64, 54, 22, 4, 0.5)]


def target():
    return [circle(64, 64, 56, fill=PAPER), circle(64, 64, 40, fill=HAZARD, stroke=None),
            circle(64, 64, 26, fill=PAPER, stroke=None), circle(64, 64, 12, fill=HAZARD, stroke=None)]


def barrier(colour, n):
    stripes = "".join(f"M{x},58 L{x + 28},6 L{x + 48},6 L{x + 20},58 Z" for x in range(12, 236, 44))
    marks = [circle(128 + dx, 32, 9, fill=PAPER, sw=4) for dx in {0: [0], 1: [0], 2: [-14, 14]}[n]]
    body = [rect(4, 4, 248, 56, rx=18, fill=colour), path(stripes, fill=PAPER, stroke=None,
                                                         extra='fill-opacity="0.45"'),
            rect(4, 4, 248, 56, rx=18)]
    return body + (marks if n else [])


def laser_beam():
    grad = ('<defs><linearGradient id="beam" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{LASER}" stop-opacity="0.2"/>'
            '<stop offset="50%" stop-color="#FFFFFF" stop-opacity="1"/>'
            f'<stop offset="100%" stop-color="{LASER}" stop-opacity="0.2"/></linearGradient></defs>')
    return [grad, '<rect x="0" y="2" width="256" height="28" rx="14" fill="url(#beam)"/>',
            rect(0, 8, 256, 16, rx=8, fill="none", stroke=LASER, sw=4)]


def laser_emitter():
    return [rect(16, 30, 80, 68, rx=18, fill=STONE), rect(90, 46, 28, 36, rx=8, fill=LASER),
            circle(56, 64, 14, fill=LASER), highlight(40, 42, 14, 5, 0.35)]


def hook_item(alt=False):
    ring = PAPER if alt else SUN
    return [circle(64, 64, 46, fill=WOOD if not alt else SUN), circle(64, 64, 46, fill="none", stroke=INK),
            path("M64,30 L64,74 Q64,94 48,90 Q36,86 40,74", stroke=ring, sw=9),
            poly([(30, 76), (42, 64), (48, 80)], fill=ring, stroke=ring, sw=3), circle(64, 30, 6, fill=ring, sw=3)]


def hook_head():
    return [path("M20,64 L70,64", sw=10), path("M64,64 Q100,64 104,40 M64,64 Q100,64 104,88", sw=10),
            path("M20,64 L70,64", stroke=STONE, sw=5),
            path("M64,64 Q100,64 104,40 M64,64 Q100,64 104,88", stroke=STONE, sw=5), circle(64, 64, 10, fill=STONE)]


def rope():
    d = " ".join(f"M{x},12 L{x + 8},4" for x in range(0, 128, 8))
    return [rect(0, 3, 128, 10, rx=5, fill=WOOD, stroke=INK, sw=2), path(d, stroke="#8A5A2B", sw=2)]


def hook_target(round_=False):
    if round_:
        d = " ".join(arc(64, 64, 54, a, a + 50) for a in (-25 + 90 * i for i in range(4)))
    else:
        d = "M10,36 L10,10 L36,10 M92,10 L118,10 L118,36 M118,92 L118,118 L92,118 M36,118 L10,118 L10,92"
    return [path(d, stroke=INK, sw=16), path(d, stroke=CORAL, sw=7), circle(64, 64, 7, fill=CORAL, sw=4)]


FRAME = "#9FC3CA"  # top and bottom frame, a shade darker than the calm background


def wall(h):
    bricks = "".join(f"M8,{y} L56,{y}" for y in range(64, h, 64))
    return [rect(4, 0, 56, h, rx=14, fill=STONE), path(bricks, stroke="#6F7B8C", sw=4),
            rect(12, 8, 10, h - 16, rx=5, fill=PAPER, stroke=None, extra='fill-opacity="0.25"')]


def frame_piece(h, bottom):
    edge = h - 14 if not bottom else 14
    scallops = "M0,{e} ".format(e=edge) + " ".join(
        f"Q{x + 16},{edge + (14 if not bottom else -14)} {x + 32},{edge}" for x in range(0, 512, 32))
    fill_d = scallops + (f" L512,0 L0,0 Z" if not bottom else f" L512,{h} L0,{h} Z")
    return [path(fill_d, fill=FRAME, stroke=None), path(scallops, stroke=INK, sw=6),
            path(fill_d, fill=PAPER, stroke=None, extra='fill-opacity="0.15"')]


def finish_line():
    # Twenty columns of 25 fill the 500 wide band exactly; a small corner radius keeps the squares inside.
    cells = "".join(f"M{6 + 25 * i},{6 + 26 * j} h25 v26 h-25 Z" for i in range(20) for j in (0, 1) if (i + j) % 2 == 0)
    return [rect(6, 6, 500, 52, rx=4, fill=PAPER), path(cells, fill=INK, stroke=None), rect(6, 6, 500, 52, rx=4)]


def finish_overlay():
    grad = ('<defs><linearGradient id="fade" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{SUN}" stop-opacity="0.75"/>'
            f'<stop offset="100%" stop-color="{PAPER}" stop-opacity="0"/></linearGradient></defs>')
    return [grad, '<rect x="0" y="0" width="512" height="128" fill="url(#fade)"/>']


def cloud():
    d = "M40,104 Q8,104 12,80 Q14,58 42,60 Q48,26 90,30 Q118,8 150,30 Q190,22 200,56 Q244,58 242,84 Q240,104 214,104 Z"
    return [path(d, fill=PAPER), highlight(96, 50, 30, 8, 0.8)]


def bird():
    return [ellipse(64, 70, 36, 26, fill=SKY), path("M46,64 Q64,30 88,60", fill="#2F74BD"),
            poly([(98, 66), (118, 72), (98, 78)], fill=SUN, sw=4), circle(84, 62, 5, fill=INK, stroke=None),
            highlight(52, 60, 10, 5, 0.35)]


def boat():
    return [path("M14,104 L242,104 L206,144 L50,144 Z", fill=CORAL), path("M128,100 L128,14", sw=6),
            path("M132,18 L208,90 L132,90 Z", fill=PAPER), path("M124,30 L64,90 L124,90 Z", fill=SUN),
            path("M40,118 L216,118", stroke=PAPER, sw=5)]


def sprites():
    sq = {
        "spintop_slow": top(TOP["slow"], 1), "spintop_medium": top(TOP["medium"], 2),
        "spintop_fast": top(TOP["fast"], 3), "spintop_reverse": reverse_top(),
        "teleporter": teleporter(), "teleporter_target": teleporter(True),
        "water_area": water_area(), "bubble": bubble(),
        "orb": orb(), "orb_inactive": orb(False), "orb_light": light_orb(),
        "key_p1": key(SKY, 1), "key_p2": key(CORAL, 2),
        "jelly": jelly(JELLY), "jelly_fast": jelly(JELLY_FAST, True),
        "enemy": enemy(), "obstacle_spikes": obstacle_spikes(), "obstacle_block": obstacle_block(),
        "gun": gun(), "bullet": bullet(), "target": target(), "laser_emitter": laser_emitter(),
        "hook_item": hook_item(), "hook_item_blink": hook_item(True), "hook_head": hook_head(),
        "hook_target_sign": hook_target(), "hook_target_spintop": hook_target(True), "bird": bird(),
    }
    out = {k: (v, 128, 128) for k, v in sq.items()}
    out.update({
        "water_border": (water_border(), 128, 32), "rope": (rope(), 128, 16),
        "barrier": (barrier(STONE, 0), 256, 64), "barrier_p1": (barrier(SKY, 1), 256, 64),
        "barrier_p2": (barrier(CORAL, 2), 256, 64), "laser_increase": (laser_beam(), 256, 32),
        "wall_side": (wall(512), 64, 512), "wall_side_tall": (wall(1024), 64, 1024),
        "frame_top": (frame_piece(96, False), 512, 96), "frame_top_tall": (frame_piece(192, False), 512, 192),
        "frame_bottom": (frame_piece(96, True), 512, 96),
        "frame_bottom_tall": (frame_piece(192, True), 512, 192),
        "finish_line": (finish_line(), 512, 64), "finish_overlay": (finish_overlay(), 512, 128),
        "cloud": (cloud(), 256, 128), "boat": (boat(), 256, 160),
    })
    return out

