"""Accessories: hats (front and back), hair pins, necklaces, earrings, glasses, bags and hand
items. Small shapes placed on the doll's head, neck and hands."""

import math

from .svg import (Layer, Path, shade, light, outline_of, mix, heart_path, star_points, smooth_points, smooth_path,
                  circle_points)
from .doll import CX, HEAD_CY, HEAD_HW, EYE_Y, EYE_DX, EAR_Y, SW, HAND, RIGHT_HAND
from .cloth import ink_on, blob, blob_path, box, bow, flower

GOLD = "#f2c75c"
BRIM_Y = 80.0


# ---- hats ----------------------------------------------------------------------------------

HAT_STYLES = {"Cap": "cap", "Beret": "beret", "Witch Hat": "witch", "Top Hat": "tophat", "Sun Hat": "sunhat",
              "Bucket Hat": "bucket", "Crown": "crown", "Beanie": "beanie", "Cat Beanie": "catbeanie",
              "Sailor Hat": "sailor", "Cowboy Hat": "cowboy", "Flower Crown": "flowercrown", "Bonnet": "bonnet",
              "Party Hat": "party", "Bunny Ears": "bunnyears", "Cat Ears": "catears", "Maid Headband": "maidband"}


def _dome(top_y, hw, base_y):
    return smooth_points([(CX - hw, base_y), (CX - hw * 0.92, (base_y + top_y) / 2 + 4), (CX - hw * 0.55, top_y + 6),
                          (CX, top_y), (CX + hw * 0.55, top_y + 6), (CX + hw * 0.92, (base_y + top_y) / 2 + 4),
                          (CX + hw, base_y), (CX, base_y + 4)], 5)


def _brim(hw, hh, y):
    return [(CX + hw * math.cos(a), y + hh * math.sin(a)) for a in [2 * math.pi * i / 40 for i in range(40)]]


def _half(pts, front):
    """The front (lower) or back (upper) half of a brim ellipse."""
    ys = sorted(p[1] for p in pts)
    mid = (ys[0] + ys[-1]) / 2
    return [p for p in pts if (p[1] >= mid) == front]


def _headband_arc(r=60, ry=76, a0=1.1, a1=1.9, n=20):
    return [(CX + r * math.cos(a), HEAD_CY - 4 + ry * math.sin(a))
            for a in [math.pi * (a0 + (a1 - a0) * i / n) for i in range(n + 1)]]


def _ears(lay, kind, colour):
    """Cat or bunny ears on a thin band over the head."""
    line = outline_of(colour)
    for side in (-1, 1):
        if kind == "catears":
            blob(lay, [(CX + side * 22, 40), (CX + side * 48, 0), (CX + side * 58, 50)], colour)
            lay.poly([(CX + side * 30, 40), (CX + side * 46, 14), (CX + side * 52, 44)], fill="#f6b8c8")
        else:
            blob(lay, smooth_points([(CX + side * 20, 44), (CX + side * 14, -20), (CX + side * 30, -40),
                                   (CX + side * 42, -16), (CX + side * 36, 44)], 5), colour)
            lay.poly(smooth_points([(CX + side * 24, 36), (CX + side * 22, -14), (CX + side * 30, -28),
                                    (CX + side * 36, -12), (CX + side * 32, 36)], 4), fill="#f6b8c8")
    arc = _headband_arc()
    lay.line(arc, line, 8)
    lay.line(arc, colour, 5)


