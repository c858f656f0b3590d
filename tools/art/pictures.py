"""Pictures: screen backdrops, title logos, help pages, and every picture the tables name
(category and colour tabs, shop offers, job scenes, store rooms, profile portraits)."""

import math
import random
import sys

from .svg import Layer, Box, Path, shade, light, mix, outline_of, heart_path, star_points, num, fit_transform
from . import doll, icons, items, ui_kit
from .items_scene import motif, tree, cloud, sky, PALETTE
from .ui_kit import INK, WHITE, PINK, BLUE, MINT, YELLOW, jewel, gift, dice

SCREEN = (720, 1280)


def _fitted(layers, x, y, w, h):
    """Doll-canvas layers fitted into the rectangle (x, y, w, h) of a picture."""
    art = Layer()
    for _, _, lay in sorted(layers, key=lambda t: t[1]):
        art.extend(lay)
    box = art.box
    transform, k = fit_transform(box, x, y, w, h)
    out = Layer()
    out.group(art, transform)
    bw, bh = (box.x1 - box.x0) * k, (box.y1 - box.y0) * k
    out.box.add(x + (w - bw) / 2, y + (h - bh) / 2)
    out.box.add(x + (w + bw) / 2, y + (h + bh) / 2)
    return out


def _item(wardrobe, slot, style_name=None, colour=None):
    """Layers of a slot's drawing: a named style, else the wardrobe's first item of the slot."""
    names = wardrobe.STYLES[slot]
    first = next((i for i in wardrobe.ITEMS if i.category == slot), None)
    name = style_name or (names[first.style] if first else names[0])
    col = colour or (first.colour if first else "#f4a3c4")
    layers, _ = items.draw(slot, name, names.index(name) if name in names else 0, col)
    return layers


def doll_in(wardrobe, outfit):
    """A dressed doll's layers: outfit maps slot -> (style name, colour)."""
    layers = []
    for slot, (name, colour) in sorted(outfit.items()):
        layers += _item(wardrobe, slot, name, colour)
    return layers


SAMPLE_OUTFIT = {0: ("Skin", "#f6d3b8"), 3: ("Twin Tails", "#f4a3c4"), 2: ("Twin Tails", "#f4a3c4"),
                 4: ("Sparkly Eyes", "#5f9ee6"), 5: ("Sparkly Eyes", "#5f9ee6"), 8: ("Natural Brows", "#7a4e33"),
                 9: ("Soft Smile", "#e0697f"), 10: ("Soft Blush", "#f4a3c4"), 13: ("Princess Dress", "#f4a3c4"),
                 15: ("Mary Janes", "#2e2a30"), 14: ("Knee Socks", "#f7f5f2"), 22: ("Ribbon", "#d8414f")}


# ---- screen backdrops ----------------------------------------------------------------------

def _sparkles(lay, rnd, w, h, n, colour="#ffffff", r=(4, 10)):
    for _ in range(n):
        motif(lay, "sparkle", rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(*r), colour)


def title_bg():
    w, h = SCREEN
    rnd = random.Random(1)
    lay = Layer()
    sky(lay, "#f9c9dc", "#cfe3fb", w, h)
    for i in range(10):
        lay.circle(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(60, 160), fill="#ffffff", opacity=0.18)
    for x, y in ((80, 200), (520, 320), (200, 980), (560, 1100)):
        cloud(lay, x, y)
    _sparkles(lay, rnd, w, h, 40)
    for i in range(14):
        motif(lay, "heart", rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(10, 18), light(PINK, 0.3))
    return lay


