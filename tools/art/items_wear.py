"""Clothes on the trunk: tops, bottoms, dresses and coats (front and back).

Every garment is built from body tubes (torso, arms, legs, skirts) widened by a little ease,
so it fits the doll and anything worn beneath it."""

from .svg import Layer, Tube, shade, light, outline_of, mix, heart_path, luminance, outlined, smooth_path
from slots import SLOTS

from .doll import (CX, WAIST_Y, CROTCH_Y, SW, torso, skirt, leg, arm, mirror, torso_half, SLEEVE_ORDER,
                   COAT_PANEL_ORDER, COAT_SLEEVE_ORDER)
from .cloth import garment, draw_print, buttons, ink_on, bow

NECK_TOP = 206.0


def _sleeves(t1, pad=3.0, puff=0.0, flare=0.0, t0=0.0, cap=None):
    return [(s, cap, ("round",) if t0 == 0 else None)
            for s in (arm(t0, t1, pad, flare, puff), mirror(arm(t0, t1, pad, flare, puff)))]


def _sleeve_layer(s, colour, pad=3.0):
    """A garment's sleeves with their cuffs, drawn on the sleeve sub-layer."""
    lay = Layer()
    if s["sleeve"]:
        pieces = _sleeves(s["sleeve"], pad, s.get("puff", 0), s.get("bell", 1.5 if s["sleeve"] < 0.6 else 0.5),
                          s.get("t0", 0.0), ("bulge", 2))
        garment(lay, pieces, colour, s.get("print_"))
        cuff = None
        if s.get("rib") and s["sleeve"] >= 0.9:
            cuff = (shade(colour, 0.12), outline_of(colour), None)
        if s.get("fur"):
            cuff = ("#fffaf2", "#d8cbbb", ("scallop", 2, 3))
        if cuff:
            for sl in (arm(0.88, 1.0, pad + 0.6), mirror(arm(0.88, 1.0, pad + 0.6))):
                lay.poly(sl.outline(cuff[2], cuff[2]), fill=cuff[0], stroke=cuff[1], sw=1.4)
        if s.get("stripes"):
            for t in (arm(0.8, 0.86, pad + 0.4), mirror(arm(0.8, 0.86, pad + 0.4))):
                lay.poly(t.outline(), fill=ink_on(colour), stroke=outline_of(colour), sw=1.0)
        if s.get("quilt"):
            for sl in (arm(0.2, 0.9), mirror(arm(0.2, 0.9))):
                for t in (0.25, 0.55, 0.85):
                    x, y, w, nx, ny = sl.at(t)
                    lay.line([(x + nx * (w + 6), y + ny * (w + 6)), (x - nx * (w + 6), y - ny * (w + 6))],
                             outline_of(colour), 1.2, 0.6)
    return lay


def _offset(slot, order):
    return order - SLOTS[slot].order


def _neck_cap(neck):
    return {"round": ("bulge", -9), "scoop": ("bulge", -16), "v": ("zigzag", 1, -22), "high": ("bulge", 3),
            "square": ("bulge", -6), "boat": ("bulge", -3)}[neck]


