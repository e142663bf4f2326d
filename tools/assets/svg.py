"""Small SVG writer that only emits what SDL2_image's rasteriser understands.

Hex colours only, no <text>, <use> or clipPath, gradients in percent. Every shape
takes the one outline width W unless told otherwise.
"""
import math

from palette import INK

W = 6  # outline width in viewBox units on a 128 grid


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(fill="none", stroke=INK, sw=W, extra=""):
    a = f'fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round"'
        if "stroke-linecap" not in extra:
            a += ' stroke-linecap="round"'
    return a + (" " + extra if extra else "")


def circle(cx, cy, r, fill="none", stroke=INK, sw=W, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=INK, sw=W, extra=""):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'{attrs(fill, stroke, sw, extra)}/>')


def rect(x, y, w, h, rx=0, fill="none", stroke=INK, sw=W, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'{attrs(fill, stroke, sw, extra)}/>')


def path(d, fill="none", stroke=INK, sw=W, extra=""):
    return f'<path d="{d}" {attrs(fill, stroke, sw, extra)}/>'


def poly(points, fill="none", stroke=INK, sw=W, extra="", closed=True):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    tag = "polygon" if closed else "polyline"
    return f'<{tag} points="{pts}" {attrs(fill, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=W, extra=""):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
            f'{attrs("none", stroke, sw, extra)}/>')


def group(body, transform="", opacity=None):
    a = f' transform="{transform}"' if transform else ""
    if opacity is not None:
        a += f' opacity="{fmt(opacity)}"'
    return f"<g{a}>" + "".join(body) + "</g>"


def regular(cx, cy, r, n, start=-90):
    return [(cx + r * math.cos(math.radians(start + i * 360 / n)),
             cy + r * math.sin(math.radians(start + i * 360 / n))) for i in range(n)]


def star(cx, cy, r_out, r_in, n, start=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc(cx, cy, r, a0, a1):
    """Path data of a circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{fmt(x0)},{fmt(y0)} A{fmt(r)},{fmt(r)} 0 {large} 1 {fmt(x1)},{fmt(y1)}"


def highlight(cx, cy, rx, ry, opacity=0.45):
    """The soft white shine every rounded object carries at its upper left."""
    return ellipse(cx, cy, rx, ry, fill="#FFFFFF", stroke=None, extra=f'fill-opacity="{opacity}"')


def document(body, w=128, h=128):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + "\n".join(body) + "\n</svg>\n")


def circle_outline(cx, cy, r, steps=120):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def rounded_rect_outline(x, y, w, h, rx, steps=16):
    pts = []
    corners = ((x + w - rx, y + rx, -90), (x + w - rx, y + h - rx, 0), (x + rx, y + h - rx, 90), (x + rx, y + rx, 180))
    for cx, cy, a0 in corners:
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cx + rx * math.cos(a), cy + rx * math.sin(a)))
    return pts


def dashes(outline, dash, gap, stroke=INK, sw=W):
    """Dashes along a closed outline as separate open strokes.

    The rasteriser breaks dash patterns on closed shapes (a dark wedge at the
    start point at some sizes), so dashes are drawn as geometry instead. A dash
    of length 0 gives round dots."""
    closed = outline + outline[:1]
    d, pos, on, start = [], 0.0, True, closed[0]
    current = [start]
    left = dash
    for (x0, y0), (x1, y1) in zip(closed, closed[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        t = 0.0
        while seg - t > left:
            t += left
            p = (x0 + (x1 - x0) * t / seg, y0 + (y1 - y0) * t / seg)
            if on:
                current.append(p)
                d.append(current)
            current = [p]
            on = not on
            left = gap if not on else dash
        left -= seg - t
        if on:
            current.append((x1, y1))
    if on and len(current) > 1:
        d.append(current)
    body = " ".join("M" + " L".join(f"{fmt(float(px))},{fmt(float(py))}" for px, py in run) +
                    (f" L{fmt(float(run[0][0]) + 0.01)},{fmt(float(run[0][1]))}" if len(run) == 1 else "")
                    for run in d)
    return path(body, stroke=stroke, sw=sw)
