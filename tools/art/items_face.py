"""Face items: face details, eyes, lashes, brows, lips, blush and face art.

Features sit on the doll's face measurements; marks that must suit every skin tone are drawn
in a translucent plum rather than a fixed colour.
"""

import math

from .svg import Layer, Path, heart_path, star_points, shade, light, mix, outline_of, smooth_points
from .doll import CX, EYE_Y, EYE_DX, BROW_Y, NOSE_Y, MOUTH_Y, CHEEK_Y

INK = "#4a3448"
SIDES = (-1, 1)


def _one(layer):
    return [("a", 0, layer)]


# ---- face (nose and small marks) -----------------------------------------------------------

FACE_STYLES = {
    "Button Nose": dict(nose="button"),
    "Soft Nose": dict(nose="hook"),
    "Freckles": dict(nose="dot", freckles="dot"),
    "Beauty Mark": dict(nose="hook", mole=(CX + 30, 170)),
    "Dimples": dict(nose="dot", dimples=True),
    "Pointed Nose": dict(nose="pointed"),
    "Star Freckles": dict(nose="dot", freckles="star"),
    "Heart Mole": dict(nose="dot", heart=(CX + 34, 140)),
    "Bandage": dict(nose="dot", bandage=True),
    "Cat Nose": dict(nose="tri", whiskers=True),
    "Sparkle Freckles": dict(nose="button", freckles="sparkle"),
    "Sleepy Face": dict(nose="line", sleepy=True),
    "Snub Nose": dict(nose="snub", shine=True),
    "Dot Nose": dict(nose="dot"),
    "Shiny Nose": dict(nose="button", shine=True),
    "Freckled Soft Nose": dict(nose="hook", freckles="dot"),
    "Cheek Mole": dict(nose="line", mole=(CX - 36, 142)),
    "Button Nose Dimples": dict(nose="button", dimples=True),
    "Glossy Nose": dict(nose="line", shine=True),
}


def face(kind, colour):
    s = FACE_STYLES[kind]
    lay = Layer()
    op = 0.45
    nose = s["nose"]
    if nose == "dot":
        lay.ellipse(CX, NOSE_Y, 2.4, 1.8, fill=INK, opacity=op)
    elif nose == "hook":
        lay.line([(CX + 1, NOSE_Y - 8), (CX + 4, NOSE_Y + 1), (CX - 1, NOSE_Y + 3)], INK, 1.8, op, smooth=True)
    elif nose == "button":
        lay.ellipse(CX, NOSE_Y, 5, 3.5, fill=colour, opacity=0.5)
        lay.ellipse(CX - 1.5, NOSE_Y - 1, 1.8, 1.2, fill="#ffffff", opacity=0.8)
    elif nose == "tri":
        lay.poly([(CX - 4, NOSE_Y - 2), (CX + 4, NOSE_Y - 2), (CX, NOSE_Y + 3)], fill=colour, stroke=INK, sw=1)
    elif nose == "pointed":
        lay.line([(CX + 2, NOSE_Y - 10), (CX + 5, NOSE_Y + 2), (CX, NOSE_Y + 2)], INK, 1.8, op)
    elif nose == "snub":
        for side in SIDES:
            lay.ellipse(CX + side * 2.6, NOSE_Y + 1, 1.4, 1.1, fill=INK, opacity=op)
        lay.line([(CX - 4, NOSE_Y - 3), (CX, NOSE_Y - 5), (CX + 4, NOSE_Y - 3)], INK, 1.3, 0.3, smooth=True)
    else:
        lay.line([(CX - 3, NOSE_Y + 2), (CX + 3, NOSE_Y + 2)], INK, 1.8, op)
    if s.get("freckles"):
        for side in SIDES:
            for dx, dy in ((22, 0), (28, 4), (34, -1), (27, -5), (33, 6)):
                x, y = CX + side * dx, CHEEK_Y - 4 + dy
                if s["freckles"] == "dot":
                    lay.circle(x, y, 1.3, fill=shade(colour, 0.2), opacity=0.7)
                elif s["freckles"] == "star":
                    lay.poly(star_points(x, y, 2.6, 1.1), fill=colour)
                else:
                    lay.poly(star_points(x, y, 2.8, 0.8, 4), fill=colour)
    if s.get("mole"):
        lay.circle(*s["mole"], 1.7, fill=INK, opacity=0.7)
    if s.get("heart"):
        lay.path(heart_path(*s["heart"], 2.6), fill=colour)
    if s.get("bandage"):
        lay.rect(CX - 11, NOSE_Y - 8, 22, 7, 3, fill=colour, stroke=shade(colour, 0.3), sw=1)
        lay.rect(CX - 3, NOSE_Y - 7, 6, 5, 1, fill=shade(colour, 0.08))
    if s.get("whiskers"):
        for side in SIDES:
            for dy in (-3, 3):
                lay.line([(CX + side * 8, NOSE_Y + 4 + dy * 0.3), (CX + side * 20, NOSE_Y + 3 + dy)], INK, 1.2, 0.35)
    if s.get("sleepy"):
        for side in SIDES:
            ex = CX + side * EYE_DX
            lay.line([(ex - 8, EYE_Y + 14), (ex, EYE_Y + 16), (ex + 8, EYE_Y + 14)], INK, 1.2, 0.3, smooth=True)
    if s.get("dimples"):
        for side in SIDES:
            lay.line([(CX + side * 22, MOUTH_Y - 3), (CX + side * 24, MOUTH_Y + 2)], INK, 1.4, 0.35)
    if s.get("shine"):
        for side in SIDES:
            lay.ellipse(CX + side * 32, CHEEK_Y - 8, 5, 2.5, fill="#ffffff", opacity=0.45)
    return _one(lay)