def _collar(lay, kind, colour):
    line = outline_of(colour)
    white = light(colour, 0.75)
    if kind == "peter":
        for side in (-1, 1):
            lay.path(_blob([(CX, 210), (CX + side * 22, 206), (CX + side * 26, 220), (CX + side * 8, 226)]),
                     fill=white, stroke=line, sw=1.8)
    elif kind == "sailor":
        pts = [(CX - 30, 206), (CX - 44, 214), (CX - 42, 240), (CX, 262), (CX + 42, 240), (CX + 44, 214), (CX + 30, 206),
               (CX, 240)]
        lay.poly(pts, fill=mix(colour, "#3c5a99", 0.6), stroke=line, sw=1.8)
        lay.line([(CX - 38, 220), (CX - 36, 238), (CX, 256), (CX + 36, 238), (CX + 38, 220)], "#ffffff", 1.8)
        lay.poly([(CX, 250), (CX - 12, 262), (CX - 6, 278), (CX, 262), (CX + 6, 278), (CX + 12, 262)],
                 fill="#e8506a", stroke=outline_of("#e8506a"), sw=1.4)
    elif kind == "shirt":
        for side in (-1, 1):
            lay.poly([(CX, 214), (CX + side * 14, 202), (CX + side * 24, 210), (CX + side * 12, 226)],
                     fill=white, stroke=line, sw=1.6)
    elif kind == "hood":
        lay.path(_blob([(CX - 40, 212), (CX - 20, 202), (CX + 20, 202), (CX + 40, 212), (CX + 22, 226), (CX - 22, 226)]),
                 fill=shade(colour, 0.12), stroke=line, sw=1.8)
        for side in (-1, 1):
            lay.line([(CX + side * 8, 222), (CX + side * 10, 262)], light(colour, 0.6), 2)
            lay.circle(CX + side * 10, 264, 2.4, fill=light(colour, 0.6))
    elif kind == "turtle":
        lay.rect(CX - 15, 184, 30, 26, 6, fill=colour, stroke=line, sw=SW)
        for dx in (-8, 0, 8):
            lay.line([(CX + dx, 188), (CX + dx, 206)], shade(colour, 0.2), 1.4)


def _blob(pts):
    return smooth_path(pts)


def _tie(lay, colour):
    c = mix(colour, "#c03a5a", 0.7)
    lay.poly([(CX - 5, 214), (CX + 5, 214), (CX + 4, 222), (CX + 8, 262), (CX, 272), (CX - 8, 262), (CX - 4, 222)],
             fill=c, stroke=outline_of(c), sw=1.5)


# ---- tops ----------------------------------------------------------------------------------

TOP_STYLES = {
    "T-shirt": dict(hem=318, sleeve=0.3, neck="round"),
    "Blouse": dict(hem=312, sleeve=0.45, puff=4, neck="round", collar="peter", buttons=True),
    "Knit Sweater": dict(hem=332, sleeve=1.0, neck="round", rib=True, print_="stripes"),
    "Hoodie": dict(hem=336, sleeve=1.0, neck="round", collar="hood", pocket=True, rib=True),
    "Sailor Top": dict(hem=316, sleeve=0.32, neck="v", collar="sailor"),
    "Tank Top": dict(hem=320, sleeve=0, neck="scoop", straps=True),
    "Crop Top": dict(hem=268, sleeve=0.22, neck="v"),
    "Turtleneck": dict(hem=326, sleeve=1.0, neck="high", collar="turtle", print_="vstripes"),
    "Off-shoulder Top": dict(hem=312, sleeve=0.4, t0=0.12, puff=5, neck="boat", top=236),
    "Puff-sleeve Top": dict(hem=305, sleeve=0.36, puff=9, neck="square", bow=True, lace=True),
    "Shirt": dict(hem=326, sleeve=0.96, neck="v", collar="shirt", tie=True, buttons=True),
    "Polka Dot Top": dict(hem=318, sleeve=0.3, neck="round", print_="dots"),
    "Heart Top": dict(hem=330, sleeve=1.0, neck="round", rib=True, heart=True),
    "Camisole": dict(hem=318, sleeve=0, neck="scoop", straps=True, lace=True, print_="check"),
}


