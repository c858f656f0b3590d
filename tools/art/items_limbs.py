"""Legwear, shoes and gloves: pieces that follow the legs, feet and hands."""

from .svg import Layer, shade, light, outline_of, outlined
from .doll import CX, CROTCH_Y, WAIST_Y, ANKLE_Y, SW, torso, leg, arm, mirror, foot_points, hand_points
from .cloth import draw_print, ink_on, bow


def _scaled(pts, s, oy=0.0):
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    return [(cx + (x - cx) * s, cy + (y - cy) * s + oy) for x, y in pts]


# ---- legwear -------------------------------------------------------------------------------

LEGWEAR_STYLES = {
    "Tights": dict(top=None),
    "Knee Socks": dict(top=440, band=True),
    "Ankle Socks": dict(top=560, frill=True),
    "Thigh-highs": dict(top=398, band=True),
    "Striped Socks": dict(top=446, print_="stripes"),
    "Polka Dot Tights": dict(top=None, print_="dots"),
    "Leg Warmers": dict(top=500, bottom=584, rib=True, pad=5),
    "Bow Stockings": dict(top=404, bow=True),
    "Fishnet Tights": dict(top=None, net=True),
    "Lace Stockings": dict(top=404, lace=True),
    "Heart Socks": dict(top=452, print_="hearts", band=True),
    "Ruffle Socks": dict(top=540, frill=True, print_="stripes"),
    "Striped Stockings": dict(top=398, print_="stripes", band=True),
}


def legwear(kind, colour):
    s = LEGWEAR_STYLES[kind]
    lay = Layer()
    pad = s.get("pad", 1.0)
    y0 = s["top"] or 352
    bottom = s.get("bottom")
    legs = [leg(y0, bottom or ANKLE_Y + 4, pad)]
    legs.append(mirror(legs[0]))
    pieces = [(t, None, None) for t in legs]
    feet = [] if bottom else [_scaled(foot_points(side), 1.06) for side in (-1, 1)]
    if s["top"] is None:
        pieces.append((torso(WAIST_Y + 10, CROTCH_Y + 6, 1.0), None, None))
    fill = colour
    line = outline_of(colour)
    shapes = [t.outline(e, st) for t, e, st in pieces] + feet
    if s.get("net"):
        # a net: the skin shows through, so only the edges and the mesh are drawn
        for t in legs:
            for i in range(14):
                a = t.side(-0.9, i / 14, i / 14, 2)[0]
                b = t.side(0.9, (i + 1) / 14, (i + 1) / 14, 2)[0]
                c = t.side(-0.9, (i + 1) / 14, (i + 1) / 14, 2)[0]
                d = t.side(0.9, i / 14, i / 14, 2)[0]
                lay.line([a, b], colour, 1.2, 0.85)
                lay.line([d, c], colour, 1.2, 0.85)
        lay.poly(torso(WAIST_Y + 10, CROTCH_Y + 6, 1.0).outline(), fill=colour, opacity=0.45)
        for f in feet:
            lay.poly(f, fill=colour, stroke=line, sw=1.4)
        return [("a", 0, lay)]
    outlined(lay, shapes, fill, SW - 0.6, line)
    for t in legs:
        lay.poly(t.strip(0.45, 1.0), fill=shade(colour, 0.1))
        if s.get("print_"):
            draw_print(lay, t, colour, s["print_"], 4.0)
    if s.get("band") or s.get("lace") or s.get("bow") or s.get("frill"):
        for t in legs:
            band = leg(y0 - 2, y0 + 9, pad + 1.2)
            if t is legs[1]:
                band = mirror(band)
            cap = ("scallop", 3, 4) if s.get("lace") or s.get("frill") else None
            lay.poly(band.outline(None, cap), fill=light(colour, 0.35) if s.get("lace") or s.get("frill")
                     else shade(colour, 0.15), stroke=line, sw=1.3)
    if s.get("rib"):
        for t in legs:
            for f in (-0.5, 0.0, 0.5):
                lay.line(t.side(f, 0.04, 0.96), shade(colour, 0.2), 1.3)
    if s.get("bow"):
        for side in (-1, 1):
            x = (157 if side < 0 else 2 * CX - 157) + side * 8
            bow(lay, x, y0 + 4, shade(colour, 0.25) if colour != "#ffffff" else "#f08aa2", 0.6)
    return [("a", 0, lay)]