# ---- eyes ----------------------------------------------------------------------------------

EYE_STYLES = {
    "Round Eyes": dict(w=13, h=11, tilt=0, iris=0.8, lid="round"),
    "Almond Eyes": dict(w=14, h=9, tilt=3, iris=0.75, lid="almond"),
    "Lined Eyes": dict(w=13, h=10, tilt=2, iris=0.65, lid="almond", lower=True),
    "Sparkly Eyes": dict(w=13, h=14, tilt=0, iris=0.85, lid="round", sparkle=True),
    "Sleepy Eyes": dict(w=14, h=7, tilt=0, iris=0.7, lid="sleepy"),
    "Cat Eyes": dict(w=14, h=10, tilt=5, iris=0.7, lid="cat", slit=True),
    "Starry Eyes": dict(w=15, h=15, tilt=0, iris=0.9, lid="round", sparkle=True, star=True),
    "Heart Eyes": dict(w=12, h=12, tilt=0, iris=0.8, lid="round", heart=True),
    "Doe Eyes": dict(w=14, h=14, tilt=-3, iris=0.9, lid="round", sparkle=True),
    "Wink": dict(w=13, h=11, tilt=0, iris=0.8, lid="round", wink=True),
    "Happy Eyes": dict(w=13, h=10, tilt=0, iris=0.0, lid="happy"),
    "Doll Eyes": dict(w=12, h=13, tilt=0, iris=0.9, lid="round", ring=True),
    "Gentle Eyes": dict(w=14, h=10, tilt=-4, iris=0.8, lid="round"),
}


def _eye_outline(ex, s, side):
    w, h, tilt = s["w"], s["h"], s["tilt"] * side
    # top lid arc and bottom curve; tilt raises the outer corner
    inner = (ex - side * w, EYE_Y + tilt * 0.3)
    outer = (ex + side * w, EYE_Y - tilt)
    top = [(ex - side * w * 0.6, EYE_Y - h * 0.95), (ex + side * w * 0.3, EYE_Y - h * 1.05)]
    bot = [(ex + side * w * 0.5, EYE_Y + h * 0.85), (ex - side * w * 0.4, EYE_Y + h * 0.9)]
    if s["lid"] == "sleepy":
        top = [(ex - side * w * 0.6, EYE_Y - h * 0.5), (ex + side * w * 0.3, EYE_Y - h * 0.55)]
    return smooth_points([inner] + top + [outer] + bot, 5), inner, outer, top