def top(kind, colour):
    s = TOP_STYLES[kind]
    lay = Layer()
    y0 = s.get("top", NECK_TOP)
    body = torso(y0, s["hem"], 2.6, flare=2)
    hem_cap = ("scallop", 9, 4) if s.get("lace") else ("bulge", 3)
    pieces = [(body, hem_cap, _neck_cap(s["neck"]) if y0 == NECK_TOP else ("bulge", 4))]
    line = garment(lay, pieces, colour, s.get("print_"))
    if s.get("straps"):
        for side in (-1, 1):
            lay.line([(CX + side * 26, y0 + 12), (CX + side * 34, 214)], line, 4.5)
            lay.line([(CX + side * 26, y0 + 12), (CX + side * 34, 214)], colour, 2.5)
    if s.get("rib"):
        lay.poly(torso(s["hem"] - 10, s["hem"], 3.2).outline(), fill=shade(colour, 0.12), stroke=line, sw=1.4)
    if s.get("collar"):
        _collar(lay, s["collar"], colour)
    if s.get("tie"):
        _tie(lay, colour)
    if s.get("buttons"):
        buttons(lay, CX, [232, 254, 276, 298][: 3 if s["hem"] < 320 else 4], colour)
    if s.get("bow"):
        bow(lay, CX, 232, light(colour, 0.45) if luminance_dark(colour) else shade(colour, 0.3))
    if s.get("pocket"):
        lay.poly([(CX - 24, 300), (CX + 24, 300), (CX + 30, 326), (CX - 30, 326)], fill=shade(colour, 0.08),
                 stroke=line, sw=1.4)
    if s.get("heart"):
        lay.path(heart_path(CX, 262, 14), fill=ink_on(colour), stroke=line, sw=1.4)
    return [("a", 0, lay), ("sleeves", _offset(11, SLEEVE_ORDER), _sleeve_layer(s, colour))]


def luminance_dark(colour):
    return luminance(colour) < 140


# ---- bottoms -------------------------------------------------------------------------------

BOTTOM_STYLES = {
    "Mini Skirt": dict(kind="skirt", hem=362, flare=64),
    "Pleated Skirt": dict(kind="skirt", hem=388, flare=72, pleats=True, print_="check"),
    "A-line Skirt": dict(kind="skirt", hem=452, flare=84),
    "Long Skirt": dict(kind="skirt", hem=566, flare=82, belly=0.8),
    "Tutu Skirt": dict(kind="tutu", hem=368, flare=98),
    "Shorts": dict(kind="pants", hem=398, flare=4),
    "Jeans": dict(kind="pants", hem=590, flare=1, seams=True),
    "Wide Trousers": dict(kind="pants", hem=598, flare=16),
    "Balloon Skirt": dict(kind="skirt", hem=400, flare=80, cap=("bulge", -10)),
    "Mermaid Skirt": dict(kind="mermaid", hem=592, flare=60),
    "Cargo Pants": dict(kind="pants", hem=586, flare=4, pockets=True),
    "Bloomers": dict(kind="pants", hem=384, flare=12, cap=("scallop", 4, 4)),
    "Tiered Skirt": dict(kind="tiered", hem=470, flare=88),
    "Polka Dot Skirt": dict(kind="skirt", hem=410, flare=76, print_="dots"),
    "Pencil Skirt": dict(kind="skirt", hem=452, flare=40, belly=1.0, slit=True),
}


def _waistband(lay, colour, line, pad=3.0):
    lay.poly(torso(WAIST_Y - 4, WAIST_Y + 8, pad + 0.6).outline(), fill=shade(colour, 0.1), stroke=line, sw=1.4)


def _pants(s, pad=3.0):
    hip = torso(WAIST_Y - 4, CROTCH_Y + 8, pad)
    cap = s.get("cap", ("bulge", 2))
    legs = [leg(352, s["hem"], pad, s["flare"])]
    legs.append(mirror(legs[0]))
    return [(hip, None, None)] + [(t, cap, None) for t in legs]