def hat_front(name, colour):
    kind = HAT_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    band = ink_on(colour, 0.3)
    if kind == "cap":
        blob(lay, _dome(28, 66, BRIM_Y), colour)
        blob(lay, smooth_points([(CX - 58, BRIM_Y - 2), (CX + 58, BRIM_Y - 2), (CX + 50, BRIM_Y + 14), (CX, BRIM_Y + 20),
                               (CX - 50, BRIM_Y + 14)], 4), shade(colour, 0.12))
        lay.circle(CX, 30, 5, fill=shade(colour, 0.2))
        lay.path(heart_path(CX, 56, 9), fill=band)
    elif kind == "beret":
        blob(lay, smooth_points([(CX - 74, 78), (CX - 40, 42), (CX + 20, 34), (CX + 78, 56), (CX + 70, 82), (CX, 90)], 5),
           colour)
        lay.rect(CX + 12, 28, 6, 10, 2, fill=shade(colour, 0.2))
        lay.line([(CX - 62, 82), (CX, 88), (CX + 64, 78)], shade(colour, 0.2), 3, smooth=True)
    elif kind == "witch":
        blob(lay, _half(_brim(104, 18, BRIM_Y - 4), True), colour)
        blob(lay, [(CX - 54, BRIM_Y - 2), (CX - 18, 10), (CX + 20, -28), (CX + 30, -20), (CX + 20, 4), (CX + 54, BRIM_Y - 2),
                 (CX, BRIM_Y + 4)], colour)
        lay.poly([(CX - 50, BRIM_Y - 16), (CX + 50, BRIM_Y - 16), (CX + 53, BRIM_Y - 4), (CX - 53, BRIM_Y - 4)], fill=band)
        lay.poly(star_points(CX + 4, 40, 9, 4), fill=GOLD, stroke=outline_of(GOLD), sw=1.2)
    elif kind == "tophat":
        blob(lay, smooth_points([(CX - 80, BRIM_Y - 6), (CX, BRIM_Y - 14), (CX + 80, BRIM_Y - 6), (CX + 60, BRIM_Y + 8),
                               (CX, BRIM_Y + 12), (CX - 60, BRIM_Y + 8)], 4), colour)
        blob(lay, [(CX - 44, BRIM_Y - 6), (CX - 48, -4), (CX + 48, -4), (CX + 44, BRIM_Y - 6), (CX, BRIM_Y)], colour)
        lay.poly([(CX - 45, BRIM_Y - 26), (CX + 45, BRIM_Y - 26), (CX + 44, BRIM_Y - 10), (CX - 44, BRIM_Y - 10)], fill=band)
        flower(lay, CX + 34, BRIM_Y - 18, 8, light(band, 0.4))
    elif kind == "sunhat":
        blob(lay, _dome(26, 56, BRIM_Y - 4), colour)
        lay.poly([(CX - 56, BRIM_Y - 18), (CX + 56, BRIM_Y - 18), (CX + 57, BRIM_Y - 6), (CX - 57, BRIM_Y - 6)], fill=band)
        blob(lay, _half(_brim(112, 26, BRIM_Y - 6), True), colour)
        flower(lay, CX - 40, BRIM_Y - 12, 9, light(band, 0.3))
    elif kind == "bucket":
        blob(lay, [(CX - 52, BRIM_Y - 2), (CX - 44, 30), (CX + 44, 30), (CX + 52, BRIM_Y - 2)], colour)
        blob(lay, [(CX - 56, BRIM_Y - 6), (CX + 56, BRIM_Y - 6), (CX + 76, BRIM_Y + 14), (CX, BRIM_Y + 20),
                 (CX - 76, BRIM_Y + 14)], shade(colour, 0.08))
        for x in range(-40, 44, 14):
            lay.line([(CX + x, 34), (CX + x * 1.1, BRIM_Y - 6)], shade(colour, 0.18), 1.2, 0.7)
    elif kind == "crown":
        c = colour
        pts = [(CX - 40, 60), (CX - 44, 22), (CX - 22, 42), (CX, 12), (CX + 22, 42), (CX + 44, 22), (CX + 40, 60)]
        blob(lay, pts, c)
        lay.rect(CX - 41, 52, 82, 10, 3, fill=shade(c, 0.15), stroke=outline_of(c), sw=1.4)
        for x, gc in ((-22, "#f27d9a"), (0, "#7fb6f2"), (22, "#8fdcb0")):
            lay.circle(CX + x, 57, 3.6, fill=gc, stroke=outline_of(gc), sw=1)
        for x, y in ((-44, 22), (0, 12), (44, 22)):
            lay.circle(CX + x, y, 4, fill=light(c, 0.5), stroke=outline_of(c), sw=1)
    elif kind in ("beanie", "catbeanie"):
        if kind == "catbeanie":
            for side in (-1, 1):
                blob(lay, [(CX + side * 30, 44), (CX + side * 54, 4), (CX + side * 62, 56)], colour)
                lay.poly([(CX + side * 38, 44), (CX + side * 52, 18), (CX + side * 56, 48)], fill=light(colour, 0.5))
        blob(lay, _dome(22, 64, BRIM_Y + 6), colour)
        lay.poly(smooth_points([(CX - 66, BRIM_Y - 8), (CX, BRIM_Y - 14), (CX + 66, BRIM_Y - 8), (CX + 66, BRIM_Y + 8),
                                (CX, BRIM_Y + 4), (CX - 66, BRIM_Y + 8)], 4), fill=shade(colour, 0.14),
                 stroke=line, sw=1.6)
        for x in range(-56, 60, 10):
            lay.line([(CX + x, BRIM_Y - 9 + abs(x) * 0.02), (CX + x, BRIM_Y + 4)], shade(colour, 0.3), 1.1, 0.6)
        if kind == "beanie":
            lay.circle(CX, 18, 14, fill=light(colour, 0.5), stroke=line, sw=1.6)
    elif kind == "sailor":
        blob(lay, smooth_points([(CX - 68, 44), (CX, 30), (CX + 68, 44), (CX + 52, 58), (CX - 52, 58)], 4), "#fbfbf8")
        lay.poly([(CX - 52, 56), (CX + 52, 56), (CX + 54, 72), (CX - 54, 72)], fill=colour, stroke=line, sw=1.6)
        lay.circle(CX, 63, 4, fill=GOLD, stroke=outline_of(GOLD), sw=1)
    elif kind == "cowboy":
        blob(lay, [(CX - 42, BRIM_Y - 6), (CX - 40, 26), (CX - 14, 34), (CX, 26), (CX + 14, 34), (CX + 40, 26),
                 (CX + 42, BRIM_Y - 6)], colour)
        blob(lay, smooth_points([(CX - 96, BRIM_Y - 24), (CX - 60, BRIM_Y - 4), (CX, BRIM_Y + 2), (CX + 60, BRIM_Y - 4),
                               (CX + 96, BRIM_Y - 24), (CX + 70, BRIM_Y + 10), (CX, BRIM_Y + 16),
                               (CX - 70, BRIM_Y + 10)], 4), shade(colour, 0.06))
        lay.poly([(CX - 42, BRIM_Y - 20), (CX + 42, BRIM_Y - 20), (CX + 42, BRIM_Y - 10), (CX - 42, BRIM_Y - 10)], fill=band)
    elif kind == "flowercrown":
        for i in range(7):
            flower(lay, CX - 60 + i * 20, 62 + abs(i - 3) ** 2 * 1.6, 10, mix(colour, "#ffffff", 0.15 * (i % 2)))
        for x in (-50, 10, 50):
            lay.ellipse(CX + x, 72, 7, 3.5, fill="#9fd39a", stroke=outline_of("#9fd39a"), sw=1)
    elif kind == "bonnet":
        blob(lay, smooth_points([(CX - 76, 150), (CX - 82, 80), (CX - 50, 30), (CX, 20), (CX + 50, 30), (CX + 82, 80),
                               (CX + 76, 150), (CX + 62, 146), (CX + 62, 84), (CX + 40, 52), (CX, 46), (CX - 40, 52),
                               (CX - 62, 84), (CX - 62, 146)], 4), colour)
        lay.line([(CX - 72, 150), (CX - 40, 178), (CX - 10, 188)], light(colour, 0.4), 4)
        lay.line([(CX + 72, 150), (CX + 40, 178), (CX + 10, 188)], light(colour, 0.4), 4)
        bow(lay, CX, 188, light(colour, 0.4), 0.9, tails=True)
    elif kind in ("catears", "bunnyears"):
        _ears(lay, kind, colour)
    elif kind == "maidband":
        arc = _headband_arc(62, 78, 1.12, 1.88, 24)
        for i, (x, y) in enumerate(arc[::3]):
            lay.circle(x, y - 4, 8, fill="#fffdf9", stroke=outline_of("#fffdf9"), sw=1.4)
        lay.line(arc, outline_of(colour), 9)
        lay.line(arc, colour, 6)
        for side in (-1, 1):
            bow(lay, CX + side * 50, 62, colour, 0.6)
    elif kind == "party":
        pts = [(CX - 20, 56), (CX + 18, -20), (CX + 44, 50), (CX + 12, 62)]
        blob(lay, pts, colour)
        for t in (0.3, 0.6):
            a = (CX - 20 + (CX + 18 - (CX - 20)) * t, 56 + (-20 - 56) * t)
            b = (CX + 44 + (CX + 18 - (CX + 44)) * t, 50 + (-20 - 50) * t)
            lay.line([a, b], ink_on(colour, 0.35), 5)
        lay.circle(CX + 18, -22, 9, fill=light(colour, 0.6), stroke=line, sw=1.5)
    return [("a", 0, lay)]