def eyes(kind, colour):
    s = EYE_STYLES[kind]
    lay = Layer()
    for side in SIDES:
        ex = CX + side * EYE_DX
        if s["lid"] == "happy" or (s.get("wink") and side > 0):
            lay.line([(ex - 12, EYE_Y + 2), (ex, EYE_Y - 8), (ex + 12, EYE_Y + 2)], INK, 3.2, smooth=True)
            continue
        outline, inner, outer, top = _eye_outline(ex, s, side)
        lay.poly(outline, fill="#ffffff")
        ir = s["h"] * s["iris"] + 2
        iy = EYE_Y + 1
        lay.ellipse(ex, iy, ir * 0.78, ir, fill=colour)
        lay.ellipse(ex, iy + ir * 0.35, ir * 0.6, ir * 0.55, fill=light(colour, 0.35))
        if s.get("heart"):
            lay.path(heart_path(ex, iy, ir * 0.45), fill=shade(colour, 0.6))
        elif s.get("slit"):
            lay.ellipse(ex, iy, ir * 0.16, ir * 0.75, fill=shade(colour, 0.7))
        elif s.get("ring"):
            lay.circle(ex, iy, ir * 0.5, stroke=shade(colour, 0.55), sw=1.6)
            lay.circle(ex, iy, ir * 0.25, fill=shade(colour, 0.6))
        else:
            lay.ellipse(ex, iy, ir * 0.36, ir * 0.5, fill=shade(colour, 0.65))
        if s.get("star"):
            lay.poly(star_points(ex - ir * 0.3, iy - ir * 0.35, ir * 0.38, ir * 0.16, 4, -90), fill="#ffffff")
        else:
            lay.circle(ex - ir * 0.3, iy - ir * 0.35, ir * 0.26, fill="#ffffff")
        if s.get("sparkle"):
            lay.circle(ex + ir * 0.35, iy + ir * 0.35, ir * 0.13, fill="#ffffff")
        # the iris stays within the white, so the lid line alone closes the eye
        lay.line([inner] + top + [outer], INK, 3.4, smooth=True)
        if s.get("lower"):
            lay.line([(ex - side * s["w"] * 0.3, EYE_Y + s["h"] * 0.95), (ex + side * s["w"] * 0.8, EYE_Y + s["h"] * 0.6)],
                     INK, 1.4, 0.6)
    return _one(lay)


# ---- lashes --------------------------------------------------------------------------------

# Lashes come as the partner of an eye style, so they are keyed by it.
LASH_STYLES = {
    "Round Eyes": dict(n=2, l=6, lower=0), "Almond Eyes": dict(n=1, l=7, wing=6),
    "Sparkly Eyes": dict(n=3, l=7, lower=2), "Sleepy Eyes": dict(n=2, l=5, lower=0),
    "Cat Eyes": dict(n=0, l=0, wing=12, lower=0), "Starry Eyes": dict(n=3, l=9, lower=3),
    "Heart Eyes": dict(n=2, l=8, lower=1), "Doe Eyes": dict(n=4, l=6, lower=2), "Lined Eyes": dict(n=1, l=6, wing=8),
    "Wink": dict(n=1, l=6, lower=0, wink=True), "Happy Eyes": dict(n=2, l=5, lower=0),
    "Doll Eyes": dict(n=3, l=5, lower=1), "Gentle Eyes": dict(n=2, l=7, lower=2),
}


def lashes(kind, colour):
    s = LASH_STYLES[kind]
    lay = Layer()
    col = mix(INK, colour, 0.2)
    for side in SIDES:
        if s.get("wink") and side > 0:
            continue  # the winking eye is a closed line already
        ex = CX + side * EYE_DX
        ox, oy = ex + side * 13, EYE_Y - 3
        for i in range(s["n"]):
            a = math.radians(20 + 24 * i)
            bx, by = ox - side * 4 * i, oy - 2.5 * i - 2
            lay.line([(bx, by), (bx + side * s["l"] * math.cos(a), by - s["l"] * math.sin(a))], col, 2.4)
        if s.get("wing"):
            lay.poly([(ox - side * 10, oy - 7), (ox + side * s["wing"], oy - 6 - s["wing"] * 0.5), (ox, oy + 1)],
                     fill=col)
        for i in range(s.get("lower", 0)):
            bx = ex + side * (4 + 4 * i)
            lay.line([(bx, EYE_Y + 10 - i), (bx + side * 2, EYE_Y + 15 - i)], col, 1.5, 0.8)
    return _one(lay)


# ---- brows ---------------------------------------------------------------------------------