def lobby_bg():
    w, h = SCREEN
    rnd = random.Random(2)
    lay = Layer()
    lay.rect(0, 0, w, h, 0, fill="#fde9f1")
    for x in range(0, w, 60):
        lay.rect(x, 0, 30, 860, 0, fill="#fff4f8")
    lay.rect(0, 860, w, 420, 0, fill="#f0d2c0")
    for i in range(8):
        lay.rect(i * 90, 860, 45, 420, 0, fill="#f4dccc")
    lay.rect(0, 848, w, 20, 0, fill=WHITE)
    lay.rect(70, 180, 220, 280, 14, fill="#cfe8fb", stroke=WHITE, sw=14)
    lay.line([(180, 180), (180, 460)], WHITE, 8)
    cloud(lay, 120, 270)
    for side, x in ((-1, 60), (1, 300)):
        lay.path(Path().M(x, 170).Q(x + side * -30, 320, x + side * 10, 480).L(x + side * 40, 480).Q(x, 320, x + side * 30, 170).Z(),
                 fill=light(PINK, 0.3))
    lay.rect(430, 160, 220, 300, 10, fill="#fff8fb", stroke="#e8c0d4", sw=6)
    for i in range(4):
        lay.rect(450 + i * 50, 190, 36, 120, 18, fill=PALETTE[i], stroke=shade(PALETTE[i], 0.3), sw=2)
    lay.rect(440, 330, 200, 12, 4, fill="#e8c0d4")
    lay.path(heart_path(540, 400, 26), fill=PINK)
    lay.ellipse(360, 1100, 300, 70, fill="#f7c6d8", opacity=0.6)
    _sparkles(lay, rnd, w, 840, 16, "#ffffff")
    return lay


def dressup_bg():
    w, h = SCREEN
    rnd = random.Random(3)
    lay = Layer()
    sky(lay, "#fbe3ee", "#e6e0fb", w, h)
    for iy, y in enumerate(range(40, h, 90)):
        for x in range(40 + (iy % 2) * 60, w, 120):
            lay.path(heart_path(x, y, 14), fill=WHITE, opacity=0.35)
    lay.ellipse(360, 760, 260, 50, fill="#ffffff", opacity=0.5)
    _sparkles(lay, rnd, w, h, 24)
    return lay


def town_bg():
    """A wide street: sky, hills, houses and trees; stores stand on it as separate pictures."""
    w, h = 3600, 1280
    rnd = random.Random(4)
    lay = Layer()
    sky(lay, "#b9dcf8", "#fdf0f6", w, h)
    for x in range(0, w, 400):
        cloud(lay, x + rnd.uniform(0, 200), rnd.uniform(120, 360))
    for x in range(-200, w + 200, 360):
        lay.circle(x, 820, 260, fill="#c6e6bc")
    for i, x in enumerate(range(60, w, 300)):
        hh = rnd.uniform(220, 320)
        c = PALETTE[i % len(PALETTE)]
        lay.rect(x, 860 - hh, 200, hh, 6, fill=light(c, 0.45), stroke=shade(c, 0.3), sw=4)
        lay.poly([(x - 20, 860 - hh), (x + 220, 860 - hh), (x + 100, 860 - hh - 110)], fill=c, stroke=shade(c, 0.35), sw=4)
        for wx in (x + 30, x + 120):
            lay.rect(wx, 860 - hh + 40, 50, 60, 6, fill="#fff6d8", stroke=shade(c, 0.3), sw=3)
        tree(lay, x + 250, 880, 50, mix("#8fd08a", c, 0.15))
    lay.rect(0, 860, w, 140, 0, fill="#f3e6dc")
    lay.rect(0, 1000, w, 280, 0, fill="#d9ccd4")
    for x in range(0, w, 160):
        lay.rect(x + 20, 1130, 90, 14, 6, fill=WHITE, opacity=0.8)
    lay.rect(0, 994, w, 12, 0, fill="#c4b0bc")
    for x in range(100, w, 500):
        lay.rect(x, 700, 12, 300, 4, fill="#7a6a80")
        lay.circle(x + 6, 700, 22, fill="#fff3b0", stroke="#7a6a80", sw=5)
    return lay