def hat_back(name, colour):
    """The part of a hat behind the head: brim backs, ribbon tails, the hat's inside."""
    kind = HAT_STYLES[name]
    lay = Layer()
    inside = shade(colour, 0.3)
    if kind in ("witch", "sunhat"):
        hw, hh, y = (104, 18, BRIM_Y - 4) if kind == "witch" else (112, 26, BRIM_Y - 6)
        blob(lay, _brim(hw, hh, y), shade(colour, 0.12))
        if kind == "sunhat":
            for side in (-1, 1):
                lay.poly([(CX + side * 44, BRIM_Y - 10), (CX + side * 70, 170), (CX + side * 56, 176)],
                         fill=ink_on(colour, 0.3), stroke=outline_of(colour), sw=1.5)
    elif kind == "tophat":
        blob(lay, _brim(80, 12, BRIM_Y - 4), inside)
    elif kind == "cowboy":
        blob(lay, _brim(90, 16, BRIM_Y - 8), inside)
    elif kind == "flowercrown":
        for i in range(3):
            lay.ellipse(CX - 30 + i * 30, 52, 9, 5, fill="#9fd39a", stroke=outline_of("#9fd39a"), sw=1)
    elif kind in ("bonnet", "sailor"):
        for side in (-1, 1):
            c = light(colour, 0.4) if kind != "sailor" else "#3c5a99"
            lay.poly([(CX + side * 20, 60), (CX + side * 44, 170), (CX + side * 30, 176), (CX + side * 10, 64)],
                     fill=c, stroke=outline_of(c), sw=1.5)
    elif kind in ("cap", "bucket", "beanie", "catbeanie"):
        blob(lay, _dome(BRIM_Y - 60, 70, BRIM_Y + 8), inside)
    # crowns, party hats, headbands and ears have nothing behind the head
    return [("a", 0, lay)]


# ---- hair pins -----------------------------------------------------------------------------

HAIRACC_STYLES = {"Ribbon": "bow", "Hair Pins": "pins", "Flower Pin": "flower", "Star Clips": "stars",
                  "Headband": "headband", "Scrunchie": "scrunchie", "Butterfly Clip": "butterfly", "Tiara": "tiara",
                  "Feather Pin": "feather", "Heart Clip": "heartclip", "Twin Bows": "twinbows", "Halo": "halo",
                  "Little Horns": "horns", "Cherry Clips": "cherry", "Sprout": "sprout",
                  "Cat Ears": "catears", "Bunny Ears": "bunnyears"}


def hair_acc(name, colour):
    kind = HAIRACC_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    if kind == "bow":
        bow(lay, CX + 44, 58, colour, 1.3, tails=True)
    elif kind == "flower":
        flower(lay, CX + 48, 78, 13, colour)
        flower(lay, CX + 36, 96, 8, light(colour, 0.4))
    elif kind == "tiara":
        pts = [(CX - 36, 54), (CX - 30, 36), (CX - 14, 46), (CX, 24), (CX + 14, 46), (CX + 30, 36), (CX + 36, 54),
               (CX, 48)]
        blob(lay, pts, colour, 2)
        lay.circle(CX, 38, 5, fill="#f6a6c1", stroke=outline_of("#f6a6c1"), sw=1.2)
    elif kind == "headband":
        arc = _headband_arc(66, 78, 1.08, 1.92, 24)
        lay.line(arc, line, 11)
        lay.line(arc, colour, 7)
        lay.line(arc[4:12], light(colour, 0.5), 2, 0.8)
    elif kind == "pins":
        for i, dy in enumerate((0, 12)):
            lay.poly([(CX - 52 + i * 4, 78 + dy), (CX - 22 + i * 4, 70 + dy), (CX - 21 + i * 4, 75 + dy),
                      (CX - 51 + i * 4, 83 + dy)], fill=colour, stroke=line, sw=1.3)
    elif kind == "twinbows":
        for side in (-1, 1):
            bow(lay, CX + side * 60, 96, colour, 0.9)
    elif kind in ("catears", "bunnyears"):
        _ears(lay, kind, colour)
    elif kind == "scrunchie":
        x, y = CX + 56, 100
        for i in range(8):
            a = 2 * math.pi * i / 8
            lay.circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 6.5, fill=colour if i % 2 else light(colour, 0.25),
                       stroke=line, sw=1.3)
    elif kind == "feather":
        pts = smooth_points([(CX + 40, 92), (CX + 52, 58), (CX + 72, 30), (CX + 64, 62)], 5)
        blob(lay, pts, colour, 2)
        lay.line([(CX + 42, 90), (CX + 68, 36)], line, 1.4)
        lay.circle(CX + 42, 90, 4, fill=GOLD, stroke=outline_of(GOLD), sw=1)
    elif kind == "heartclip":
        blob_path(lay, heart_path(CX + 46, 78, 11), colour)
        lay.circle(CX + 42, 74, 2.2, fill="#ffffff", opacity=0.8)
    elif kind == "stars":
        for x, y, r in ((CX + 40, 66, 10), (CX + 54, 88, 7), (CX - 46, 74, 8)):
            lay.poly(star_points(x, y, r, r * 0.45), fill=colour, stroke=line, sw=1.3)
    elif kind == "halo":
        lay.ellipse(CX, 12, 44, 10, stroke=line, sw=9)
        lay.ellipse(CX, 12, 44, 10, stroke=colour, sw=5.5)
    elif kind == "horns":
        for side in (-1, 1):
            blob(lay, smooth_points([(CX + side * 24, 50), (CX + side * 34, 10), (CX + side * 48, 4), (CX + side * 42, 24),
                                   (CX + side * 44, 52)], 4), colour)
    elif kind == "cherry":
        lay.line([(CX + 40, 70), (CX + 52, 50), (CX + 60, 72)], "#6a9c4a", 2.2, smooth=True)
        for x in (CX + 40, CX + 60):
            lay.circle(x, 76, 8, fill=colour, stroke=line, sw=1.5)
            lay.circle(x - 3, 73, 2.2, fill="#ffffff", opacity=0.8)
        lay.ellipse(CX + 56, 50, 7, 3, fill="#8cc66a", stroke=outline_of("#8cc66a"), sw=1)
    elif kind == "butterfly":
        x, y = CX + 46, 72
        for side in (-1, 1):
            lay.ellipse(x + side * 9, y - 5, 9, 8, fill=colour, stroke=line, sw=1.4)
            lay.ellipse(x + side * 7, y + 7, 6, 5, fill=light(colour, 0.35), stroke=line, sw=1.2)
        lay.rect(x - 2, y - 10, 4, 22, 2, fill=shade(colour, 0.4))
    elif kind == "sprout":
        lay.line([(CX + 2, 36), (CX, 6)], "#6a9c4a", 3)
        for side in (-1, 1):
            lay.poly(smooth_points([(CX, 10), (CX + side * 14, -4), (CX + side * 24, 4), (CX + side * 12, 14)], 4),
                     fill=colour, stroke=line, sw=1.4)
    return [("a", 0, lay)]