BROW_STYLES = {
    "Natural Brows": dict(shape="arc", w=14, t=2.6, lift=3), "Straight Brows": dict(shape="straight", w=15, t=3.0, lift=0),
    "Arched Brows": dict(shape="arc", w=16, t=2.2, lift=6), "Worried Brows": dict(shape="worried", w=14, t=3.0, lift=0),
    "Angry Brows": dict(shape="angry", w=14, t=3.4, lift=0), "Dot Brows": dict(shape="dot", w=6, t=4.5, lift=0),
    "Bold Brows": dict(shape="arc", w=14, t=5.0, lift=2), "Thin Brows": dict(shape="thin", w=16, t=1.5, lift=4),
    "Short Brows": dict(shape="straight", w=9, t=3.0, lift=-1), "Raised Brows": dict(shape="arc", w=15, t=2.8, lift=4, up=6),
    "Feathered Brows": dict(shape="feather", w=15, t=2.4, lift=3), "Curved Brows": dict(shape="arc", w=17, t=3.4, lift=8),
    "Gentle Brows": dict(shape="arc", w=15, t=2.2, lift=4), "Round Dot Brows": dict(shape="dot", w=8, t=3.5, lift=0),
}


def brows(kind, colour):
    s = BROW_STYLES[kind]
    lay = Layer()
    by = BROW_Y - s.get("up", 0)
    for side in SIDES:
        bx = CX + side * EYE_DX
        w, lift = s["w"], s["lift"]
        inner, outer = (bx - side * w, by), (bx + side * w, by)
        if s["shape"] == "dot":
            lay.ellipse(bx - side * 4, by + 2, w * 0.6, s["t"], fill=colour)
            continue
        if s["shape"] == "worried":
            inner, outer = (bx - side * w, by - 3), (bx + side * w, by + 3)
        if s["shape"] == "angry":
            inner, outer = (bx - side * w, by + 4), (bx + side * w, by - 3)
        mid = (bx, min(inner[1], outer[1]) - lift)
        lay.line([inner, mid, outer], colour, s["t"], smooth=True)
        if s["shape"] == "feather":
            for i in range(4):
                x = bx - side * w * 0.7 + side * i * w * 0.45
                lay.line([(x, by + 1 - lift * 0.5), (x + side * 4, by - 4 - lift * 0.5)], colour, 1.4, 0.8)
    return _one(lay)


# ---- lips ----------------------------------------------------------------------------------

LIP_STYLES = {"Soft Smile": "smile", "Open Smile": "open", "Pout": "pout", "O Mouth": "o", "Cat Mouth": "cat",
              "Grin": "grin", "Cheeky Tongue": "tongue", "Heart Lips": "heart", "Smirk": "smirk", "Full Lips": "full",
              "Tiny Smile": "tiny", "Laugh": "laugh"}


def lips(name, colour):
    kind = LIP_STYLES[name]
    lay = Layer()
    y = MOUTH_Y
    dark = shade(colour, 0.45)
    if kind == "smile":
        lay.line([(CX - 9, y - 2), (CX, y + 3), (CX + 9, y - 2)], dark, 2.4, smooth=True)
    elif kind == "tiny":
        lay.line([(CX - 5, y), (CX, y + 2), (CX + 5, y)], dark, 2.2, smooth=True)
    elif kind == "smirk":
        lay.line([(CX - 8, y + 1), (CX + 2, y + 2), (CX + 9, y - 3)], dark, 2.4, smooth=True)
    elif kind in ("open", "grin", "laugh", "tongue"):
        wdt = {"open": 8, "grin": 11, "laugh": 12, "tongue": 9}[kind]
        dep = {"open": 8, "grin": 7, "laugh": 11, "tongue": 8}[kind]
        pts = smooth_points([(CX - wdt, y - 2), (CX, y - 1), (CX + wdt, y - 2), (CX + wdt * 0.5, y + dep * 0.8),
                             (CX, y + dep), (CX - wdt * 0.5, y + dep * 0.8)], 4)
        lay.poly(pts, fill=shade(colour, 0.55), stroke=dark, sw=1.8)
        if kind == "grin":
            lay.poly([(CX - wdt + 2, y - 1), (CX + wdt - 2, y - 1), (CX + wdt - 4, y + 2), (CX - wdt + 4, y + 2)],
                     fill="#ffffff")
        if kind in ("open", "laugh", "tongue"):
            lay.ellipse(CX, y + dep * 0.7, wdt * 0.55, dep * 0.3, fill=light(colour, 0.2))
        if kind == "tongue":
            lay.ellipse(CX + 2, y + dep + 2, 4.5, 4.5, fill=light(colour, 0.25), stroke=dark, sw=1.4)
    elif kind == "pout":
        lay.ellipse(CX, y + 1, 6, 4, fill=colour, stroke=dark, sw=1.4)
        lay.line([(CX - 4, y + 1), (CX + 4, y + 1)], dark, 1.2)
    elif kind == "o":
        lay.ellipse(CX, y + 2, 4.5, 5.5, fill=shade(colour, 0.5), stroke=dark, sw=1.8)
    elif kind == "cat":
        lay.line([(CX - 9, y - 1), (CX - 4.5, y + 3), (CX, y), (CX + 4.5, y + 3), (CX + 9, y - 1)], dark, 2.2, smooth=True)
    elif kind == "heart":
        lay.path(heart_path(CX, y + 1, 6), fill=colour, stroke=dark, sw=1.4)
    elif kind == "full":
        top = smooth_points([(CX - 10, y), (CX - 4, y - 4), (CX, y - 2), (CX + 4, y - 4), (CX + 10, y), (CX, y + 1)], 4)
        bot = smooth_points([(CX - 10, y), (CX, y + 1), (CX + 10, y), (CX + 4, y + 6), (CX - 4, y + 6)], 4)
        lay.poly(bot, fill=colour, stroke=dark, sw=1.4)
        lay.poly(top, fill=shade(colour, 0.12), stroke=dark, sw=1.4)
        lay.ellipse(CX + 3, y + 3.5, 2.5, 1.2, fill="#ffffff", opacity=0.7)
    return _one(lay)