def bottom(kind, colour):
    s = BOTTOM_STYLES[kind]
    lay = Layer()
    shape = s["kind"]
    top_hw = torso_half(WAIST_Y) + 3
    if shape == "pants":
        line = garment(lay, _pants(s), colour, s.get("print_"))
        if s.get("seams"):
            for t in (leg(360, s["hem"] - 6, 3), mirror(leg(360, s["hem"] - 6, 3))):
                lay.line(t.side(0.55), light(colour, 0.45), 1.4)
            for side in (-1, 1):
                lay.line([(CX + side * 18, WAIST_Y + 8), (CX + side * 22, 322), (CX + side * 40, 318)], line, 1.4, smooth=True)
        if s.get("pockets"):
            for side in (-1, 1):
                x = CX + side * 40
                lay.rect(x - 9, 420, 18, 22, 3, fill=shade(colour, 0.1), stroke=line, sw=1.4)
        lay.line([(CX, WAIST_Y + 8), (CX, CROTCH_Y - 4)], line, 1.4)
    elif shape == "mermaid":
        keys = [(CX, WAIST_Y - 4, top_hw), (CX, 345, 50), (CX, 440, 40), (CX, 520, 36), (CX, s["hem"], s["flare"])]
        tube = Tube.through(keys, 6)
        line = garment(lay, [(tube, ("scallop", 6, 6), None)], colour)
        lay.line([(CX - 38, 520), (CX, 528), (CX + 38, 520)], line, 1.4, smooth=True)
    else:
        hem = s["hem"]
        cone = skirt(WAIST_Y - 4, hem, top_hw, s["flare"], s.get("belly", 0.6))
        cap = s.get("cap", ("bulge", 6))
        if shape == "tutu":
            under = skirt(WAIST_Y + 4, hem + 6, top_hw, s["flare"] + 8)
            garment(lay, [(under, ("scallop", 9, 6), None)], light(colour, 0.35), shade_side=False)
            cap = ("scallop", 8, 6)
        if shape == "tiered":
            for i, y in enumerate((hem, hem - 58, hem - 112)):
                tier = skirt(WAIST_Y - 4, y, top_hw, s["flare"] - i * 10)
                garment(lay, [(tier, ("scallop", 7 - i, 5), None)], shade(colour, 0.04 * (2 - i)), shade_side=False)
            line = outline_of(colour)
        else:
            line = garment(lay, [(cone, cap, None)], colour, s.get("print_"))
        if s.get("pleats"):
            for f in (-0.66, -0.33, 0.0, 0.33, 0.66):
                lay.line(cone.side(f, 0.15, 0.98), line, 1.3, 0.7)
        if s.get("slit"):
            lay.line(cone.side(0.45, 0.7, 1.0), line, 1.6)
    _waistband(lay, colour, outline_of(colour))
    return [("a", 0, lay)]


# ---- dresses -------------------------------------------------------------------------------

DRESS_STYLES = {
    "Sundress": dict(hem=424, flare=86, sleeve=0, neck="scoop", straps=True, print_="dots"),
    "Ball Gown": dict(hem=604, flare=150, sleeve=0.3, t0=0.14, puff=6, top=238, layers=True),
    "Sailor Dress": dict(hem=404, flare=78, sleeve=0.3, neck="v", collar="sailor", pleats=True),
    "Maid Dress": dict(hem=436, flare=90, sleeve=0.36, puff=8, neck="round", collar="peter", apron=True),
    "Qipao": dict(hem=522, flare=34, sleeve=0.2, neck="high", collar="turtle", slit=True, belly=1.2),
    "Princess Dress": dict(hem=566, flare=124, sleeve=0.34, puff=10, neck="square", bow=True, layers=True),
    "Slip Dress": dict(hem=482, flare=52, sleeve=0, neck="v", straps=True, belly=1.0),
    "Tiered Dress": dict(hem=470, flare=92, sleeve=0.28, neck="round", tiers=True),
    "Off-shoulder Dress": dict(hem=460, flare=80, sleeve=0.38, t0=0.12, puff=4, top=236),
    "Pinafore": dict(hem=402, flare=74, sleeve=0, neck="square", straps=True, blouse=True, print_="check"),
    "Mermaid Gown": dict(hem=600, flare=92, sleeve=0, neck="v", straps=True, mermaid=True),
    "Winter Dress": dict(hem=442, flare=80, sleeve=1.0, neck="round", fur=True),
    "Party Dress": dict(hem=384, flare=98, sleeve=0.22, puff=6, neck="round", tutu=True, print_="stars"),
    "Wrap Dress": dict(hem=452, flare=80, sleeve=0.32, neck="v", sash=True),
    "Nightgown": dict(hem=560, flare=72, sleeve=0.3, puff=5, neck="round", lace_hem=True, belly=1.0),
}