# ---- necklaces -----------------------------------------------------------------------------

NECKLACE_STYLES = {"Pearl Necklace": "pearls", "Choker": "choker", "Locket": "locket", "Star Pendant": "star",
                   "Ribbon Choker": "bowchoker", "Layered Chains": "layered", "Heart Pendant": "heart",
                   "Bead Necklace": "beads", "Bow Tie": "bowtie", "Scarf": "scarf", "Crystal Pendant": "gem",
                   "Flower Lei": "lei", "Moon Pendant": "moon", "Bell Collar": "bell", "Flower Necklace": "flower",
                   "Clover Pendant": "clover"}


def _chain(lay, colour, depth=26, w=22, y0=204, sw=1.8):
    pts = [(CX - w, y0), (CX - w * 0.6, y0 + depth * 0.7), (CX, y0 + depth), (CX + w * 0.6, y0 + depth * 0.7),
           (CX + w, y0)]
    lay.line(pts, shade(colour, 0.2), sw, smooth=True)
    return (CX, y0 + depth)


def necklace(name, colour):
    kind = NECKLACE_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    if kind in ("pearls", "beads", "lei"):
        n = 13 if kind != "lei" else 9
        for i in range(n):
            t = i / (n - 1)
            x, y = CX - 26 + 52 * t, 206 + 26 * math.sin(math.pi * t)
            if kind == "lei":
                flower(lay, x, y, 8, colour if i % 2 else light(colour, 0.4))
            else:
                c = light(colour, 0.6) if kind == "pearls" else (colour, light(colour, 0.4), "#f6d365")[i % 3]
                lay.circle(x, y, 3.4, fill=c, stroke=line, sw=1)
        return [("a", 0, lay)]
    if kind == "bowtie":
        bow(lay, CX, 206, colour, 0.9)
        return [("a", 0, lay)]
    if kind == "scarf":
        lay.path(smooth_path([(CX - 22, 190), (CX + 22, 190), (CX + 26, 206), (CX, 214), (CX - 26, 206)]), fill=colour,
                 stroke=line, sw=SW)
        lay.poly([(CX + 6, 206), (CX + 22, 206), (CX + 26, 262), (CX + 10, 264)], fill=shade(colour, 0.08), stroke=line, sw=2)
        for x in (CX + 12, CX + 18, CX + 24):
            lay.line([(x, 264), (x + 1, 272)], line, 1.6)
        return [("a", 0, lay)]
    if kind in ("choker", "bowchoker", "bell"):
        lay.rect(CX - 13, 190, 26, 7, 3, fill=colour, stroke=line, sw=1.4)
        if kind == "bowchoker":
            bow(lay, CX, 196, light(colour, 0.3), 0.6)
        elif kind == "bell":
            lay.circle(CX, 203, 5.5, fill=GOLD, stroke=outline_of(GOLD), sw=1.3)
            lay.line([(CX - 3, 204), (CX + 3, 204)], outline_of(GOLD), 1.2)
        else:
            lay.circle(CX, 198, 3.5, fill=light(colour, 0.5), stroke=line, sw=1.2)
        return [("a", 0, lay)]
    if kind == "layered":
        _chain(lay, colour, 16, 18)
        x, y = _chain(lay, colour, 34, 24)
        lay.circle(x, y + 3, 4, fill=colour, stroke=line, sw=1.2)
        return [("a", 0, lay)]
    x, y = _chain(lay, GOLD if kind in ("locket", "moon") else colour)
    y += 7
    if kind == "heart":
        lay.path(heart_path(x, y, 7), fill=colour, stroke=line, sw=1.4)
    elif kind == "star":
        lay.poly(star_points(x, y, 8, 3.5), fill=colour, stroke=line, sw=1.4)
    elif kind == "locket":
        lay.ellipse(x, y, 6, 7.5, fill=GOLD, stroke=outline_of(GOLD), sw=1.4)
        lay.path(heart_path(x, y, 3), fill=colour)
    elif kind == "gem":
        lay.poly([(x, y - 8), (x + 6, y - 2), (x, y + 9), (x - 6, y - 2)], fill=colour, stroke=line, sw=1.4)
        lay.poly([(x, y - 8), (x + 6, y - 2), (x, y)], fill=light(colour, 0.5))
    elif kind == "moon":
        lay.path(Path().M(x + 3, y - 8).C(x - 9, y - 6, x - 9, y + 8, x + 3, y + 8).C(x - 3, y + 4, x - 3, y - 4, x + 3, y - 8).Z(),
                 fill=colour, stroke=line, sw=1.3)
    elif kind == "flower":
        flower(lay, x, y, 8, colour)
    elif kind == "clover":
        for dx, dy in ((-3, -3), (3, -3), (-3, 3), (3, 3)):
            lay.circle(x + dx, y + dy, 3.6, fill=colour, stroke=line, sw=1)
    return [("a", 0, lay)]