# ---- blush ---------------------------------------------------------------------------------

BLUSH_STYLES = {"Round Blush": "round", "Oval Blush": "oval", "Heart Blush": "hearts", "Line Blush": "lines",
                "Star Blush": "stars", "Band Blush": "band", "Soft Blush": "soft", "Dot Blush": "dots",
                "Shadow Blush": "shadow", "Swirl Blush": "swirl", "Glow Blush": "glow", "Big Blush": "big", "Sun-kissed Blush": "sun"}


def makeup(name, colour):
    kind = BLUSH_STYLES[name]
    lay = Layer()
    for side in SIDES:
        cx, cy = CX + side * 33, CHEEK_Y
        if kind == "round":
            lay.circle(cx, cy, 9, fill=colour, opacity=0.55)
        elif kind == "oval":
            lay.ellipse(cx, cy, 12, 6, fill=colour, opacity=0.55)
        elif kind == "soft":
            lay.ellipse(cx, cy, 14, 9, fill=colour, opacity=0.28)
            lay.ellipse(cx, cy, 8, 5, fill=colour, opacity=0.3)
        elif kind == "big":
            lay.ellipse(cx, cy + 2, 16, 10, fill=colour, opacity=0.4)
        elif kind == "glow":
            lay.ellipse(cx, cy + 2, 16, 10, fill=colour, opacity=0.35)
            for dx, dy in ((-8, -6), (7, 4)):
                lay.poly(star_points(cx + dx, cy + dy, 3.2, 0.9, 4), fill="#ffffff", opacity=0.9)
        elif kind == "hearts":
            lay.path(heart_path(cx, cy, 6), fill=colour, opacity=0.7)
        elif kind == "lines":
            for i in range(3):
                lay.line([(cx - 7 + i * 6, cy + 4), (cx - 3 + i * 6, cy - 4)], colour, 2.2, 0.8)
        elif kind == "stars":
            lay.poly(star_points(cx, cy, 7, 3), fill=colour, opacity=0.75)
        elif kind == "band":
            lay.ellipse(cx - side * 6, cy - 4, 18, 6, fill=colour, opacity=0.3)
        elif kind == "dots":
            for dx, dy in ((-5, -2), (0, 3), (5, -2), (0, -5)):
                lay.circle(cx + dx, cy + dy, 2.2, fill=colour, opacity=0.7)
        elif kind == "shadow":
            ex = CX + side * EYE_DX
            lay.ellipse(ex, EYE_Y - 12, 15, 6, fill=colour, opacity=0.45)
            lay.circle(cx, cy, 7, fill=colour, opacity=0.3)
        elif kind == "swirl":
            lay.line([(cx - 6, cy), (cx, cy - 5), (cx + 5, cy), (cx, cy + 4), (cx - 2, cy)], colour, 2, 0.7, smooth=True)
        elif kind == "sun":
            lay.circle(cx, cy, 6, fill=colour, opacity=0.55)
            for i in range(8):
                a = math.pi * i / 4
                lay.line([(cx + 8 * math.cos(a), cy + 8 * math.sin(a)), (cx + 11 * math.cos(a), cy + 11 * math.sin(a))],
                         colour, 1.6, 0.6)
    return _one(lay)