def dress(kind, colour):
    s = DRESS_STYLES[kind]
    lay = Layer()
    y0 = s.get("top", NECK_TOP)
    line = outline_of(colour)
    sleeves = _sleeve_layer(s, colour)
    if s.get("blouse"):
        under = top("Blouse", "#fbf7f2")
        lay.extend(under[0][2])
        sleeves.extend(under[1][2])
    bodice = torso(y0, WAIST_Y + 6, 2.6)
    hem = s["hem"]
    top_hw = torso_half(WAIST_Y) + 3.5
    if s.get("mermaid"):
        cone = Tube.through([(CX, WAIST_Y, top_hw), (CX, 350, 50), (CX, 470, 40), (CX, hem, s["flare"])], 6)
    else:
        cone = skirt(WAIST_Y, hem, top_hw, s["flare"], s.get("belly", 0.6))
    neck_cap = _neck_cap(s["neck"]) if y0 == NECK_TOP and "neck" in s else ("bulge", 4)
    pieces = [(bodice, None, neck_cap), (cone, ("scallop", 8, 6) if s.get("tutu") else ("bulge", 7), None)]
    if s.get("layers"):
        under = skirt(WAIST_Y + 20, hem + 4, top_hw, s["flare"] + 10)
        garment(lay, [(under, ("scallop", 10, 7), None)], light(colour, 0.4), shade_side=False)
    garment(lay, pieces, colour, s.get("print_"))
    if s.get("tiers"):
        for y in (hem - 60, hem - 118):
            lay.line(cone.side(-1, (y - WAIST_Y) / (hem - WAIST_Y), (y - WAIST_Y) / (hem - WAIST_Y))[:1] +
                     [(CX, y + 6)] + cone.side(1, (y - WAIST_Y) / (hem - WAIST_Y), (y - WAIST_Y) / (hem - WAIST_Y))[:1],
                     line, 1.6, smooth=True)
    if s.get("straps"):
        for side in (-1, 1):
            lay.line([(CX + side * 24, y0 + 14), (CX + side * 34, 214)], line, 4.5)
            lay.line([(CX + side * 24, y0 + 14), (CX + side * 34, 214)], colour, 2.5)
    if s.get("collar"):
        _collar(lay, s["collar"], colour)
    if s.get("pleats"):
        for f in (-0.6, -0.2, 0.2, 0.6):
            lay.line(cone.side(f, 0.2, 0.98), line, 1.3, 0.7)
    if s.get("apron"):
        apron = skirt(WAIST_Y + 4, hem - 30, 30, 46)
        garment(lay, [(apron, ("scallop", 5, 5), None)], "#fdfbf8", shade_side=False)
        lay.poly(torso(236, WAIST_Y + 4, -18).outline(("bulge", 0), ("scallop", 3, 3)), fill="#fdfbf8",
                 stroke=outline_of("#fdfbf8"), sw=1.6)
    if s.get("sash"):
        lay.poly([(CX - 36, WAIST_Y - 6), (CX + 38, WAIST_Y - 2), (CX + 36, WAIST_Y + 8), (CX - 34, WAIST_Y + 6)],
                 fill=shade(colour, 0.18), stroke=line, sw=1.4)
        lay.poly([(CX + 30, WAIST_Y), (CX + 44, WAIST_Y + 40), (CX + 34, WAIST_Y + 44), (CX + 24, WAIST_Y + 4)],
                 fill=shade(colour, 0.18), stroke=line, sw=1.4)
        lay.line(cone.side(0.3, 0.0, 1.0), line, 1.4, 0.8)
    if s.get("lace_hem"):
        lay.poly(cone.sub(0.93, 1.0, 2).outline(("scallop", 10, 5)), fill="#fffaf6", stroke=outline_of("#fffaf6"), sw=1.3)
    if s.get("slit"):
        lay.line([(CX + 22, hem - 2), (CX + 20, hem - 90)], line, 1.6)
        buttons(lay, CX + 14, [214, 226], colour, 2.2)
    if s.get("bow") or s.get("layers"):
        bow(lay, CX, WAIST_Y + 2, shade(colour, 0.25) if not luminance_dark(colour) else light(colour, 0.5), 1.1)
    if s.get("fur"):
        lay.poly(cone.sub(0.9, 1.0, 3).outline(("scallop", 9, 5)), fill="#fffaf2", stroke="#d8cbbb", sw=1.4)
    lay.poly(torso(WAIST_Y - 2, WAIST_Y + 6, 3.4).outline(), fill=shade(colour, 0.14), stroke=line, sw=1.3)
    return [("a", 0, lay), ("sleeves", _offset(13, SLEEVE_ORDER), sleeves)]


