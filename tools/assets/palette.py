"""The one palette every sprite is drawn from (see content/STYLE.md)."""

# Neutrals
INK = "#263047"  # every outline, the pupils, dark symbols
PAPER = "#FFFFFF"  # arrows, highlights, symbols on colour
CALM = "#DCEEF0"  # background of levels and panels
MIST = "#B9D6DB"  # quiet shapes on the background (frame, track line)
STONE = "#8A97A8"  # inert things: walls, barriers, the robot skin
SHADOW = "#263047"  # drawn at low opacity

# Characters
SUN = "#FFC93C"  # single-player character, coins
SKY = "#3E8EDE"  # co-op player 1
CORAL = "#F0605D"  # co-op player 2, hearts, danger

# Sign kinds (each also has its own base shape or symbol)
SIGN = {
    "tap": "#FF9214",  # rounded square, single chevron
    "fast": "#AE1320",  # rounded square with speed lines, double chevron
    "sticky": "#0F388A",  # circle with a dotted ring
    "fast_sticky": "#8526D9",  # circle with dotted ring, double chevron
    "spinning": "#0F8A79",  # circle with notched rim (cog)
    "moving_a": "#C8EDB6",  # circle with rail notches
    "moving_b": "#FFE066",  # same shape, second colour
    "rotating": "#FA42AD",  # circle with circular arrows
    "automatic": "#B06C3B",  # hexagon with inward ticks
    "destructible": "#534C46",  # rounded square with a crack, dashed edge
    "swipe": "#94ECF9",  # diamond with four arrows
    "swipe_sticky": "#81AFE4",  # diamond with a dotted ring
}

# Tops by spin speed, and the reversing one
TOP = {
    "slow": "#6CC24A",  # one swirl
    "medium": "#FF9F1C",  # two swirls
    "fast": "#AE1320",  # three swirls
    "reverse": "#8B4FD8",  # two opposed arrows
}

# Other level elements
WATER = "#4FC3F7"
WATER_DEEP = "#2A9FD8"
ORB = "#FFD23F"
LIGHT = "#FFF3B0"
JELLY = "#FF8FC7"
JELLY_FAST = "#C04BD8"
ENEMY = "#7C4DFF"
HAZARD = "#E63946"
LASER = "#FF3D7F"
WOOD = "#C98A4B"
LEAF = "#6CC24A"
PORTAL = "#7C4DFF"
PORTAL_GLOW = "#B39DFF"

# The colours whose pairwise contrast matters for reading a level
CHECKED = dict(SIGN)
CHECKED.update({"player_single": SUN, "player_coop1": SKY, "player_coop2": CORAL})
CHECKED.update({"background": CALM})