# ---- earrings ------------------------------------------------------------------------------

EARRING_STYLES = {"Studs": "stud", "Hoops": "hoop", "Drop Earrings": "drop", "Star Earrings": "star",
                  "Heart Earrings": "heart", "Pearl Drops": "pearl", "Tassel Earrings": "tassel", "Cherry Earrings": "cherry",
                  "Moon Earrings": "moon", "Feather Earrings": "feather", "Triple Studs": "triple",
                  "Ribbon Earrings": "ribbon"}


def earrings(name, colour):
    kind = EARRING_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    for side in (-1, 1):
        x, y = CX + side * (HEAD_HW + 7), EAR_Y + 13
        if kind == "stud":
            lay.circle(x, y, 3.5, fill=colour, stroke=line, sw=1.2)
        elif kind == "hoop":
            lay.circle(x, y + 9, 9, stroke=line, sw=4)
            lay.circle(x, y + 9, 9, stroke=colour, sw=2.2)
        elif kind in ("drop", "tassel", "feather"):
            lay.line([(x, y), (x, y + 10)], shade(colour, 0.3), 1.4)
            if kind == "drop":
                lay.path(Path().M(x, y + 8).Q(x + 7, y + 18, x, y + 22).Q(x - 7, y + 18, x, y + 8).Z(), fill=colour,
                         stroke=line, sw=1.2)
            elif kind == "tassel":
                lay.poly([(x - 2, y + 10), (x + 2, y + 10), (x + 5, y + 28), (x - 5, y + 28)], fill=colour,
                         stroke=line, sw=1.2)
            else:
                lay.poly(smooth_points([(x, y + 8), (x + 5, y + 18), (x, y + 32), (x - 5, y + 18)], 4), fill=colour,
                         stroke=line, sw=1.2)
                lay.line([(x, y + 10), (x, y + 30)], line, 1)
        elif kind == "star":
            lay.poly(star_points(x, y + 6, 6.5, 3), fill=colour, stroke=line, sw=1.2)
        elif kind == "heart":
            lay.line([(x, y), (x, y + 6)], shade(colour, 0.3), 1.4)
            lay.path(heart_path(x, y + 11, 5.5), fill=colour, stroke=line, sw=1.2)
        elif kind == "pearl":
            lay.line([(x, y), (x, y + 8)], GOLD, 1.4)
            lay.circle(x, y + 12, 4.5, fill=light(colour, 0.6), stroke=line, sw=1.2)
            lay.circle(x - 1.4, y + 10.6, 1.3, fill="#ffffff")
        elif kind == "cherry":
            lay.line([(x, y), (x - 4, y + 12)], "#6a9c4a", 1.4)
            lay.line([(x, y), (x + 4, y + 13)], "#6a9c4a", 1.4)
            lay.circle(x - 4, y + 14, 3.8, fill=colour, stroke=line, sw=1.1)
            lay.circle(x + 4, y + 15, 3.8, fill=colour, stroke=line, sw=1.1)
        elif kind == "moon":
            lay.path(Path().M(x + 2, y).C(x - 8, y + 2, x - 8, y + 14, x + 2, y + 16).C(x - 2, y + 12, x - 2, y + 4, x + 2, y).Z(),
                     fill=colour, stroke=line, sw=1.2)
        elif kind == "triple":
            for i in range(3):
                lay.circle(x + side * (1 - i) * 1.5, y - 14 + i * 8, 2.4, fill=colour, stroke=line, sw=1)
        elif kind == "ribbon":
            bow(lay, x, y + 3, colour, 0.45)
    return [("a", 0, lay)]


# ---- glasses -------------------------------------------------------------------------------

GLASSES_STYLES = {"Round Glasses": "round", "Square Glasses": "square", "Cat-eye Glasses": "cateye",
                  "Heart Sunglasses": "heart", "Star Glasses": "star", "Sunglasses": "sunglasses", "Aviators": "aviator",
                  "Half-rim Glasses": "halfrim", "Monocle": "monocle", "Goggles": "goggles", "Oval Glasses": "oval",
                  "Big Round Glasses": "biground"}


