"""Hair: the front piece (fringe, crown and side locks, drawn over the face and clothes) and
the back piece (volume and length, drawn behind the body). A front and a back of the same
style number belong together."""

import math

from .svg import Layer, Tube, outlined, shade, light, outline_of, circle_points, smooth_points
from .doll import CX, HEAD_CY, HEAD_TOP, HEAD_HW, EYE_Y, SW

# fringe: the forehead edge; locks: side lock length (y of the tip); back: the back piece kind
HAIR_STYLES = [
    dict(name="bob", fringe="blunt", locks=178, back="bob", length=196),
    dict(name="long", fringe="parted", locks=300, back="long", length=340),
    dict(name="twintails", fringe="blunt", locks=160, back="twintails", length=350),
    dict(name="ponytail", fringe="swept", locks=168, back="ponytail", length=320),
    dict(name="curly", fringe="wavy", locks=232, back="curly", length=300, curly=True),
    dict(name="pixie", fringe="spiky", locks=0, back="short", length=170),
    dict(name="buns", fringe="blunt", locks=150, back="buns", length=180),
    dict(name="verylong", fringe="none", locks=390, back="long", length=450),
    dict(name="wavy", fringe="swept", locks=222, back="wavy", length=250),
    dict(name="hime", fringe="blunt", locks=196, back="long", length=390, flat=True),
    dict(name="braid", fringe="parted", locks=140, back="short", length=196, braid=True),
    dict(name="fluffy", fringe="choppy", locks=205, back="curly", length=255, curly=True, volume=6),
    dict(name="halfup", fringe="parted", locks=260, back="halfup", length=345),
    dict(name="spiky", fringe="spiky", locks=120, back="short", length=160, volume=8),
]

TEMPLE_Y = EYE_Y - 14


def style_of(style):
    return HAIR_STYLES[style % len(HAIR_STYLES)]


def _crown(v):
    """The outer arc of the hair over the skull, left temple to right temple."""
    rx = HEAD_HW + 6 + v
    ry = HEAD_CY - HEAD_TOP + 10 + v
    pts = [(CX - rx, TEMPLE_Y + 4)]
    pts += [(CX + rx * math.cos(a), HEAD_CY - 6 + ry * math.sin(a))
            for a in [math.pi + math.pi * i / 24 for i in range(25)]]
    pts.append((CX + rx, TEMPLE_Y + 4))
    return pts


def _fringe(kind):
    """The forehead edge from the right temple to the left one."""
    r = (CX + HEAD_HW - 4, TEMPLE_Y + 6)
    l = (CX - HEAD_HW + 4, TEMPLE_Y + 6)
    y = 100.0
    if kind == "none":
        return [r] + [(CX + 44 * math.cos(a), 92 - 26 * math.sin(a)) for a in [math.pi * i / 10 for i in range(11)]] + [l]
    if kind == "parted":
        return [r, (CX + 40, 98), (CX + 16, 80), (CX + 3, 66), (CX - 3, 66), (CX - 16, 80), (CX - 40, 98), l]
    if kind == "swept":
        return [r, (CX + 38, 106), (CX + 14, 96), (CX - 10, 84), (CX - 30, 76), (CX - 46, 82), l]
    pts = [r]
    teeth = {"blunt": 7, "spiky": 6, "wavy": 6, "choppy": 8}[kind]
    depth = {"blunt": 5, "spiky": 14, "wavy": 6, "choppy": 10}[kind]
    x0, x1 = CX + 46, CX - 46
    for i in range(teeth * 2 + 1):
        t = i / (teeth * 2)
        x = x0 + (x1 - x0) * t
        up = (i % 2 == 1)
        if kind == "choppy":
            d = depth * (0.4 + 0.6 * ((i * 7) % 5) / 4)
        else:
            d = depth
        pts.append((x, y - (d if up else 0) + 4 * abs(t - 0.5) ** 2 * 8))
    pts.append(l)
    return pts


def _lock(side, tip_y, width=11.0, flat=False, curly=False):
    x = CX + side * (HEAD_HW - 1)
    keys = [(x, TEMPLE_Y - 4, width), (x + side * 2, (TEMPLE_Y + tip_y) / 2, width * 0.95),
            (x + side * (1 if flat else 4), tip_y, width * (0.9 if flat else 0.35))]
    return Tube.through(keys, 5)


def _braid(side):
    keys = [(CX + side * 50, 150, 11), (CX + side * 52, 210, 10), (CX + side * 48, 270, 8.5), (CX + side * 46, 300, 6)]
    return Tube.through(keys, 5)