# ---- coats ---------------------------------------------------------------------------------

COAT_STYLES = {
    "Trench Coat": dict(hem=470, flare=24, sleeve=1.0, lapel=True, belt=True, double=True),
    "Cardigan": dict(hem=332, flare=4, sleeve=1.0, buttons=True, rib=True),
    "Denim Jacket": dict(hem=300, flare=0, sleeve=1.0, collar=True, pockets=True),
    "Cape": dict(hem=334, flare=40, sleeve=0, cape=True),
    "Blazer": dict(hem=336, flare=6, sleeve=1.0, lapel=True, pockets=True),
    "Puffer Jacket": dict(hem=314, flare=6, sleeve=1.0, quilt=True, collar=True, pad=8),
    "Haori": dict(hem=446, flare=18, sleeve=0.85, bell=16, print_="check"),
    "Hooded Jacket": dict(hem=322, flare=4, sleeve=1.0, hood=True, rib=True),
    "Lab Coat": dict(hem=500, flare=20, sleeve=1.0, lapel=True, pockets=True),
    "Fur Coat": dict(hem=432, flare=22, sleeve=1.0, fur=True, pad=7),
    "Bolero": dict(hem=262, flare=0, sleeve=0.42, puff=6),
    "Raincoat": dict(hem=430, flare=26, sleeve=1.0, hood=True, buttons=True, shine=True),
    "Varsity Jacket": dict(hem=318, flare=2, sleeve=1.0, rib=True, stripes=True, buttons=True),
    "Duster Coat": dict(hem=512, flare=18, sleeve=1.0, print_="dots"),
}


def _coat_body(s):
    return torso(208, s["hem"], s.get("pad", 5), flare=s["flare"])