def battle_bg(kind):
    w, h = SCREEN
    rnd = random.Random(5 + kind)
    lay = Layer()
    if kind == 0:  # the show: two sides and a flash
        lay.rect(0, 0, w, h, 0, fill="#8fc3f0")
        lay.poly([(0, 0), (w, 0), (w, 520), (0, 760)], fill="#f79cbf")
        for i in range(24):
            a = 2 * math.pi * i / 24
            lay.poly([(360, 640), (360 + 900 * math.cos(a), 640 + 900 * math.sin(a)),
                      (360 + 900 * math.cos(a + 0.12), 640 + 900 * math.sin(a + 0.12))], fill=WHITE, opacity=0.12)
        lay.poly([(300, 520), (420, 540), (360, 640), (440, 660), (280, 800), (330, 670), (260, 650)], fill=YELLOW,
                 stroke=outline_of(YELLOW), sw=5)
        _sparkles(lay, rnd, w, h, 30)
    elif kind == 1:  # won: golden rays and confetti
        sky(lay, "#fff1b8", "#fbd0e2", w, h)
        for i in range(20):
            a = 2 * math.pi * i / 20
            lay.poly([(360, 500), (360 + 1000 * math.cos(a), 500 + 1000 * math.sin(a)),
                      (360 + 1000 * math.cos(a + 0.16), 500 + 1000 * math.sin(a + 0.16))], fill=WHITE, opacity=0.35)
        for i in range(80):
            motif(lay, "confetti", rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(8, 14), PALETTE[i % len(PALETTE)])
        _sparkles(lay, rnd, w, h, 30, "#ffffff", (6, 14))
    else:  # lost: a soft rainy blue
        sky(lay, "#a7b4d6", "#dfe4f2", w, h)
        for x, y in ((120, 200), (480, 140), (300, 320)):
            cloud(lay, x, y)
        for _ in range(90):
            x, y = rnd.uniform(0, w), rnd.uniform(0, h)
            lay.line([(x, y), (x - 6, y + 26)], "#ffffff", 3, 0.6)
    return lay


# ---- title logos ---------------------------------------------------------------------------

LATIN = {
    "C": [[(0.9, 0.2), (0.5, 0.0), (0.1, 0.35), (0.1, 1.05), (0.5, 1.4), (0.9, 1.2)]],
    "O": [[(0.5, 0.0), (0.05, 0.35), (0.05, 1.05), (0.5, 1.4), (0.95, 1.05), (0.95, 0.35), (0.5, 0.0)]],
    "R": [[(0.1, 1.4), (0.1, 0.0), (0.6, 0.0), (0.88, 0.32), (0.6, 0.66), (0.1, 0.66)], [(0.5, 0.66), (0.92, 1.4)]],
    "V": [[(0.0, 0.0), (0.5, 1.4), (1.0, 0.0)]],
    "I": [[(0.5, 0.0), (0.5, 1.4)]],
    "N": [[(0.1, 1.4), (0.1, 0.0), (0.9, 1.4), (0.9, 0.0)]],
    "E": [[(0.9, 0.0), (0.1, 0.0), (0.1, 1.4), (0.9, 1.4)], [(0.1, 0.7), (0.72, 0.7)]],
    "L": [[(0.1, 0.0), (0.1, 1.4), (0.9, 1.4)]],
}
SMOOTH_LETTERS = {"C", "O"}
# 코르비넬, each syllable drawn from its strokes in a unit square
HANGUL = [
    [[(0.15, 0.05), (0.85, 0.05), (0.78, 0.58)], [(0.18, 0.32), (0.8, 0.32)], [(0.5, 0.66), (0.5, 0.92)],
     [(0.05, 0.95), (0.95, 0.95)]],
    [[(0.15, 0.05), (0.85, 0.05), (0.85, 0.3), (0.15, 0.3), (0.15, 0.56), (0.88, 0.56)], [(0.05, 0.86), (0.95, 0.86)]],
    [[(0.1, 0.1), (0.1, 0.9), (0.6, 0.9), (0.6, 0.1)], [(0.1, 0.5), (0.6, 0.5)], [(0.88, 0.0), (0.88, 1.0)]],
    [[(0.08, 0.04), (0.08, 0.44), (0.5, 0.44)], [(0.68, 0.0), (0.68, 0.56)], [(0.9, 0.0), (0.9, 0.62)],
     [(0.52, 0.26), (0.68, 0.26)], [(0.15, 0.66), (0.85, 0.66), (0.85, 0.8), (0.15, 0.8), (0.15, 0.96), (0.9, 0.96)]],
]


def _lettering(lay, glyphs, x0, y0, gw, gh, gap, smooth_set=()):
    """Strokes drawn three times: plum outline, white body, pink shine."""
    passes = ((INK, 22), (WHITE, 13), (light(PINK, 0.2), 5))
    for colour, width in passes:
        x = x0
        for name, strokes in glyphs:
            for st in strokes:
                pts = [(x + px * gw, y0 + py * gh) for px, py in st]
                lay.line(pts, colour, width, smooth=name in smooth_set)
            x += gw + gap


