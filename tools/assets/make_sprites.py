#!/usr/bin/env python3
"""Writes every sprite of content/sprites/ from the drawing code beside it.

Usage: make_sprites.py [output folder]   (default: content/sprites of this repository)
Files that no drawing produces any more are reported, not deleted.
"""
import os
import re
import sys

import sprites_characters
import sprites_level
import sprites_signs
import sprites_ui
from svg import document

NAME = re.compile(r"^[a-z0-9]+(_[a-z0-9]+)*$")


def all_sprites():
    out = {}
    for module in (sprites_characters, sprites_signs, sprites_level, sprites_ui):
        for name, value in module.sprites().items():
            if name in out:
                raise SystemExit(f"make_sprites: {name} is drawn twice")
            if not NAME.match(name):
                raise SystemExit(f"make_sprites: {name} is not lower_snake_case")
            out[name] = value
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "sprites")
    os.makedirs(target, exist_ok=True)
    sprites = all_sprites()
    for name, (body, w, h) in sorted(sprites.items()):
        with open(os.path.join(target, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(document(body, w, h))
    stale = sorted(f for f in os.listdir(target) if f.endswith(".svg") and f[:-4] not in sprites)
    for f in stale:
        print(f"make_sprites: {f} is not drawn by any script", file=sys.stderr)
    print(f"make_sprites: wrote {len(sprites)} sprites to {os.path.normpath(target)}")


if __name__ == "__main__":
    main()