# ---- shoes ---------------------------------------------------------------------------------

SHOE_STYLES = {
    "Sneakers": dict(shaft=None, sole=5, laces=True, white_sole=True),
    "Mary Janes": dict(shaft=None, sole=3, strap=True),
    "Ankle Boots": dict(shaft=556, sole=4),
    "Knee Boots": dict(shaft=468, sole=4, cuff=True),
    "High Heels": dict(shaft=None, sole=2, heel=True, pointy=True),
    "Sandals": dict(shaft=None, sole=4, sandal=True),
    "Ballet Flats": dict(shaft=None, sole=2, bow=True),
    "Loafers": dict(shaft=None, sole=4, tongue=True),
    "Rain Boots": dict(shaft=500, sole=5, shine=True),
    "Platform Shoes": dict(shaft=None, sole=11, strap=True, white_sole=True),
    "Bunny Slippers": dict(shaft=None, sole=3, ears=True, fluffy=True),
    "Roller Skates": dict(shaft=548, sole=4, wheels=True),
    "Cowboy Boots": dict(shaft=500, sole=5, stitch=True, heel=True),
}


def shoes(kind, colour):
    s = SHOE_STYLES[kind]
    lay = Layer()
    line = outline_of(colour)
    for side in (-1, 1):
        foot = _scaled(foot_points(side), 1.22 if s.get("fluffy") else 1.12, 1)
        if s.get("pointy"):
            fx = sum(p[0] for p in foot) / len(foot)
            foot = [(x + (x - fx) * -0.15 * (1 if y > 606 else 0), y + (4 if y > 612 else 0)) for x, y in foot]
        shapes = [foot]
        shaft = None
        if s["shaft"]:
            shaft = leg(s["shaft"], ANKLE_Y + 8, 3.2, 2)
            if side > 0:
                shaft = mirror(shaft)
            shapes.append(shaft.outline())
        if s.get("sandal"):
            for y in (592, 604):
                lay.line([(p[0], y) for p in (min(foot), max(foot))], line, 4)
                lay.line([(p[0], y) for p in (min(foot), max(foot))], colour, 2.4)
        else:
            outlined(lay, shapes, colour, SW, line)
            lay.poly([(x, y) for x, y in foot if x > sum(p[0] for p in foot) / len(foot)] or foot,
                     fill=shade(colour, 0.08))
        ys = [p[1] for p in foot]
        yb = max(ys)
        xs = [p[0] for p in foot if p[1] > yb - 8]
        sole_col = "#fbf8f4" if s.get("white_sole") else shade(colour, 0.35)
        lay.rect(min(xs) - 1, yb - 1, max(xs) - min(xs) + 2, s["sole"], 2, fill=sole_col, stroke=outline_of(sole_col), sw=1.2)
        cx = sum(p[0] for p in foot) / len(foot)
        if s.get("heel"):
            lay.rect(cx - 3, yb + s["sole"] - 2, 6, 7, 1, fill=shade(colour, 0.35))
        if s.get("laces"):
            for i in range(3):
                lay.line([(cx - 4, 588 + i * 5), (cx + 4, 588 + i * 5)], light(colour, 0.7), 1.6)
        if s.get("strap"):
            lay.line([(cx - 9, 594), (cx + 9, 594)], shade(colour, 0.35), 3)
            lay.circle(cx + side * 7, 594, 1.8, fill="#f6e7b0")
        if s.get("bow"):
            bow(lay, cx, 600, light(colour, 0.5), 0.48)
        if s.get("tongue"):
            lay.rect(cx - 6, 590, 12, 6, 2, fill=shade(colour, 0.15), stroke=line, sw=1)
        if s.get("shine") and shaft:
            lay.line(shaft.side(-0.5 * side, 0.1, 0.6), "#ffffff", 2.2, 0.6)
        if s.get("cuff") and shaft:
            lay.poly(shaft.sub(0.0, 0.12, 1.5).outline(), fill=shade(colour, 0.15), stroke=line, sw=1.3)
        if s.get("stitch") and shaft:
            lay.line(shaft.side(0.0, 0.15, 0.85), light(colour, 0.5), 1.2)
        if s.get("ears"):
            for dx in (-5, 5):
                lay.ellipse(cx + dx, 582, 3.5, 9, fill=colour, stroke=line, sw=1.3)
                lay.ellipse(cx + dx, 583, 1.6, 6, fill="#f6b8c8")
            lay.circle(cx - 3, 600, 1.4, fill="#4a3448")
            lay.circle(cx + 3, 600, 1.4, fill="#4a3448")
        if s.get("wheels"):
            for dx in (-7, 7):
                lay.circle(cx + dx, yb + 8, 4.5, fill="#f6d365", stroke=outline_of("#f6d365"), sw=1.3)
    return [("a", 0, lay)]