def title_logo(korean):
    w, h = 640, 360
    lay = Layer()
    rnd = random.Random(6 + korean)
    lay.path(heart_path(320, 190, 130), fill=light(PINK, 0.55), opacity=0.8)
    # crown over a dress emblem
    lay.poly([(276, 64), (270, 20), (298, 44), (320, 8), (342, 44), (370, 20), (364, 64)], fill=YELLOW,
             stroke=outline_of(YELLOW), sw=4)
    for x, c in ((298, PINK), (320, BLUE), (342, MINT)):
        lay.circle(x, 54, 5, fill=c)
    # ribbon banner behind the name
    lay.poly([(40, 150), (100, 150), (80, 205), (100, 260), (40, 260), (60, 205)], fill=shade(PINK, 0.2))
    lay.poly([(600, 150), (540, 150), (560, 205), (540, 260), (600, 260), (580, 205)], fill=shade(PINK, 0.2))
    lay.rect(70, 130, 500, 120, 36, fill=PINK, stroke=outline_of(PINK), sw=4)
    if korean:
        glyphs = [("", s) for s in HANGUL]
        _lettering(lay, glyphs, 140, 142, 80, 92, 20)
    else:
        text = "CORVINELLE"
        glyphs = [(ch, LATIN[ch]) for ch in text]
        _lettering(lay, glyphs, 100, 152, 34, 56, 12, SMOOTH_LETTERS)
    for x, y in ((70, 110), (570, 116), (120, 290), (520, 296)):
        motif(lay, "sparkle", x, y, 16, YELLOW)
    _sparkles(lay, rnd, w, h, 8, WHITE, (5, 9))
    lay.path(heart_path(320, 306, 18), fill=PINK, stroke=outline_of(PINK), sw=3)
    return lay


# ---- help pages ----------------------------------------------------------------------------

def _pointer(lay, x, y, s=1.0):
    """A tapping hand."""
    pts = [(x, y), (x + 10 * s, y + 4 * s), (x + 12 * s, y + 30 * s), (x + 34 * s, y + 34 * s), (x + 36 * s, y + 66 * s),
           (x + 6 * s, y + 70 * s), (x - 10 * s, y + 40 * s), (x - 4 * s, y + 34 * s)]
    lay.poly(pts, fill=WHITE, stroke=INK, sw=4, smooth=True)
    for r in (14, 24):
        lay.circle(x + 4 * s, y - 4 * s, r * s, stroke=YELLOW, sw=3)


def _arrow(lay, a, b, colour=PINK):
    lay.line([a, b], INK, 14)
    lay.line([a, b], colour, 8)
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    tip = [(b[0] + 16 * math.cos(ang), b[1] + 16 * math.sin(ang)),
           (b[0] + 18 * math.cos(ang + 2.3), b[1] + 18 * math.sin(ang + 2.3)),
           (b[0] + 18 * math.cos(ang - 2.3), b[1] + 18 * math.sin(ang - 2.3))]
    lay.poly(tip, fill=colour, stroke=INK, sw=3)