def glasses(name, colour):
    kind = GLASSES_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    tint = None
    if kind in ("sunglasses", "aviator"):
        tint = ("#3a3448", 0.82)
    elif kind == "heart":
        tint = (shade(colour, 0.3), 0.7)
    elif kind == "oval":
        tint = (light(colour, 0.5), 0.45)
    width = 5 if kind == "goggles" else 2.8
    for side in (-1, 1):
        if kind == "monocle" and side < 0:
            continue
        x, y = CX + side * EYE_DX, EYE_Y
        if kind in ("round", "monocle", "goggles"):
            pts = circle_points(x, y, 15, 15, 28)
        elif kind == "biground":
            pts = circle_points(x, y + 2, 19, 18, 28)
        elif kind in ("square", "sunglasses", "halfrim"):
            pts = smooth_points([(x - 16, y - 11), (x + 16, y - 11), (x + 16, y + 11), (x - 16, y + 11)], 2)
        elif kind == "cateye":
            pts = smooth_points([(x - side * 15, y - 6), (x + side * 19, y - 15), (x + side * 14, y + 10),
                                 (x - side * 12, y + 10)], 4)
        elif kind == "heart":
            pts = heart_path(x, y + 1, 13).points
        elif kind == "star":
            pts = star_points(x, y, 19, 10)
        elif kind == "aviator":
            pts = smooth_points([(x - 16, y - 10), (x + 16, y - 10), (x + side * 10 + side * 3, y + 12),
                                 (x - side * 8, y + 12)], 4)
        else:  # oval
            pts = circle_points(x, y, 17, 11, 28)
        if tint:
            lay.poly(pts, fill=tint[0], opacity=tint[1])
        else:
            lay.poly(pts, fill="#ffffff", opacity=0.25)
        if kind == "halfrim":
            top = [p for p in pts if p[1] < y]
            lay.line(sorted(top), colour, 3.4)
        else:
            lay.poly(pts, stroke=line, sw=width + 1.5)
            lay.poly(pts, stroke=colour, sw=width)
        lay.line([(x - 7, y - 5), (x - 2, y - 9)], "#ffffff", 2, 0.8)
        lay.line([(x + side * 16, y - 4), (CX + side * (HEAD_HW + 2), y - 8)], colour, 2.6)
    if kind == "monocle":
        lay.line([(CX + EYE_DX, EYE_Y + 15), (CX + EYE_DX + 6, EYE_Y + 40)], GOLD, 1.4)
    else:
        lay.line([(CX - 10, EYE_Y - 3), (CX, EYE_Y - 6), (CX + 10, EYE_Y - 3)], colour, 3 if kind != "goggles" else 6,
                 smooth=True)
    return [("a", 0, lay)]


# ---- bags ----------------------------------------------------------------------------------

BAG_STYLES = {"Crossbody Bag": "crossbody", "Tote Bag": "tote", "Clutch": "clutch", "Heart Bag": "heart",
              "Handbag": "handbag", "Bunny Bag": "bunny", "Star Purse": "star", "Basket": "basket", "Bucket Bag": "bucket",
              "Satchel": "satchel", "Pochette": "pochette", "Bear Bag": "bear", "Box Bag": "box",
              "Backpack": "backpack"}
BACKPACK_BEHIND = -40  # the pack itself sits behind the doll; only its straps cross the front
HIP = (CX - 58.0, 344.0)


def _strap(lay, a, b, colour, w=3.0):
    lay.line([a, b], outline_of(colour), w + 2)
    lay.line([a, b], colour, w)


def bag(name, colour):
    kind = BAG_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    hx, hy = HAND
    if kind == "backpack":
        pack = Layer()
        box(pack, CX - 68, 226, 136, 114, 24, colour)
        pack.rect(CX - 74, 290, 16, 40, 5, fill=shade(colour, 0.12), stroke=line, sw=1.6)
        pack.rect(CX + 58, 290, 16, 40, 5, fill=shade(colour, 0.12), stroke=line, sw=1.6)
        for side in (-1, 1):
            lay.line([(CX + side * 34, 212), (CX + side * 44, 250), (CX + side * 46, 300)], line, 7, smooth=True)
            lay.line([(CX + side * 34, 212), (CX + side * 44, 250), (CX + side * 46, 300)], shade(colour, 0.1), 4.5,
                     smooth=True)
        return [("a", 0, lay), ("b", BACKPACK_BEHIND, pack)]
    if kind in ("crossbody", "heart", "satchel", "pochette", "star", "bear"):
        bx, by = HIP
        _strap(lay, (CX + 38, 214), (bx + 6, by - 18), shade(colour, 0.2), 2.6)
        if kind == "heart":
            blob_path(lay, heart_path(bx, by, 20), colour)
        elif kind == "star":
            blob(lay, star_points(bx, by, 24, 12), colour)
        elif kind == "bear":
            for dx in (-14, 14):
                lay.circle(bx + dx, by - 16, 8, fill=colour, stroke=line, sw=SW)
            blob(lay, circle_points(bx, by, 22, 20, 30), colour)
            for dx in (-7, 7):
                lay.circle(bx + dx, by - 2, 2.2, fill="#4a3448")
            lay.ellipse(bx, by + 6, 6, 4.5, fill=light(colour, 0.5))
        else:
            w, h = (26, 22) if kind != "pochette" else (16, 16)
            box(lay, bx - w, by - h, 2 * w, 2 * h, 8, colour)
            if kind == "satchel":
                lay.poly([(bx - w, by - h), (bx + w, by - h), (bx + w, by), (bx, by + 4), (bx - w, by)],
                         fill=shade(colour, 0.12), stroke=line, sw=1.4)
                lay.rect(bx - 4, by - 2, 8, 8, 2, fill=GOLD, stroke=outline_of(GOLD), sw=1)
            else:
                lay.line([(bx - w, by - h * 0.3), (bx + w, by - h * 0.3)], line, 1.4)
                lay.circle(bx, by - h * 0.3 + 5, 3, fill=GOLD)
    elif kind in ("tote", "bucket"):
        bx, by = CX - 86, 320
        _strap(lay, (CX - 30, 212), (bx + 8, by - 22), shade(colour, 0.15), 3.4)
        if kind == "tote":
            blob(lay, [(bx - 24, by - 24), (bx + 24, by - 24), (bx + 28, by + 26), (bx - 28, by + 26)], colour)
            lay.path(heart_path(bx, by + 2, 9), fill=ink_on(colour))
        else:
            blob(lay, smooth_points([(bx - 22, by - 20), (bx + 22, by - 20), (bx + 26, by + 20), (bx, by + 28),
                                   (bx - 26, by + 20)], 4), colour)
            lay.line([(bx - 22, by - 12), (bx + 22, by - 12)], shade(colour, 0.3), 2)
    else:  # carried in the left hand
        bx, by = hx - 2, hy + 34
        lay.line([(hx - 12, hy + 8), (hx - 8, hy - 8), (hx + 8, hy - 8), (hx + 12, hy + 8)], outline_of(colour), 5,
                 smooth=True)
        lay.line([(hx - 12, hy + 8), (hx - 8, hy - 8), (hx + 8, hy - 8), (hx + 12, hy + 8)], shade(colour, 0.2), 3,
                 smooth=True)
        if kind == "clutch":
            box(lay, bx - 26, by - 10, 52, 22, 6, colour)
            lay.poly([(bx - 26, by - 10), (bx + 26, by - 10), (bx, by + 4)], fill=shade(colour, 0.12), stroke=line, sw=1.3)
        elif kind == "basket":
            blob(lay, [(bx - 26, by - 12), (bx + 26, by - 12), (bx + 20, by + 18), (bx - 20, by + 18)], colour)
            for i in range(4):
                lay.line([(bx - 24 + i * 2, by - 6 + i * 6), (bx + 24 - i * 2, by - 6 + i * 6)], shade(colour, 0.25), 1.4)
            flower(lay, bx - 10, by - 14, 6, "#f7a1b5")
            flower(lay, bx + 8, by - 15, 5, "#fbd38d")
        elif kind == "bunny":
            for dx in (-9, 9):
                lay.ellipse(bx + dx, by - 22, 5, 13, fill=colour, stroke=line, sw=SW)
            blob(lay, circle_points(bx, by, 22, 18, 30), colour)
            for dx in (-7, 7):
                lay.circle(bx + dx, by - 2, 2.2, fill="#4a3448")
        elif kind == "box":
            box(lay, bx - 22, by - 16, 44, 32, 6, colour)
            lay.rect(bx - 22, by - 4, 44, 6, 0, fill=ink_on(colour))
        else:  # handbag
            blob(lay, [(bx - 20, by - 14), (bx + 20, by - 14), (bx + 28, by + 16), (bx - 28, by + 16)], colour)
            lay.rect(bx - 4, by - 10, 8, 6, 2, fill=GOLD, stroke=outline_of(GOLD), sw=1)
    return [("a", 0, lay)]