# ---- gloves --------------------------------------------------------------------------------

GLOVE_STYLES = {
    "Short Gloves": dict(t0=0.9, cuff="band"),
    "Opera Gloves": dict(t0=0.45, cuff=None),
    "Mittens": dict(t0=0.88, cuff="fur", mitten=True),
    "Lace Gloves": dict(t0=0.82, cuff="lace", fingerless=True),
    "Bangles": dict(t0=None, bangles=True),
    "Fur Gloves": dict(t0=0.8, cuff="fur"),
    "Dotted Long Gloves": dict(t0=0.5, cuff="band", print_="dots"),
    "Bow Gloves": dict(t0=0.86, cuff="bow"),
    "Striped Arm Warmers": dict(t0=0.6, cuff=None, print_="stripes"),
    "Paw Gloves": dict(t0=0.86, cuff="fur", mitten=True, paw=True),
    "Frill Cuffs": dict(t0=0.9, cuff="frill", fingerless=True),
    "Heart Gloves": dict(t0=0.55, cuff="band", print_="hearts"),
    "Fingerless Gloves": dict(t0=0.86, cuff="band", fingerless=True),
    "Leather Gloves": dict(t0=0.84, cuff="band", shine=True),
    "Knit Gloves": dict(t0=0.8, cuff="band", print_="stripes"),
}


def gloves(kind, colour):
    s = GLOVE_STYLES[kind]
    lay = Layer()
    line = outline_of(colour)
    for side in (-1, 1):
        hand = _scaled(hand_points(side), 1.14 if s.get("mitten") else 1.06)
        if s.get("bangles"):
            for t, c in ((0.86, colour), (0.93, light(colour, 0.4))):
                x, y, w, nx, ny = (arm(t, t + 0.01) if side < 0 else mirror(arm(t, t + 0.01))).at(0)
                lay.ellipse(x, y, w + 3, 3, fill=c, stroke=outline_of(c), sw=1.3)
            continue
        fore = arm(s["t0"], 0.99, 1.4)
        if side > 0:
            fore = mirror(fore)
        shapes = [fore.outline()] + ([] if s.get("fingerless") else [hand])
        outlined(lay, shapes, colour, SW - 0.5, line)
        lay.poly(fore.strip(0.45, 1.0), fill=shade(colour, 0.1))
        if s.get("print_"):
            draw_print(lay, fore, colour, s["print_"], 3.6)
        cuff = s.get("cuff")
        top = fore.sub(0.0, 0.14 if s["t0"] < 0.7 else 0.3, 1.6)
        if cuff == "band":
            lay.poly(top.outline(), fill=shade(colour, 0.15), stroke=line, sw=1.3)
        elif cuff in ("fur", "frill", "lace"):
            c = "#fffaf2" if cuff == "fur" else light(colour, 0.45)
            lay.poly(top.outline(("scallop", 2, 3), ("scallop", 2, 3)), fill=c, stroke=outline_of(c), sw=1.3)
        elif cuff == "bow":
            x, y, w, nx, ny = fore.at(0.1)
            bow(lay, x, y, ink_on(colour, 0.3), 0.48)
        if s.get("shine"):
            lay.line(fore.side(-0.4, 0.3, 0.8), "#ffffff", 1.6, 0.6)
        if s.get("paw"):
            hx, hy = sum(p[0] for p in hand) / len(hand), sum(p[1] for p in hand) / len(hand)
            lay.ellipse(hx, hy + 3, 4.5, 3.5, fill="#f6b8c8")
            for dx in (-4, 0, 4):
                lay.circle(hx + dx, hy - 4, 1.6, fill="#f6b8c8")
    return [("a", 0, lay)]