def hair_front(style, colour):
    s = style_of(style)
    v = s.get("volume", 0)
    line = outline_of(colour)
    lay = Layer()
    shapes = []
    crown = _crown(v)
    fringe = _fringe(s["fringe"])
    shapes.append(crown + fringe)
    if s["locks"]:
        for side in (-1, 1):
            tube = _lock(side, s["locks"], 12 + v * 0.5, s.get("flat"), s.get("curly"))
            shapes.append(tube.outline(end_cap=None if s.get("flat") else ("round",)))
    if s.get("curly"):
        for a in range(0, 13):
            ang = math.pi + math.pi * a / 12
            shapes.append(circle_points(CX + (HEAD_HW + 7 + v) * math.cos(ang),
                                        HEAD_CY - 6 + (HEAD_CY - HEAD_TOP + 10 + v) * math.sin(ang), 9, 9, 12))
    if s.get("braid"):
        shapes.append(_braid(-1).outline(end_cap=("round",)))
    outlined(lay, shapes, colour, SW, line)
    if s.get("braid"):
        b = _braid(-1)
        for i in range(1, 9):
            x, y, w, nx, ny = b.at(i / 9)
            lay.line([(x + nx * w, y + ny * w), (x, y + 4), (x - nx * w, y - ny * w)], line, 1.6, smooth=True)
    # a shine band and a few strands
    rx, ry = HEAD_HW - 4 + v, HEAD_CY - HEAD_TOP + v
    shine = [(CX + rx * math.cos(a), HEAD_CY - 4 + ry * math.sin(a)) for a in
             [math.pi * (1.18 + 0.3 * i / 10) for i in range(11)]]
    lay.line(shine, light(colour, 0.4), 5, 0.8, smooth=True)
    for dx in (-22, 8, 30):
        lay.line([(CX + dx, HEAD_TOP - 2 + v * 0.3 + abs(dx) * 0.15), (CX + dx * 1.2 - 4, 82 + abs(dx) * 0.2)],
                 shade(colour, 0.25), 1.6, 0.7, smooth=False)
    if s["locks"]:
        for side in (-1, 1):
            tube = _lock(side, s["locks"], 12 + v * 0.5, s.get("flat"))
            lay.line(tube.side(-0.2 * side, 0.1, 0.8), shade(colour, 0.22), 1.5, 0.8)
    return [("a", 0, lay)]


def _back_body(s, v):
    """The hair mass behind the head and down the back."""
    length = s["length"]
    top_hw = HEAD_HW + 8 + v
    keys = [(CX, HEAD_CY - 12, top_hw * 0.92), (CX, HEAD_CY + 16, top_hw), (CX, HEAD_CY + 50, top_hw - 4)]
    if length > 240:
        keys += [(CX, 230, 56 + v), (CX, length, 52 + v)]
    else:
        keys += [(CX, length, top_hw + (8 if s["back"] == "bob" else 0))]
    return Tube.through(keys, 6)


def hair_back(style, colour):
    s = style_of(style)
    v = s.get("volume", 0)
    line = outline_of(colour)
    dark = shade(colour, 0.12)
    lay = Layer()
    kind = s["back"]
    shapes = []
    mass = _back_body(s, v)
    cap = ("round",)
    if kind in ("wavy",):
        cap = ("scallop", 5, 8)
    elif kind == "curly":
        cap = ("scallop", 6, 10)
    elif kind == "long" and not s.get("flat"):
        cap = ("zigzag", 5, 10)
    elif s.get("flat") or kind == "bob":
        cap = ("bulge", 4)
    shapes.append(mass.outline(end_cap=cap, start_cap=("round",)))
    if kind == "curly":
        for i in range(8):
            y = HEAD_CY + 20 + i * (s["length"] - HEAD_CY - 30) / 8
            w = mass.spine[min(len(mass.spine) - 1, int(len(mass.spine) * (i + 2) / 11))][2]
            for side in (-1, 1):
                shapes.append(circle_points(CX + side * (w - 2), y, 11, 11, 12))
    if kind == "twintails":
        for side in (-1, 1):
            t = Tube.through([(CX + side * 56, 96, 14), (CX + side * 84, 150, 22), (CX + side * 86, 240, 20),
                              (CX + side * 74, s["length"], 6)], 5)
            shapes.append(t.outline(end_cap=("round",)))
    if kind == "ponytail":
        t = Tube.through([(CX + 30, 64, 14), (CX + 70, 90, 20), (CX + 80, 190, 20), (CX + 68, s["length"], 6)], 5)
        shapes.append(t.outline(end_cap=("round",)))
    if kind == "buns":
        for side in (-1, 1):
            shapes.append(circle_points(CX + side * 50, 60, 24, 24, 24))
    if kind == "halfup":
        shapes.append(circle_points(CX, HEAD_TOP - 6, 20, 16, 20))
    outlined(lay, shapes, colour, SW, line)
    # inner shade: the hair's far side seen around the neck
    inner = mass.sub(0.35, 1.0, scale=0.55)
    lay.poly(inner.outline(end_cap=("round",)), fill=dark)
    if kind == "twintails":
        for side in (-1, 1):
            lay.rect(CX + side * 60 - 8, 96, 16, 12, 4, fill=light(colour, 0.5), stroke=line, sw=1.5)
    if kind == "ponytail":
        lay.circle(CX + 66, 84, 9, fill=light(colour, 0.5), stroke=line, sw=1.5)
    return [("a", 0, lay)]