# ---- hand items ----------------------------------------------------------------------------

HAND_STYLES = {"Magic Wand": "wand", "Bouquet": "bouquet", "Ice Cream": "icecream", "Balloon": "balloon",
               "Parasol": "parasol", "Folding Fan": "fan", "Microphone": "mic", "Teddy Bear": "teddy",
               "Storybook": "book", "Bubble Tea": "boba", "Lollipop": "lollipop", "Phone": "phone",
               "Magic Staff": "staff", "Umbrella": "umbrella", "Coffee Cup": "coffee", "Paintbrush": "brush",
               "Broom": "broom"}


def hand(name, colour):
    kind = HAND_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    hx, hy = RIGHT_HAND
    if kind == "wand":
        _strap(lay, (hx, hy + 10), (hx + 18, hy - 70), "#f6e7c8", 3)
        blob(lay, star_points(hx + 20, hy - 80, 16, 7), colour)
    elif kind == "staff":
        _strap(lay, (hx + 2, hy + 40), (hx + 6, hy - 120), "#c89a6a", 4)
        blob(lay, circle_points(hx + 6, hy - 130, 13, 13, 20), colour)
        lay.circle(hx + 2, hy - 134, 4, fill="#ffffff", opacity=0.8)
        for side in (-1, 1):
            lay.poly([(hx + 6 + side * 10, hy - 124), (hx + 6 + side * 22, hy - 140), (hx + 6 + side * 16, hy - 118)],
                     fill=GOLD, stroke=outline_of(GOLD), sw=1)
    elif kind == "bouquet":
        lay.poly([(hx - 6, hy + 12), (hx + 6, hy + 12), (hx + 22, hy - 34), (hx - 22, hy - 34)], fill="#f6efe2",
                 stroke=outline_of("#f6efe2"), sw=1.6)
        for x, y, c in ((-12, -40, colour), (6, -46, light(colour, 0.3)), (16, -34, colour), (-2, -32, "#fbd38d"),
                        (-18, -28, light(colour, 0.3))):
            flower(lay, hx + x, hy + y, 8, c)
    elif kind == "icecream":
        lay.poly([(hx - 10, hy - 16), (hx + 10, hy - 16), (hx, hy + 12)], fill="#e9b46a", stroke=outline_of("#e9b46a"), sw=1.6)
        lay.circle(hx, hy - 24, 12, fill=colour, stroke=line, sw=SW)
        lay.circle(hx + 2, hy - 40, 10, fill=light(colour, 0.4), stroke=line, sw=SW)
        lay.circle(hx + 4, hy - 52, 4, fill="#e8506a")
    elif kind == "balloon":
        lay.line([(hx, hy), (hx + 14, hy - 80), (hx + 30, hy - 150)], "#b8a8b8", 1.4, smooth=True)
        blob(lay, smooth_points([(hx + 30, hy - 150), (hx + 6, hy - 176), (hx + 10, hy - 214), (hx + 34, hy - 226),
                               (hx + 60, hy - 210), (hx + 58, hy - 174)], 5), colour)
        lay.ellipse(hx + 22, hy - 206, 5, 9, fill="#ffffff", opacity=0.6)
    elif kind == "parasol":
        _strap(lay, (hx, hy + 12), (hx + 8, hy - 150), shade(colour, 0.4), 2.6)
        canopy = [(hx + 8 + 74 * math.cos(a), hy - 150 + 46 * math.sin(a)) for a in
                  [math.pi + math.pi * i / 20 for i in range(21)]]
        blob(lay, canopy + [(hx + 82 - 148 * i / 8, hy - 150 + (6 if i % 2 else 0)) for i in range(9)], colour)
        for i in range(1, 4):
            a = math.pi + math.pi * i / 4
            lay.line([(hx + 8, hy - 196), (hx + 8 + 74 * math.cos(a), hy - 150 + 46 * math.sin(a))], shade(colour, 0.2), 1.3)
    elif kind == "fan":
        pts = [(hx, hy - 4)] + [(hx + 40 * math.cos(a), hy - 4 + 40 * math.sin(a)) for a in
                                [math.radians(-160 + 140 * i / 10) for i in range(11)]]
        blob(lay, pts, colour)
        for i in range(1, 6):
            a = math.radians(-160 + 140 * i / 6)
            lay.line([(hx, hy - 4), (hx + 38 * math.cos(a), hy - 4 + 38 * math.sin(a))], shade(colour, 0.2), 1.2)
    elif kind == "mic":
        lay.rect(hx - 4, hy - 30, 8, 44, 3, fill="#4a4458", stroke="#2e2a38", sw=1.4)
        lay.circle(hx, hy - 36, 11, fill=colour, stroke=line, sw=SW)
        lay.line([(hx - 8, hy - 38), (hx + 8, hy - 38)], shade(colour, 0.3), 1.2)
    elif kind == "teddy":
        bx, by = hx + 8, hy + 6
        for dx in (-12, 12):
            lay.circle(bx + dx, by - 34, 7, fill=colour, stroke=line, sw=SW)
        blob(lay, circle_points(bx, by + 8, 18, 22, 24), colour)
        blob(lay, circle_points(bx, by - 24, 17, 15, 24), colour)
        for dx in (-6, 6):
            lay.circle(bx + dx, by - 26, 2, fill="#4a3448")
        lay.ellipse(bx, by - 19, 6, 4.5, fill=light(colour, 0.5))
        bow(lay, bx, by - 8, "#f27d9a", 0.5)
    elif kind == "book":
        lay.rect(hx - 18, hy - 26, 36, 46, 3, fill=colour, stroke=line, sw=SW)
        lay.rect(hx - 12, hy - 18, 24, 8, 2, fill=light(colour, 0.5))
        lay.path(heart_path(hx, hy + 4, 6), fill=light(colour, 0.5))
    elif kind == "boba":
        lay.poly([(hx - 13, hy - 30), (hx + 13, hy - 30), (hx + 10, hy + 14), (hx - 10, hy + 14)], fill=light(colour, 0.3),
                 stroke=line, sw=SW)
        for dx, dy in ((-5, 6), (3, 8), (-1, 2), (6, 1)):
            lay.circle(hx + dx, hy + dy, 2.6, fill="#5a3a2a")
        lay.ellipse(hx, hy - 30, 14, 4, fill="#fbfbf8", stroke=line, sw=1.4)
        _strap(lay, (hx + 3, hy - 30), (hx + 8, hy - 52), "#f27d9a", 2.6)
    elif kind == "lollipop":
        _strap(lay, (hx, hy + 10), (hx + 4, hy - 50), "#fbfbf8", 2.6)
        lay.circle(hx + 4, hy - 64, 18, fill=colour, stroke=line, sw=SW)
        lay.line([(hx + 4 + 12 * math.cos(a) * (1 - a / 20), hy - 64 + 12 * math.sin(a) * (1 - a / 20))
                  for a in [i * 0.5 for i in range(30)]], "#ffffff", 2.6, 0.85, smooth=True)
    elif kind == "umbrella":
        _strap(lay, (hx + 2, hy + 4), (hx + 6, hy - 120), shade(colour, 0.5), 2.4)
        lay.line([(hx + 2, hy + 4), (hx + 2, hy + 16), (hx - 8, hy + 18), (hx - 10, hy + 10)], shade(colour, 0.5), 3.4,
                 smooth=True)
        blob(lay, [(hx + 6, hy - 130), (hx + 22, hy - 40), (hx + 12, hy - 24), (hx, hy - 24), (hx - 10, hy - 40)], colour)
        lay.line([(hx + 6, hy - 126), (hx + 5, hy - 30)], shade(colour, 0.2), 1.4)
    elif kind == "coffee":
        lay.poly([(hx - 12, hy - 26), (hx + 12, hy - 26), (hx + 9, hy + 12), (hx - 9, hy + 12)], fill=colour,
                 stroke=line, sw=SW)
        lay.rect(hx - 14, hy - 34, 28, 8, 3, fill=shade(colour, 0.3), stroke=line, sw=1.6)
        lay.rect(hx - 12, hy - 12, 24, 10, 1, fill="#a0704a")
        lay.path(heart_path(hx, hy - 7, 3.5), fill=colour)
    elif kind in ("brush", "broom"):
        stick = "#c89a6a"
        top_y = hy - 90 if kind == "brush" else hy - 150
        _strap(lay, (hx, hy + (20 if kind == "brush" else 110)), (hx + 4, top_y), stick, 3.4 if kind == "brush" else 4)
        if kind == "brush":
            blob(lay, smooth_points([(hx + 4, top_y - 26), (hx + 10, top_y - 6), (hx + 4, top_y + 4), (hx - 2, top_y - 6)], 4),
               colour, 2)
            lay.rect(hx, top_y, 8, 8, 1, fill="#d8d8e0", stroke="#9a9aa8", sw=1)
        else:
            blob(lay, [(hx - 4, hy + 100), (hx + 4, hy + 100), (hx + 24, hy + 150), (hx - 24, hy + 150)], colour)
            for dx in (-12, 0, 12):
                lay.line([(hx + dx * 0.3, hy + 108), (hx + dx, hy + 148)], shade(colour, 0.3), 1.3)
            lay.rect(hx - 6, hy + 94, 12, 8, 2, fill="#e85a6a")
    elif kind == "phone":
        lay.rect(hx - 11, hy - 34, 22, 38, 5, fill=colour, stroke=line, sw=SW)
        lay.rect(hx - 8, hy - 30, 16, 28, 2, fill="#cfe6f8")
        lay.path(heart_path(hx, hy - 16, 4), fill="#f27d9a")
    return [("a", 0, lay)]
