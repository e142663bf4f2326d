#!/usr/bin/env python3
"""Simulates colour-blind vision on the palette and lists how far apart the colours stay.

Uses the Machado, Oliveira and Fernandes (2009) matrices at full severity, applied in
linear sRGB, and measures differences as CIEDE2000 in CIELAB (D65). Pairs closer than
the threshold are printed: those must differ by shape or symbol, which content/STYLE.md
states for every one of them.
Usage: check_palette.py [threshold]   (default 12)
"""
import itertools
import math
import sys

import palette

MACHADO = {
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
}


def to_linear(hex_colour):
    rgb = [int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb]


def simulate(lin, matrix):
    if matrix is None:
        return lin
    return [min(1.0, max(0.0, sum(m * c for m, c in zip(row, lin)))) for row in matrix]


def to_lab(lin):
    r, g, b = lin
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in (x, y, z)]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def ciede2000(lab1, lab2):
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25 ** 7)))
    a1p, a2p = a1 * (1 + g), a2 * (1 + g)
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360
    h2p = math.degrees(math.atan2(b2, a2p)) % 360
    dl, dc = l2 - l1, c2p - c1p
    dh = h2p - h1p
    if c1p * c2p == 0:
        dh = 0
    elif dh > 180:
        dh -= 360
    elif dh < -180:
        dh += 360
    dhh = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    l_mean, cp_mean = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        h_mean = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        h_mean = (h1p + h2p) / 2
    else:
        h_mean = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(h_mean - 30)) + 0.24 * math.cos(math.radians(2 * h_mean))
         + 0.32 * math.cos(math.radians(3 * h_mean + 6)) - 0.20 * math.cos(math.radians(4 * h_mean - 63)))
    sl = 1 + 0.015 * (l_mean - 50) ** 2 / math.sqrt(20 + (l_mean - 50) ** 2)
    sc = 1 + 0.045 * cp_mean
    sh = 1 + 0.015 * cp_mean * t
    rt = (-2 * math.sqrt(cp_mean ** 7 / (cp_mean ** 7 + 25 ** 7))
          * math.sin(math.radians(60 * math.exp(-((h_mean - 275) / 25) ** 2))))
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dhh / sh) ** 2 + rt * (dc / sc) * (dhh / sh))


def report(colours, threshold):
    visions = [("normal", None)] + list(MACHADO.items())
    for vision, matrix in visions:
        labs = {name: to_lab(simulate(to_linear(c), matrix)) for name, c in colours.items()}
        pairs = sorted((ciede2000(labs[a], labs[b]), a, b) for a, b in itertools.combinations(labs, 2))
        close = [p for p in pairs if p[0] < threshold]
        print(f"{vision:13s} min dE2000 {pairs[0][0]:5.1f} ({pairs[0][1]} / {pairs[0][2]}); "
              f"{len(close)} pairs below {threshold}")
        for d, a, b in close:
            print(f"    {d:5.1f}  {a} / {b}")


def main():
    threshold = float(sys.argv[1]) if len(sys.argv) > 1 else 12.0
    print("Sign kinds:")
    report(palette.SIGN, threshold)
    print("\nEverything that must be told apart in a level:")
    report(palette.CHECKED, threshold)


if __name__ == "__main__":
    main()