def coat_front(kind, colour):
    s = COAT_STYLES[kind]
    lay = Layer()
    body = _coat_body(s)
    line = outline_of(colour)
    if s.get("cape"):
        cape = skirt(204, s["hem"], 30, 92, 0.45)
        for f0, f1 in ((-1.0, -0.2), (0.2, 1.0)):
            outlined(lay, [cape.strip(f0, f1)], colour, SW, line)
        bow(lay, CX, 214, shade(colour, 0.3))
        return [("a", 0, lay)]
    panels = [body.strip(-1.0, -0.28), body.strip(0.28, 1.0)]
    outlined(lay, panels, colour, SW, line)
    for p in panels[1:]:
        lay.poly(p, fill=shade(colour, 0.08))
    if s.get("print_"):
        for sub in (body,):
            left = Tube([(x - w * 0.64, y, w * 0.34) for (x, y, w) in sub.spine])
            right = Tube([(x + w * 0.64, y, w * 0.34) for (x, y, w) in sub.spine])
            draw_print(lay, left, colour, s["print_"])
            draw_print(lay, right, colour, s["print_"])
    if s.get("lapel"):
        for side in (-1, 1):
            lay.poly([(CX + side * 12, 208), (CX + side * 30, 210), (CX + side * 24, 232), (CX + side * 30, 244),
                      (CX + side * 14, 270)], fill=shade(colour, 0.12), stroke=line, sw=1.6)
    if s.get("collar"):
        for side in (-1, 1):
            lay.poly([(CX + side * 12, 206), (CX + side * 34, 206), (CX + side * 30, 228), (CX + side * 16, 224)],
                     fill=shade(colour, 0.1), stroke=line, sw=1.6)
    if s.get("hood"):
        lay.path(_blob([(CX - 42, 214), (CX - 30, 198), (CX - 14, 204), (CX - 20, 222)]), fill=shade(colour, 0.1),
                 stroke=line, sw=1.6)
        lay.path(_blob([(CX + 42, 214), (CX + 30, 198), (CX + 14, 204), (CX + 20, 222)]), fill=shade(colour, 0.1),
                 stroke=line, sw=1.6)
    if s.get("buttons") or s.get("double"):
        ys = [240 + 22 * i for i in range(max(2, int((min(s["hem"], 340) - 240) / 22)))]
        buttons(lay, CX - 22, ys, colour)
        if s.get("double"):
            buttons(lay, CX + 22, ys, colour)
    if s.get("belt"):
        for side in (-1, 1):
            lay.poly(Tube([(x + side * w * 0.64, y, w * 0.36) for (x, y, w) in torso(WAIST_Y - 4, WAIST_Y + 6, 5).spine])
                     .outline(), fill=shade(colour, 0.2), stroke=line, sw=1.4)
    if s.get("pockets"):
        for side in (-1, 1):
            y = min(s["hem"] - 34, 320)
            lay.rect(CX + side * 40 - 10, y, 20, 4, 1.5, fill=shade(colour, 0.2))
    if s.get("quilt"):
        for y in range(236, int(s["hem"]) - 6, 20):
            w = torso_half(y) + s.get("pad", 5)
            for side in (-1, 1):
                lay.line([(CX + side * w * 0.3, y), (CX + side * w * 0.98, y)], line, 1.3, 0.7)
    if s.get("fur"):
        for side in (-1, 1):
            lay.poly(Tube([(x + side * w * 0.33, y, 7) for (x, y, w) in body.spine]).outline(("scallop", 2, 4)),
                     fill="#fffaf2", stroke="#d8cbbb", sw=1.3)
    if s.get("shine"):
        for side in (-1, 1):
            lay.line([(CX + side * 44, 236), (CX + side * 48, 300)], "#ffffff", 3, 0.55)
    sleeves = _sleeve_layer(s, colour, s.get("pad", 5) - 0.5)
    return [("a", _offset(6, COAT_PANEL_ORDER), lay), ("sleeves", _offset(6, COAT_SLEEVE_ORDER), sleeves)]


def coat_back(kind, colour):
    """What shows behind the body: the coat's back and lining between the legs and sleeves."""
    s = COAT_STYLES[kind]
    lay = Layer()
    lining = shade(colour, 0.28)
    if s.get("cape"):
        back = skirt(206, s["hem"] + 4, 40, 98, 0.45)
    else:
        back = torso(212, s["hem"] - 4, s.get("pad", 5) + 1, flare=s["flare"] + 2)
    garment(lay, [(back, ("bulge", 3), ("bulge", 6))], lining, shade_side=False)
    if s.get("hood"):
        hood = Tube.through([(CX, 190, 30), (CX, 214, 44)], 4)
        garment(lay, [(hood, ("bulge", 4), ("round",))], shade(colour, 0.1), shade_side=False)
    return [("a", 0, lay)]

