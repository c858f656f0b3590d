"""Hair: the front piece (fringe, crown and side locks, drawn over the face and clothes) and
the back piece (volume and length, drawn behind the body). A front and a back of the same
style number belong together."""

import math

from .svg import Layer, Tube, outlined, shade, light, outline_of, circle_points
from .doll import CX, HEAD_CY, HEAD_TOP, HEAD_HW, EYE_Y, SW

# fringe: the forehead edge; locks: side lock length (y of the tip); back: the back piece kind
HAIR_STYLES = {
    "Short Bob": dict(fringe="blunt", locks=178, back="bob", length=196),
    "Long Straight": dict(fringe="parted", locks=300, back="long", length=340),
    "Twin Tails": dict(fringe="blunt", locks=160, back="twintails", length=350),
    "Ponytail": dict(fringe="swept", locks=168, back="ponytail", length=320),
    "Curly Locks": dict(fringe="wavy", locks=232, back="curly", length=300, curly=True),
    "Pixie Cut": dict(fringe="spiky", locks=0, back="short", length=170),
    "Hime Cut": dict(fringe="blunt", locks=196, back="long", length=390, flat=True),
    "Messy Bun": dict(fringe="choppy", locks=150, back="topbun", length=176),
    "Braided Crown": dict(fringe="parted", locks=140, back="short", length=190, crown_braid=True),
    "Drill Curls": dict(fringe="blunt", locks=170, back="drills", length=330),
    "Space Buns": dict(fringe="blunt", locks=150, back="buns", length=180),
    "Very Long Hair": dict(fringe="none", locks=390, back="long", length=450),
    "Wavy Hair": dict(fringe="swept", locks=222, back="wavy", length=250),
    "Braid": dict(fringe="parted", locks=140, back="short", length=196, braid=True),
    "Fluffy Curls": dict(fringe="choppy", locks=205, back="curly", length=255, curly=True, volume=6),
    "Half-up": dict(fringe="parted", locks=260, back="halfup", length=345),
    "Spiky Cut": dict(fringe="spiky", locks=120, back="short", length=160, volume=8),
}

TEMPLE_Y = EYE_Y - 14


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


def _crown_braid():
    return Tube([(CX + 58 * math.cos(a), HEAD_CY - 8 + 70 * math.sin(a), 8)
                 for a in [math.pi * (1.05 + 0.9 * i / 30) for i in range(31)]])


def _plaits(lay, tube, line, n):
    """Cross lines that make a tube read as a braid or a ringlet."""
    for i in range(1, n):
        x, y, w, nx, ny = tube.at(i / n)
        lay.line([(x + nx * w, y + ny * w), (x + 3 * ny, y - 3 * nx), (x - nx * w, y - ny * w)], line, 1.6, smooth=True)


def hair_front(kind, colour):
    s = HAIR_STYLES[kind]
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
        _plaits(lay, _braid(-1), line, 9)
    if s.get("crown_braid"):
        braid = _crown_braid()
        lay.poly(braid.outline(("round",), ("round",)), fill=light(colour, 0.12), stroke=line, sw=2)
        _plaits(lay, braid, line, 14)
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


def hair_back(kind, colour):
    s = HAIR_STYLES[kind]
    v = s.get("volume", 0)
    line = outline_of(colour)
    dark = shade(colour, 0.12)
    lay = Layer()
    back = s["back"]
    shapes = []
    mass = _back_body(s, v)
    cap = ("round",)
    if back in ("wavy",):
        cap = ("scallop", 5, 8)
    elif back == "curly":
        cap = ("scallop", 6, 10)
    elif back == "long" and not s.get("flat"):
        cap = ("zigzag", 5, 10)
    elif s.get("flat") or back == "bob":
        cap = ("bulge", 4)
    shapes.append(mass.outline(end_cap=cap, start_cap=("round",)))
    if back == "curly":
        for i in range(8):
            y = HEAD_CY + 20 + i * (s["length"] - HEAD_CY - 30) / 8
            w = mass.spine[min(len(mass.spine) - 1, int(len(mass.spine) * (i + 2) / 11))][2]
            for side in (-1, 1):
                shapes.append(circle_points(CX + side * (w - 2), y, 11, 11, 12))
    if back == "twintails":
        for side in (-1, 1):
            t = Tube.through([(CX + side * 56, 96, 14), (CX + side * 84, 150, 22), (CX + side * 86, 240, 20),
                              (CX + side * 74, s["length"], 6)], 5)
            shapes.append(t.outline(end_cap=("round",)))
    if back == "ponytail":
        t = Tube.through([(CX + 40, 70, 10), (CX + 66, 96, 15), (CX + 74, 190, 15), (CX + 66, s["length"], 5)], 5)
        shapes.append(t.outline(end_cap=("round",)))
    if back == "buns":
        for side in (-1, 1):
            shapes.append(circle_points(CX + side * 50, 60, 24, 24, 24))
    if back == "halfup":
        shapes.append(circle_points(CX, HEAD_TOP - 6, 20, 16, 20))
    if back == "topbun":
        shapes.append(circle_points(CX + 6, HEAD_TOP - 14, 28, 24, 24))
    drills = []
    if back == "drills":
        for side in (-1, 1):
            drills.append(Tube.through([(CX + side * 58, 104, 12), (CX + side * 70, 170, 20), (CX + side * 72, 260, 17),
                                        (CX + side * 68, s["length"], 5)], 5))
            shapes.append(drills[-1].outline(end_cap=("round",)))
    outlined(lay, shapes, colour, SW, line)
    for t in drills:
        _plaits(lay, t, line, 8)
    if back == "topbun":
        for a in (0.4, 1.2, 2.2):
            lay.line([(CX + 6 + 14 * math.cos(a), HEAD_TOP - 14 - 12 * math.sin(a)),
                      (CX + 6 + 30 * math.cos(a + 0.3), HEAD_TOP - 18 - 26 * math.sin(a + 0.3))], line, 1.6)
    # inner shade: the hair's far side seen around the neck
    inner = mass.sub(0.35, 1.0, scale=0.55)
    lay.poly(inner.outline(end_cap=("round",)), fill=dark)
    if back == "twintails":
        for side in (-1, 1):
            lay.rect(CX + side * 60 - 8, 96, 16, 12, 4, fill=light(colour, 0.5), stroke=line, sw=1.5)
    if back == "ponytail":
        lay.circle(CX + 56, 84, 8, fill=light(colour, 0.5), stroke=line, sw=1.5)
    return [("a", 0, lay)]