# ---- face art ------------------------------------------------------------------------------

STICKER_STYLES = {"Star Sticker": "star", "Heart Sticker": "heart", "Tear Drop": "tear", "Flower Paint": "flower",
                  "Moon Mark": "moon", "Butterfly Paint": "butterfly", "Whisker Paint": "whiskers", "Rainbow Paint": "rainbow",
                  "Bandage": "bandage", "Glitter": "glitter", "Lightning Bolt": "bolt", "Star Cluster": "stars"}


def sticker(name, colour):
    kind = STICKER_STYLES[name]
    lay = Layer()
    x, y = CX + 36, CHEEK_Y - 6
    line = outline_of(colour)
    if kind == "star":
        lay.poly(star_points(x, y, 8, 3.6), fill=colour, stroke=line, sw=1.2)
    elif kind == "heart":
        lay.path(heart_path(x, y, 6.5), fill=colour, stroke=line, sw=1.2)
    elif kind == "tear":
        lay.path(Path().M(x - 4, y - 8).Q(x + 3, y, x - 4 + 4, y + 5).Q(x - 9, y + 3, x - 4, y - 8).Z(), fill=light(colour, 0.3),
                 stroke=line, sw=1.2)
    elif kind == "flower":
        for i in range(5):
            a = 2 * math.pi * i / 5
            lay.circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 3.6, fill=colour, stroke=line, sw=1)
        lay.circle(x, y, 3, fill="#fff3a8")
    elif kind == "moon":
        lay.path(Path().M(x + 2, y - 9).C(x - 10, y - 6, x - 9, y + 9, x + 3, y + 8).C(x - 3, y + 4, x - 3, y - 5, x + 2, y - 9).Z(),
                 fill=colour, stroke=line, sw=1.2)
    elif kind == "butterfly":
        for side in SIDES:
            lay.ellipse(x + side * 5, y - 3, 5, 4.5, fill=colour, stroke=line, sw=1)
            lay.ellipse(x + side * 4, y + 4, 3.5, 3, fill=light(colour, 0.3), stroke=line, sw=1)
        lay.line([(x, y - 6), (x, y + 6)], line, 1.6)
    elif kind == "whiskers":
        for side in SIDES:
            for i in range(3):
                lay.line([(CX + side * 24, CHEEK_Y + 2 + i * 5), (CX + side * 46, CHEEK_Y - 2 + i * 7)], colour, 1.8, 0.9)
    elif kind == "rainbow":
        for i, c in enumerate(("#f7a1b5", "#fbd38d", "#a6e3b8", "#9fc8f0")):
            r = 10 - i * 2.4
            lay.line([(x - r, y + 4), (x, y + 4 - r), (x + r, y + 4)], c, 2.2, smooth=True)
    elif kind == "bandage":
        lay.rect(x - 10, y - 4, 20, 8, 3.5, fill="#f6dcc2", stroke="#c79e83", sw=1)
        lay.rect(x - 3.5, y - 3, 7, 6, 1, fill="#efc9ac")
    elif kind == "glitter":
        for dx, dy, r in ((0, 0, 2.4), (-7, 5, 1.6), (6, -6, 1.8), (8, 6, 1.4), (-3, -8, 1.3)):
            lay.circle(x + dx, y + dy, r, fill=colour)
            lay.circle(x + dx - r * 0.3, y + dy - r * 0.3, r * 0.35, fill="#ffffff")
    elif kind == "bolt":
        lay.poly([(x + 2, y - 10), (x - 5, y + 1), (x, y + 1), (x - 3, y + 10), (x + 6, y - 2), (x + 1, y - 2)],
                 fill=colour, stroke=line, sw=1.2)
    elif kind == "stars":
        for dx, dy, r in ((0, 0, 5), (-9, 8, 3.5), (8, -8, 3)):
            lay.poly(star_points(x + dx, y + dy, r, r * 0.45), fill=colour, stroke=line, sw=0.8)
    return _one(lay)