def tutorial(wardrobe, korean):
    w, h = 640, 960
    lay = Layer()
    accent = PINK if korean else BLUE
    lay.rect(0, 0, w, h, 30, fill="#fffafc", stroke=light(accent, 0.2), sw=8)
    for i in range(3):
        y = 30 + i * 310
        lay.rect(30, y, 580, 280, 24, fill=light(accent, 0.8), stroke=light(accent, 0.4), sw=4)
        lay.circle(70, y + 40, 24, fill=accent, stroke=INK, sw=3)
        for d in range(i + 1):
            lay.circle(70 + (d - i / 2) * 12, y + 40, 4, fill=WHITE)
    # 1: pick a category tab
    for j in range(5):
        x = 130 + j * 92
        lay.rect(x, 90, 76, 76, 16, fill=WHITE if j != 2 else light(accent, 0.3), stroke=INK, sw=3)
        motif(lay, ("heart", "star", "flower", "moon", "sparkle")[j], x + 38, 128, 20, PALETTE[j])
    _pointer(lay, 330, 150)
    # 2: tap an item, it goes on the doll
    for j in range(6):
        x, y = 110 + (j % 3) * 86, 380 + (j // 3) * 86
        lay.rect(x, y, 74, 74, 14, fill=WHITE, stroke=INK if j != 4 else accent, sw=3 if j != 4 else 6)
        motif(lay, "heart" if j % 2 else "star", x + 37, y + 37, 18, PALETTE[j])
    _arrow(lay, (380, 460), (470, 460))
    lay.group(_fitted(doll_in(wardrobe, SAMPLE_OUTFIT), 480, 340, 110, 250))
    # 3: admire and save
    lay.group(_fitted(doll_in(wardrobe, SAMPLE_OUTFIT), 140, 660, 130, 250))
    for x, y in ((120, 700), (290, 690), (130, 860), (300, 840)):
        motif(lay, "sparkle", x, y, 16, YELLOW)
    lay.rect(380, 740, 170, 96, 30, fill=accent, stroke=INK, sw=4)
    lay.group(ui_kit.glyph(ui_kit.g_save), "translate(425 748)")
    _pointer(lay, 500, 800)
    return lay


# ---- table pictures ------------------------------------------------------------------------

def tab(wardrobe, slot, selected):
    size = 96
    lay = Layer()
    if selected:
        lay.rect(2, 2, size - 4, size - 4, 22, fill=lay.gradient([(0, light(PINK, 0.3), 1), (1, PINK, 1)]),
                 stroke=outline_of(PINK), sw=3)
    else:
        lay.rect(2, 2, size - 4, size - 4, 22, fill="#fff8fb", stroke="#e2c6d6", sw=3)
    if slot == items.EFFECT_SLOT:
        first = next(i for i in wardrobe.ITEMS if i.category == slot)
        parts = [(0, items.effect_badge(wardrobe.STYLES[slot][first.style], first.style, first.colour))]
    else:
        parts = [(order, l) for _, order, l in _item(wardrobe, slot)]
    icons.draw_into(lay, slot, parts, size, 14)
    if not selected:
        lay.rect(2, 2, size - 4, size - 4, 22, fill="#fff8fb", opacity=0.35)
    return lay


def subtab(colour, selected):
    lay = Layer()
    lay.circle(32, 32, 29, fill=WHITE, stroke=INK if selected else "#e2c6d6", sw=4 if selected else 2.5)
    lay.circle(32, 32, 21 if selected else 23, fill=colour, stroke=outline_of(colour), sw=1.5)
    lay.ellipse(25, 24, 7, 4, fill=WHITE, opacity=0.5)
    if selected:
        lay.poly(star_points(50, 14, 9, 3, 4), fill=YELLOW, stroke=outline_of(YELLOW), sw=1)
    return lay


PACK_THEMES = {"starter": (PINK, "heart"), "magical": ("#c9a6f2", "star"), "gothic": ("#5a4a6a", "moon"),
               "summer": ("#8fd8f0", "sparkle"), "winter": ("#cfe4f8", "snow")}


def shop_picture(row):
    lay = Layer()
    size = 200
    lay.rect(4, 4, size - 8, size - 8, 30, fill=lay.gradient([(0, "#fffaf2", 1), (1, "#fde8f0", 1)]),
             stroke="#eccad8", sw=4)
    gettype = int(row.get("gettype") or 0)
    value = int(row.get("getvalue") or 0)
    name = (row.get("itemname_en") or "").lower()
    if gettype == 0:
        count = 1 + min(6, int(math.log10(max(value, 10))) + (1 if value >= 3000 else 0) + (1 if value >= 50000 else 0))
        spots = [(100, 112, 40), (62, 126, 28), (138, 126, 28), (80, 80, 22), (122, 80, 22), (46, 92, 18), (154, 92, 18)]
        for x, y, r in sorted(spots[:count], key=lambda p: p[1]):
            jewel(lay, x, y, r, (ui_kit.JEWEL, "#f59ac0", "#a6e3b8", "#c9b3f0")[int(x) % 4])
    elif gettype == 1:
        dice(lay, 80, 110, 34)
        dice(lay, 132, 90, 24, light(PINK, 0.6))
    elif gettype == 2:
        lay.rect(40, 64, 120, 76, 20, fill="#7f6cd8", stroke=outline_of("#7f6cd8"), sw=4)
        lay.poly([(88, 82), (120, 102), (88, 122)], fill=WHITE)
        lay.line([(40, 160), (160, 44)], "#f0506e", 14)
    elif gettype == 3:
        lay.rect(30, 70, 140, 70, 16, fill=YELLOW, stroke=outline_of(YELLOW), sw=4)
        lay.circle(56, 105, 10, fill=WHITE, stroke=outline_of(YELLOW), sw=3)
        for i in range(3):
            lay.rect(80, 88 + i * 14, 70 - i * 16, 7, 3, fill=WHITE)
    elif gettype == 4:
        for i, c in enumerate((PINK, BLUE, MINT)):
            x = 60 + i * 40
            lay.line([(x, 60), (x, 50), (x + 8, 44)], INK, 4, smooth=True)
            lay.poly([(x, 62), (x + 26, 90), (x + 24, 150), (x - 24, 150), (x - 26, 90)], fill=c, stroke=outline_of(c), sw=3)
        lay.circle(150, 150, 22, fill=MINT, stroke=INK, sw=3)
        lay.line([(140, 150), (160, 150)], INK, 5)
        lay.line([(150, 140), (150, 160)], INK, 5)
    else:
        theme = next((v for k, v in PACK_THEMES.items() if k in name), (PINK, "heart"))
        gift(lay, 100, 120, 48, theme[0])
        for x, y, r in ((40, 50, 18), (160, 46, 16), (168, 150, 12)):
            motif(lay, theme[1], x, y, r, shade(theme[0], 0.1) if theme[1] != "snow" else "#9fc8f0")
    return lay


JOB_THEMES = [("flyer", "flyer"), ("caf", "coffee"), ("flor", "flower"), ("pet", "pet"), ("bak", "cake"),
              ("fashion", "dress"), ("photo", "camera"), ("costume", "sew"), ("boutique", "bag")]


def job_pictures(wardrobe, row):
    """A job picture: a scene card and a prop in front of it."""
    name = (row.get("m_AlbaName_en") or "").lower()
    theme = next((t for k, t in JOB_THEMES if k in name), "star")
    seed = sum(ord(c) for c in name)
    rnd = random.Random(seed)
    colour = PALETTE[seed % len(PALETTE)]
    card = Layer()
    card.rect(3, 3, 234, 174, 26, fill=card.gradient([(0, light(colour, 0.6), 1), (1, light(colour, 0.25), 1)]),
              stroke=shade(colour, 0.25), sw=4)
    card.path(Path().M(3, 130).L(237, 130).L(237, 151).Q(237, 177, 211, 177).L(29, 177).Q(3, 177, 3, 151).Z(),
              fill=light(colour, 0.1), opacity=0.6)
    for _ in range(6):
        motif(card, "sparkle", rnd.uniform(20, 220), rnd.uniform(16, 110), rnd.uniform(5, 9), WHITE)
    prop = Layer()
    if theme == "pet":
        prop = _fitted(_item(wardrobe, 30, "Puppy", "#c09060"), 0, 0, 120, 120)
    elif theme == "dress":
        prop = _fitted(_item(wardrobe, 13, "Ball Gown", "#f4a3c4"), 0, 0, 120, 120)
    elif theme == "flower":
        prop = _fitted(_item(wardrobe, 26, "Bouquet", "#f4a3c4"), 0, 0, 120, 120)
    elif theme == "coffee":
        prop = _fitted(_item(wardrobe, 26, "Coffee Cup", "#f3e8d2"), 0, 0, 120, 120)
    elif theme in ("camera", "bag"):
        prop = _scaled(ui_kit.glyph(ui_kit.g_camera if theme == "camera" else ui_kit.g_shop), 1.5)
    elif theme == "flyer":
        for i, c in enumerate((BLUE, PINK, YELLOW)):
            prop.rect(20 + i * 16, 20 + i * 10, 64, 84, 6, fill=WHITE, stroke=shade(c, 0.3), sw=3)
            prop.rect(28 + i * 16, 30 + i * 10, 48, 24, 4, fill=c)
            prop.rect(28 + i * 16, 62 + i * 10, 40, 6, 3, fill=light(c, 0.3))
    elif theme == "cake":
        prop.rect(20, 60, 80, 50, 10, fill="#fbe3c8", stroke="#c9a07a", sw=3)
        prop.rect(20, 60, 80, 16, 8, fill=PINK, stroke=outline_of(PINK), sw=3)
        for x in (40, 60, 80):
            prop.circle(x, 56, 6, fill="#e8506a", stroke=outline_of("#e8506a"), sw=2)
    elif theme == "sew":
        prop.poly([(60, 20), (90, 40), (80, 110), (40, 110), (30, 40)], fill=light(PINK, 0.3), stroke=outline_of(PINK), sw=3)
        prop.rect(56, 110, 8, 14, 2, fill="#a0704a")
        prop.line([(90, 30), (110, 100)], "#a8a8b8", 3)
        prop.circle(88, 100, 12, fill=BLUE, stroke=outline_of(BLUE), sw=3)
    else:
        motif(prop, "star", 60, 60, 40, YELLOW)
    return card, prop


def _scaled(lay, k):
    out = Layer()
    out.group(lay, "scale(%.4f)" % k)
    out.box.add(lay.box.x0 * k, lay.box.y0 * k)
    out.box.add(lay.box.x1 * k, lay.box.y1 * k)
    return out


def store_room(wardrobe, row):
    """A store's room: wall, counter and the kinds of things it sells on display."""
    w, h = 720, 480
    index = int(row.get("m_Index") or 0)
    colour = PALETTE[(index * 3) % len(PALETTE)]
    lay = Layer()
    lay.rect(0, 0, w, h, 0, fill=light(colour, 0.6))
    for x in range(0, w, 48):
        lay.rect(x, 0, 24, 330, 0, fill=light(colour, 0.72))
    lay.rect(0, 330, w, 150, 0, fill=mix(colour, "#e4c8b0", 0.6))
    lay.rect(0, 0, w, 46, 0, fill=shade(colour, 0.05))
    for i in range(0, w, 48):
        lay.path(Path().M(i, 46).Q(i + 24, 74, i + 48, 46).Z(), fill=shade(colour, 0.05) if (i // 48) % 2 else WHITE)
    cats = [int(c) for c in (row.get("m_ShowCategory") or "").split(",") if c.strip().isdigit()]
    shown = [c for c in cats if c in items.DRAWINGS][:5]
    lay.rect(60, 300, 600, 60, 12, fill="#fffaf6", stroke=shade(colour, 0.3), sw=4)
    for i, slot in enumerate(shown):
        x = 70 + i * 118
        lay.ellipse(x + 50, 300, 46, 8, fill=shade(colour, 0.1), opacity=0.5)
        lay.group(_fitted(_item(wardrobe, slot), x, 120, 100, 170))
    lay.rect(300, 380, 120, 100, 10, fill=shade(colour, 0.15), stroke=shade(colour, 0.35), sw=3)
    return lay


PROFILE_LOOKS = [("Short Bob", "#7a4e33"), ("Twin Tails", "#f4a3c4"), ("Long Straight", "#2e2a30"),
                 ("Ponytail", "#ecc873"), ("Curly Locks", "#c9622f"), ("Pixie Cut", "#d3d6de"),
                 ("Hime Cut", "#5f9ee6"), ("Space Buns", "#8c62cc"), ("Braid", "#ecc873"),
                 ("Fluffy Curls", "#f4a3c4")]
EYES = ["Round Eyes", "Sparkly Eyes", "Almond Eyes", "Cat Eyes", "Doll Eyes", "Starry Eyes", "Heart Eyes"]
EYE_COLOURS = ["#5f9ee6", "#7a4e33", "#4e9e5e", "#8c62cc", "#d99a2b"]
SKINS = ["#f6d3b8", "#fbe6da", "#e9b48c", "#c98f62", "#9c6642"]


def profile(wardrobe, n):
    hair, hair_colour = PROFILE_LOOKS[n % len(PROFILE_LOOKS)]
    outfit = {0: ("Skin", SKINS[n % len(SKINS)]), 2: (hair, hair_colour), 3: (hair, hair_colour),
              4: (EYES[n % len(EYES)], EYE_COLOURS[n % len(EYE_COLOURS)]), 8: ("Natural Brows", shade(hair_colour, 0.2)),
              9: ("Soft Smile", "#e0697f"), 10: ("Soft Blush", "#f4a3c4"),
              11: ("T-shirt", PALETTE[(n + 2) % len(PALETTE)])}
    layers = doll_in(wardrobe, outfit)
    size = 128
    lay = icons.tile(PALETTE[n % len(PALETTE)], size, 26)
    art = Layer()
    for _, _, l in sorted(layers, key=lambda t: t[1]):
        art.extend(l)
    box = Box()
    box.add(doll.CX - 80, 30)
    box.add(doll.CX + 80, 230)
    lay.group(art, icons.fit(box, size, 6))
    lay.rect(2, 2, size - 4, size - 4, 26, stroke=WHITE, sw=4)
    return lay


def placeholder(name):
    """A neutral picture for a name no rule knows; reported so a rule can be added."""
    print("warning: no picture rule for %r; drawing a placeholder" % name, file=sys.stderr)
    lay = icons.tile(light(PINK, 0.4), 128, 24)
    motif(lay, "star", 64, 64, 36, YELLOW)
    return lay


# ---- writing -------------------------------------------------------------------------------

def write(out, refs, wardrobe):
    s = out.sprite
    s("title_bg", title_bg(), *SCREEN)
    s("lobby_bg", lobby_bg(), *SCREEN)
    s("dressup_bg", dressup_bg(), *SCREEN)
    s("town_bg", town_bg(), 3600, 1280)
    for k, name in enumerate(("ui_battle_bg", "ui_battle_bg2", "ui_battle_bg3")):
        s(name, battle_bg(k), *SCREEN)
    s("title_kor", title_logo(True), 640, 360)
    s("title_eng", title_logo(False), 640, 360)
    s("tutorial_kor", tutorial(wardrobe, True), 640, 960)
    s("tutorial_eng", tutorial(wardrobe, False), 640, 960)
    for row in refs.rows("CAT"):
        slot = int(row["m_CategoryIndex"])
        s(row["m_BackSpriteName"], tab(wardrobe, slot, False), 96, 96)
        s(row["m_FrontSpriteName"], tab(wardrobe, slot, True), 96, 96)
    colours = {c.key: c.hex for c in wardrobe.COLOURS.values()}
    for row in refs.rows("SCA"):
        key = row["m_BackSpriteName"].replace("subtab_", "").rsplit("_", 1)[0]
        hexcol = colours.get(key) or next((i.colour for i in wardrobe.ITEMS if str(i.sub_category) == row["m_Index"]),
                                          PINK)
        s(row["m_BackSpriteName"], subtab(hexcol, False), 64, 64)
        s(row["m_FrontSpriteName"], subtab(hexcol, True), 64, 64)
    for row in refs.rows("SHT"):
        s(row["ShopImageName"], shop_picture(row), 200, 200)
    for row in refs.rows("ALB"):
        name = row["m_ImageFileName"]
        card, prop = job_pictures(wardrobe, row)
        s(name + "_bg", card, 240, 180)
        x0, y0, pw, ph = prop.box.pixel_frame()
        s(name + "_prop", prop, pw, ph, x0, y0)
        # the ranker board shows the same picture as one sprite
        flat = Layer()
        flat.extend(card)
        flat.group(prop, "translate(%s %s)" % (num(120 - (x0 + pw / 2)), num(90 + 4 - (y0 + ph / 2))))
        s(name, flat, 240, 180)
        out.prefab(name, [
            {"name": "bg", "components": [{"type": "SpriteRenderer", "sprite": name + "_bg", "sortingOrder": 0}]},
            {"name": "prop", "pos": [0, -4, 0],
             "components": [{"type": "SpriteRenderer", "sprite": name + "_prop", "sortingOrder": 1}]},
        ])
    for row in refs.rows("STO"):
        s(row["m_ImageFileName"], store_room(wardrobe, row), 720, 480)
        shopbg = "shopbg%s" % row["m_Index"]
        if not out.has_sprite(shopbg):
            s(shopbg, store_room(wardrobe, row), 720, 480)
    for row in refs.rows("PRO"):
        n = int(row["m_Index"])
        s("ui_profile_%d" % n, profile(wardrobe, n), 128, 128)
        if not out.has_sprite(row["m_FileName"]):
            s(row["m_FileName"], profile(wardrobe, n), 128, 128)
    for name in sorted(refs.sprites):
        if not out.has_sprite(name):
            s(name, placeholder(name), 128, 128)
