"""Things around the doll: wings, tails, pets, effects, frames, backgrounds and scenery."""

import math
import random

from .svg import (Layer, Tube, Path, shade, light, outline_of, mix, heart_path, star_points, smooth_points,
                  circle_points, outlined, luminance)
from .doll import CX, W, H, SW, CROTCH_Y
from .cloth import ink_on, blob, flower

BACK = (CX, 250.0)  # where wings and capes meet the back


def _side(pts, side):
    return [(2 * CX - x, y) if side > 0 else (x, y) for x, y in pts]


# ---- wings ---------------------------------------------------------------------------------

WING_STYLES = {"Angel Wings": "angel", "Butterfly Wings": "butterfly", "Fairy Wings": "fairy", "Bat Wings": "bat",
               "Dragon Wings": "dragon", "Bee Wings": "bee", "Heart Wings": "heart", "Crystal Wings": "crystal",
               "Leaf Wings": "leaf", "Star Wings": "star", "Devil Wings": "devil", "Little Wings": "feather"}


def wings(name, colour):
    kind = WING_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    bx, by = BACK
    for side in (-1, 1):
        if kind in ("angel", "feather"):
            big = 1.0 if kind == "angel" else 0.7
            pts = [(bx - 10, by - 20), (bx - 70 * big, by - 110 * big), (bx - 150 * big, by - 130 * big),
                   (bx - 170 * big, by - 80 * big)]
            n = 5
            for i in range(n + 1):
                t = i / n
                pts.append((bx - 170 * big + 150 * big * t, by - 80 * big + 130 * big * t * (1 - 0.4 * t)))
            shapes = [_side(pts, side)]
            for i in range(n):
                t = (i + 0.5) / n
                shapes.append(_side(circle_points(bx - 165 * big + 150 * big * t, by - 66 * big + 124 * big * t * (1 - 0.4 * t),
                                                  18 * big, 14 * big, 14), side))
            outlined(lay, shapes, colour, SW, line)
            for i in range(3):
                # feather lines end above the scalloped lower edge
                t = (170 - 60 - 34 * i) / 150
                end_y = by - 80 * big + 130 * big * t * (1 - 0.4 * t) - 18 * big
                lay.line(_side([(bx - (40 + i * 30) * big, by - (60 - i * 6) * big),
                                (bx - (60 + i * 34) * big, end_y)], side), shade(colour, 0.18), 1.6)
        elif kind in ("butterfly", "fairy"):
            k = 1.0 if kind == "butterfly" else 0.8
            up = smooth_points(_side([(bx - 6, by - 10), (bx - 60 * k, by - 120 * k), (bx - 140 * k, by - 130 * k),
                                      (bx - 130 * k, by - 40 * k)], side), 5)
            low = smooth_points(_side([(bx - 6, by), (bx - 100 * k, by + 20), (bx - 110 * k, by + 90 * k),
                                       (bx - 40 * k, by + 80 * k)], side), 5)
            fill = colour if kind == "butterfly" else light(colour, 0.4)
            outlined(lay, [up, low], fill, SW, line)
            if kind == "butterfly":
                lay.circle(*_side([(bx - 96, by - 90)], side)[0], 16, fill=light(colour, 0.55))
                lay.circle(*_side([(bx - 72, by + 50)], side)[0], 10, fill=light(colour, 0.55))
            else:
                lay.poly(smooth_points(_side([(bx - 20, by - 20), (bx - 70, by - 90), (bx - 100, by - 80)], side), 4),
                         fill="#ffffff", opacity=0.5)
        elif kind in ("bat", "dragon", "devil"):
            k = {"bat": 0.9, "dragon": 1.1, "devil": 0.7}[kind]
            top = [(bx - 8, by - 20), (bx - 60 * k, by - 100 * k), (bx - 160 * k, by - 110 * k)]
            bot = []
            n = 4
            for i in range(n):
                x0 = bx - 160 * k + 150 * k * i / n
                x1 = bx - 160 * k + 150 * k * (i + 1) / n
                bot += [((x0 + x1) / 2, by - 20 * k + 40 * k * (1 - i / n)), (x1, by - 50 * k + 40 * k * i / n)]
            pts = _side(top + bot, side)
            blob(lay, pts, colour)
            for i in range(1, n):
                lay.line(_side([(bx - 60 * k, by - 100 * k), (bx - 160 * k + 150 * k * i / n, by - 50 * k + 40 * k * i / n)],
                               side), shade(colour, 0.3), 1.6)
        elif kind == "bee":
            for dy, r in ((-40, 46), (16, 30)):
                pts = _side(circle_points(bx - 50 - r * 0.4, by + dy, r, r * 0.7, 24), side)
                lay.poly(pts, fill=light(colour, 0.55), opacity=0.75)
                lay.poly(pts, stroke=line, sw=2)
        elif kind == "heart":
            p = heart_path(*_side([(bx - 70, by - 40)], side)[0], 56)
            lay.path(p, fill=line, stroke=line, sw=SW * 2)
            lay.path(p, fill=colour)
            lay.path(heart_path(*_side([(bx - 78, by - 52)], side)[0], 22), fill=light(colour, 0.5))
        elif kind == "crystal":
            pts = _side([(bx - 10, by - 10), (bx - 70, by - 140), (bx - 120, by - 90), (bx - 150, by - 20), (bx - 90, by + 40)],
                        side)
            blob(lay, pts, light(colour, 0.3))
            for a, b in ((0, 2), (0, 3), (1, 3), (2, 4)):
                lay.line([pts[a], pts[b]], light(colour, 0.7), 1.6)
        elif kind == "leaf":
            for ang, ln in ((-60, 140), (-20, 120), (20, 90)):
                a = math.radians(ang)
                tip = (bx - ln * math.cos(a), by + ln * math.sin(a))
                mid = ((bx + tip[0]) / 2, (by + tip[1]) / 2)
                nx, ny = -(tip[1] - by) / ln * 24, (tip[0] - bx) / ln * 24
                pts = _side(smooth_points([(bx, by), (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx, mid[1] - ny)], 5), side)
                blob(lay, pts, colour)
                lay.line(_side([(bx, by), tip], side), shade(colour, 0.3), 1.6)
        elif kind == "star":
            c = _side([(bx - 90, by - 60)], side)[0]
            blob(lay, star_points(c[0], c[1], 70, 32, 5, -90 + 20 * side), colour)
            lay.poly(star_points(c[0], c[1], 34, 15, 5, -90 + 20 * side), fill=light(colour, 0.5))
    return [("a", 0, lay)]


# ---- tails ---------------------------------------------------------------------------------

TAIL_STYLES = {"Cat Tail": "cat", "Fox Tail": "fox", "Bunny Tail": "bunny", "Devil Tail": "devil", "Dino Tail": "dino",
               "Squirrel Tail": "squirrel", "Lion Tail": "lion", "Wolf Tail": "wolf", "Peacock Tail": "peacock",
               "Dragon Tail": "dragon", "Mouse Tail": "mouse", "Bow Tail": "bow"}
BASE = (CX + 20.0, CROTCH_Y - 20.0)


def tail(name, colour):
    kind = TAIL_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    x, y = BASE
    if kind in ("cat", "devil", "mouse", "lion"):
        t = Tube.through([(x, y, 8), (x + 60, y + 20, 7), (x + 100, y - 20, 6), (x + 96, y - 90, 5)], 5)
        if kind == "mouse":
            t = Tube.through([(x, y, 5), (x + 60, y + 40, 4), (x + 110, y + 10, 3), (x + 120, y - 50, 2.5)], 5)
        blob(lay, t.outline(("round",)), colour)
        tx, ty = t.spine[-1][0], t.spine[-1][1]
        if kind == "devil":
            blob(lay, [(tx, ty - 22), (tx + 14, ty), (tx, ty + 8), (tx - 14, ty)], colour)
        elif kind == "lion":
            blob(lay, smooth_points([(tx, ty - 20), (tx + 14, ty - 4), (tx + 6, ty + 10), (tx - 8, ty + 8), (tx - 12, ty - 8)], 4),
               shade(colour, 0.3))
    elif kind in ("fox", "wolf", "squirrel"):
        keys = {"fox": [(x, y, 10), (x + 60, y + 10, 26), (x + 110, y - 40, 24), (x + 120, y - 100, 8)],
                "wolf": [(x, y, 10), (x + 50, y + 30, 20), (x + 90, y + 20, 18), (x + 130, y - 10, 6)],
                "squirrel": [(x, y, 12), (x + 60, y - 10, 30), (x + 70, y - 90, 34), (x + 30, y - 150, 20),
                             (x + 10, y - 130, 8)]}[kind]
        t = Tube.through(keys, 5)
        blob(lay, t.outline(("round",)), colour)
        if kind == "fox":
            lay.poly(t.sub(0.8, 1.0, 1).outline(("round",)), fill="#fffaf2", stroke=outline_of("#fffaf2"), sw=1.4)
        else:
            lay.line(t.side(0.2, 0.2, 0.9), shade(colour, 0.2), 2)
    elif kind == "bunny":
        pts = [circle_points(x + 34 + dx, y + 14 + dy, r, r, 16) for dx, dy, r in
               ((0, 0, 20), (14, -9, 13), (-12, -11, 13), (13, 12, 13), (-12, 11, 12))]
        outlined(lay, pts, colour, SW, line)
    elif kind in ("dino", "dragon"):
        t = Tube.through([(x, y, 22), (x + 60, y + 30, 16), (x + 120, y + 30, 9), (x + 150, y + 6, 3)], 5)
        blob(lay, t.outline(("round",)), colour)
        for i in range(1, 6):
            px, py, w, nx, ny = t.at(i / 6)
            ex, ey = px + nx * w, py + ny * w
            c = light(colour, 0.4) if kind == "dino" else shade(colour, 0.25)
            lay.poly([(ex - 6, ey + 2), (ex + 6, ey + 2), (ex + nx * 12, ey + ny * 12)], fill=c, stroke=line, sw=1.3)
    elif kind == "peacock":
        for i in range(7):
            a = math.radians(-150 + 20 * i)
            tip = (CX + 150 * math.cos(a), y - 40 + 130 * math.sin(a))
            t = Tube.through([(CX, y - 10, 4), (tip[0], tip[1], 14)], 5)
            blob(lay, t.outline(("round",)), colour)
            lay.circle(tip[0], tip[1], 8, fill=mix(colour, "#2e7d8c", 0.5), stroke=line, sw=1.4)
            lay.circle(tip[0], tip[1], 3.5, fill=GOLD_EYE)
    elif kind == "bow":
        for side in (-1, 1):
            lay.poly([(x, y), (x + side * 30, y - 20), (x + side * 30, y + 20)], fill=colour, stroke=line, sw=SW)
            lay.poly([(x, y), (x + side * 14, y + 50), (x + side * 24, y + 44)], fill=shade(colour, 0.1), stroke=line, sw=1.6)
        lay.circle(x, y, 7, fill=shade(colour, 0.12), stroke=line, sw=1.6)
    return [("a", 0, lay)]


GOLD_EYE = "#f2c75c"


# ---- pets ----------------------------------------------------------------------------------

PET_STYLES = {
    "Kitten": dict(ears="tri", tail="thin"), "Puppy": dict(ears="flop", tail="short"),
    "Bunny": dict(ears="long", tail="puff"), "Bear Cub": dict(ears="round", tail="puff"),
    "Chick": dict(ears=None, tail=None, beak=True), "Fox Cub": dict(ears="tri", tail="bushy", tip=True),
    "Hamster": dict(ears="round", tail=None, cheeks=True), "Penguin": dict(ears=None, tail=None, belly=True, beak=True),
    "Unicorn": dict(ears="tri", tail="bushy", horn=True), "Baby Dragon": dict(ears="horn", tail="thin", wings=True),
    "Frog": dict(ears="eyes", tail=None), "Panda": dict(ears="round", tail="puff", patches=True),
    "Owl": dict(ears="tufts", tail=None, beak=True, wings=True, belly=True),
    "Little Ghost": dict(ghost=True), "Black Cat": dict(ears="tri", tail="thin"),
}
PET_AT = (292.0, 560.0)


def pet(name, colour):
    s = PET_STYLES[name]
    lay = Layer()
    line = outline_of(colour)
    x, y = PET_AT
    if s.get("ghost"):
        pts = smooth_points([(x - 24, y + 16), (x - 26, y - 40), (x, y - 70), (x + 26, y - 40), (x + 24, y + 16)], 5)
        pts += [(x + 24 - 48 * i / 8, y + 16 + (8 if i % 2 else 0)) for i in range(1, 8)]
        blob(lay, pts, colour)
        for side in (-1, 1):
            lay.ellipse(x + side * 9, y - 36, 3.5, 5, fill="#3a3448")
            lay.ellipse(x + side * 15, y - 26, 4, 2.5, fill="#f59aa8", opacity=0.6)
        lay.ellipse(x, y - 24, 4, 3, fill="#3a3448")
        return [("a", 0, lay)]
    shapes = []
    hx, hy, hr = x, y - 44, 24
    if s["tail"] == "thin":
        shapes.append(Tube.through([(x + 18, y + 6, 4), (x + 40, y - 6, 3.5), (x + 38, y - 34, 3)], 4).outline(("round",)))
    elif s["tail"] == "bushy":
        shapes.append(Tube.through([(x + 16, y + 4, 6), (x + 40, y - 10, 12), (x + 36, y - 40, 5)], 4).outline(("round",)))
    elif s["tail"] in ("puff", "short"):
        shapes.append(circle_points(x + 24, y + 4, 8, 8, 14))
    if s["ears"] == "tri" or s["ears"] == "horn":
        for side in (-1, 1):
            shapes.append([(hx + side * 8, hy - 18), (hx + side * 22, hy - 34), (hx + side * 22, hy - 10)])
    elif s["ears"] == "round":
        for side in (-1, 1):
            shapes.append(circle_points(hx + side * 17, hy - 18, 8, 8, 14))
    elif s["ears"] == "long":
        for side in (-1, 1):
            shapes.append(circle_points(hx + side * 9, hy - 36, 6, 18, 16))
    elif s["ears"] == "eyes":
        for side in (-1, 1):
            shapes.append(circle_points(hx + side * 12, hy - 20, 9, 9, 14))
    elif s["ears"] == "tufts":
        for side in (-1, 1):
            shapes.append([(hx + side * 10, hy - 18), (hx + side * 24, hy - 30), (hx + side * 20, hy - 8)])
    if s.get("wings"):
        for side in (-1, 1):
            shapes.append([(x + side * 12, y - 12), (x + side * 38, y - 34), (x + side * 34, y - 6)])
    shapes.append(circle_points(x, y, 22, 18, 24))
    shapes.append(circle_points(hx, hy, hr, hr * 0.9, 28))
    if s["ears"] == "flop":
        for side in (-1, 1):
            shapes.append(circle_points(hx + side * 22, hy - 2, 7, 14, 14))
    outlined(lay, shapes, colour, SW, line)
    if s.get("belly"):
        lay.ellipse(x, y + 2, 13, 12, fill="#fbfbf8")
        lay.ellipse(hx, hy + 4, 16, 13, fill="#fbfbf8")
    if s.get("tip"):
        lay.circle(x + 36, y - 38, 5, fill="#fffaf2")
    if s.get("patches"):
        for side in (-1, 1):
            lay.ellipse(hx + side * 9, hy - 1, 6, 7, fill="#3a3448")
        for side in (-1, 1):
            lay.circle(hx + side * 17, hy - 18, 5, fill="#3a3448")
    if s["ears"] == "tri":
        for side in (-1, 1):
            lay.poly([(hx + side * 11, hy - 19), (hx + side * 20, hy - 29), (hx + side * 20, hy - 14)], fill="#f6b8c8")
    if s.get("horn"):
        lay.poly([(hx - 4, hy - 20), (hx + 4, hy - 20), (hx, hy - 44)], fill="#f6d365", stroke=outline_of("#f6d365"), sw=1.4)
    for side in (-1, 1):
        ex = hx + side * 9
        ey = hy - 20 if s["ears"] == "eyes" else hy - 2
        if s["ears"] == "eyes":
            lay.circle(hx + side * 12, ey, 5, fill="#ffffff")
            ex = hx + side * 12
        lay.circle(ex, ey, 3, fill="#3a3448" if not s.get("patches") else "#ffffff")
        lay.circle(ex - 1, ey - 1, 1, fill="#ffffff" if not s.get("patches") else "#3a3448")
        lay.ellipse(hx + side * 15, hy + 7, 4, 2.5, fill="#f59aa8", opacity=0.6)
    if s.get("beak"):
        lay.poly([(hx - 5, hy + 4), (hx + 5, hy + 4), (hx, hy + 10)], fill="#f6b04c", stroke=outline_of("#f6b04c"), sw=1)
    else:
        lay.ellipse(hx, hy + 4, 2.5, 1.8, fill="#4a3448")
        lay.line([(hx - 4, hy + 8), (hx, hy + 9), (hx + 4, hy + 8)], "#4a3448", 1.3, smooth=True)
    if s.get("cheeks"):
        for side in (-1, 1):
            lay.circle(hx + side * 15, hy + 6, 6, fill=light(colour, 0.5))
    for side in (-1, 1):
        lay.ellipse(x + side * 10, y + 17, 7, 4, fill=shade(colour, 0.1), stroke=line, sw=1.3)
    return [("a", 0, lay)]


# ---- effects -------------------------------------------------------------------------------

EFFECT_STYLES = {
    "Sparkles": dict(motif="sparkle", sprite="fx_sparkle"), "Hearts": dict(motif="heart", sprite="fx_heart"),
    "Stars": dict(motif="star", sprite="fx_sparkle"), "Bubbles": dict(motif="bubble", sprite="fx_sparkle"),
    "Petals": dict(motif="petal", sprite="fx_heart"), "Snowflakes": dict(motif="snow", sprite="fx_sparkle"),
    "Music Notes": dict(motif="note", sprite="fx_sparkle"), "Rings": dict(motif="ring", sprite="fx_sparkle"),
    "Confetti": dict(motif="confetti", sprite="fx_sparkle", many=True), "Moons": dict(motif="moon", sprite="fx_sparkle"),
    "Butterflies": dict(motif="butterfly", sprite="fx_heart"),
    "Glitter Rain": dict(motif="sparkle", sprite="fx_sparkle", many=True, small=True),
    "Rainbow Aura": dict(motif="dot", sprite="fx_sparkle", rainbow=True),
    "Fireflies": dict(motif="glow", sprite="fx_sparkle", many=True),
    "Shooting Stars": dict(motif="shooting", sprite="fx_sparkle"),
}


def motif(lay, kind, x, y, r, colour):
    """One small decorative motif (effects, frames, backgrounds and pictures share them)."""
    line = outline_of(colour)
    if kind == "sparkle":
        lay.poly(star_points(x, y, r, r * 0.28, 4), fill=colour)
        lay.circle(x, y, r * 0.18, fill="#ffffff")
    elif kind == "heart":
        lay.path(heart_path(x, y, r * 0.8), fill=colour, stroke=line, sw=1.2)
    elif kind == "star":
        lay.poly(star_points(x, y, r, r * 0.45), fill=colour, stroke=line, sw=1.2)
    elif kind == "bubble":
        lay.circle(x, y, r * 0.8, fill=light(colour, 0.6), stroke=colour, sw=1.6, opacity=0.8)
        lay.circle(x - r * 0.3, y - r * 0.3, r * 0.2, fill="#ffffff")
    elif kind == "petal":
        lay.path(Path().M(x, y - r).Q(x + r, y, x, y + r).Q(x - r * 0.6, y, x, y - r).Z(), fill=colour, stroke=line, sw=1)
    elif kind == "snow":
        for i in range(3):
            a = math.pi * i / 3
            lay.line([(x - r * math.cos(a), y - r * math.sin(a)), (x + r * math.cos(a), y + r * math.sin(a))], colour, 2)
    elif kind == "note":
        lay.ellipse(x - r * 0.3, y + r * 0.5, r * 0.45, r * 0.35, fill=colour)
        lay.line([(x + r * 0.1, y + r * 0.5), (x + r * 0.1, y - r * 0.7), (x + r * 0.6, y - r * 0.4)], colour, 2)
    elif kind == "ring":
        lay.circle(x, y, r * 0.6, stroke=colour, sw=2.2)
    elif kind == "confetti":
        lay.rect(x - r * 0.5, y - r * 0.2, r, r * 0.4, 1, fill=colour)
    elif kind == "moon":
        lay.path(Path().M(x + r * 0.3, y - r).C(x - r * 1.2, y - r * 0.7, x - r * 1.2, y + r, x + r * 0.3, y + r)
                 .C(x - r * 0.4, y + r * 0.5, x - r * 0.4, y - r * 0.5, x + r * 0.3, y - r).Z(), fill=colour, stroke=line, sw=1)
    elif kind == "dot":
        lay.circle(x, y, r * 0.5, fill=colour)
    elif kind == "glow":
        lay.circle(x, y, r * 0.9, fill=colour, opacity=0.3)
        lay.circle(x, y, r * 0.4, fill=light(colour, 0.5))
    elif kind == "butterfly":
        for side in (-1, 1):
            lay.ellipse(x + side * r * 0.5, y - r * 0.3, r * 0.5, r * 0.45, fill=colour, stroke=line, sw=1)
            lay.ellipse(x + side * r * 0.4, y + r * 0.4, r * 0.35, r * 0.3, fill=light(colour, 0.4), stroke=line, sw=1)
    elif kind == "shooting":
        lay.poly([(x, y - r * 0.3), (x - r * 2.6, y - r * 1.4), (x - r * 2.4, y - r * 1.0), (x, y + r * 0.3)],
                 fill=light(colour, 0.5), opacity=0.6)
        lay.poly(star_points(x, y, r, r * 0.45), fill=colour, stroke=line, sw=1.2)
    elif kind == "flower":
        flower(lay, x, y, r * 0.8, colour)


PALETTE = ["#f7a1b5", "#fbd38d", "#a6e3b8", "#9fc8f0", "#c9b3f0", "#f9c6a0", "#8fd8d2", "#f6e08a"]


def effect(name, colour, seed):
    """A static sprinkle of motifs around the doll plus a looping particle emitter."""
    s = EFFECT_STYLES[name]
    rnd = random.Random(seed)
    lay = Layer()
    if s.get("rainbow"):
        # two small rainbows in the upper corners, clear of the face
        for cx, cy in ((44, 130), (316, 112)):
            for i, c in enumerate(PALETTE[:5]):
                r = 34 - i * 5
                lay.line([(cx + r * math.cos(a), cy + r * math.sin(a)) for a in
                          [math.pi * (1.0 + j / 16) for j in range(17)]], c, 5, 0.75)
            cloud(lay, cx - 60, cy - 2)
            cloud(lay, cx - 8, cy - 2)
    n = 22 if s.get("many") else 12
    for i in range(n):
        ang = 2 * math.pi * i / n + rnd.uniform(-0.2, 0.2)
        rx, ry = rnd.uniform(120, 165), rnd.uniform(200, 290)
        x, y = CX + rx * math.cos(ang), 320 + ry * math.sin(ang)
        c = colour if s["motif"] != "confetti" else PALETTE[i % len(PALETTE)]
        motif(lay, s["motif"], x, y, rnd.uniform(4, 7) if s.get("small") else rnd.uniform(7, 14), c)
    particle = {"name": "fx", "pos": [0, 40, 0], "components": [{
        "type": "ParticleSystem", "sprite": s["sprite"], "sortingOrder": 50, "loop": True, "duration": 1.5,
        "bursts": [[0, 12]], "lifetime": [1.2, 1.8], "speed": [40, 80], "startSize": [18, 28],
        "color": colour + "ff"}]}
    return [("a", 0, lay)], [particle]


def effect_badge(name, colour):
    """Three large motifs: what an effect's icon shows, since the effect itself is sparse."""
    s = EFFECT_STYLES[name]
    lay = Layer()
    ink = colour if luminance(colour) < 225 else "#b8c8e8"  # white motifs need a tint to show on a tile
    for x, y, r in ((CX - 18, 300, 20), (CX + 22, 282, 14), (CX + 8, 330, 11)):
        c = ink if s["motif"] != "confetti" else PALETTE[int(x) % len(PALETTE)]
        motif(lay, s["motif"] if not s.get("rainbow") else "star", x, y, r, c)
    return lay


# ---- frames --------------------------------------------------------------------------------

FRAME_STYLES = {
    "Heart Frame": dict(motif="heart", band=18), "Star Frame": dict(motif="star", band=18),
    "Flower Frame": dict(motif="flower", band=20), "Lace Frame": dict(motif="dot", band=14, scallop=True),
    "Gold Frame": dict(motif="sparkle", band=16, gold=True), "Film Strip": dict(motif="ring", band=24, film=True),
    "Polaroid": dict(motif=None, band=16, polaroid=True), "Ribbon Frame": dict(motif="heart", band=12, scallop=True,
                                                                                 bows=True),
    "Cloud Frame": dict(motif="bubble", band=20, scallop=True), "Petal Frame": dict(motif="petal", band=18),
    "Candy Frame": dict(motif="confetti", band=14, candy=True), "Moon Frame": dict(motif="moon", band=18),
    "Neon Frame": dict(motif=None, band=8, neon=True), "Stamp Frame": dict(motif=None, band=14, stamp=True),
    "Magazine Cover": dict(motif=None, band=12, magazine=True),
}


def frame(name, colour):
    """Four separate bands, so the transparent middle of the canvas costs nothing to draw."""
    s = FRAME_STYLES[name]
    band = s["band"]
    base = "#f2c75c" if s.get("gold") else colour
    line = outline_of(base)
    bottom = band * 3 if s.get("polaroid") else band
    top = band * 6 if s.get("magazine") else band
    out = []
    sides = {"top": (0, 0, W, top), "bottom": (0, H - bottom, W, bottom), "left": (0, top, band, H - top - bottom),
             "right": (W - band, top, band, H - top - bottom)}
    for part, (x, y, w, h) in sides.items():
        lay = Layer()
        fill = "#fbfbf8" if s.get("polaroid") else "#3a3448" if s.get("film") else base
        if s.get("neon"):
            lay.rect(x + 2, y + 2, w - 4, h - 4, 3, fill=light(base, 0.6), stroke=base, sw=3)
            out.append((part, 0, lay))
            continue
        lay.rect(x, y, w, h, 0, fill=fill, stroke=line, sw=1.5)
        if s.get("stamp"):
            edge = [(x + w, y + i) for i in range(0, int(h), 12)] if part == "left" else \
                   [(x, y + i) for i in range(0, int(h), 12)] if part == "right" else \
                   [(x + i, y + h) for i in range(0, int(w), 12)] if part == "top" else [(x + i, y) for i in range(0, int(w), 12)]
            for ex, ey in edge:
                lay.circle(ex + 6 * (part in ("top", "bottom")), ey + 6 * (part in ("left", "right")), 4, fill="#ffffff")
        if s.get("magazine") and part == "top":
            for i in range(5):
                lay.rect(24 + i * 64, 18, 52, 34, 8, fill="#ffffff", opacity=0.9)
            lay.rect(24, 60, 200, 6, 3, fill="#ffffff", opacity=0.7)
        if s.get("magazine") and part == "bottom":
            lay.rect(24, H - bottom + 3, 120, 6, 3, fill="#ffffff", opacity=0.7)
        if s.get("candy"):
            step = 20
            long_side = max(w, h)
            for i in range(0, int(long_side), step):
                if w >= h:
                    lay.poly([(x + i, y), (x + i + 8, y), (x + i + 8 - 6, y + h), (x + i - 6, y + h)], fill="#ffffff", opacity=0.7)
                else:
                    lay.poly([(x, y + i), (x + w, y + i + 6), (x + w, y + i + 14), (x, y + i + 8)], fill="#ffffff", opacity=0.7)
        if s["motif"]:
            step = band * 1.6
            count = int(max(w, h) / step)
            for i in range(count):
                t = (i + 0.5) / count
                mx = x + w / 2 if w < h else x + w * t
                my = y + h / 2 if w >= h else y + h * t
                mc = "#ffffff" if s.get("film") else (light(base, 0.6) if s.get("gold") else ink_on(base, 0.3))
                if s.get("film"):
                    lay.rect(mx - band * 0.22, my - band * 0.22, band * 0.44, band * 0.44, 2, fill=mc)
                else:
                    motif(lay, s["motif"], mx, my, band * 0.36, mc)
        if s.get("bows") and part == "top":
            for bx in (band, W - band):
                for side in (-1, 1):
                    lay.poly([(bx, band), (bx + side * 18, band - 10), (bx + side * 18, band + 10)], fill=shade(base, 0.15),
                             stroke=line, sw=1.4)
                lay.circle(bx, band, 5, fill=shade(base, 0.2), stroke=line, sw=1.2)
        if s.get("scallop") and part in ("top", "bottom"):
            yy = y + h if part == "top" else y
            for i in range(int(W / 20)):
                lay.circle(10 + i * 20, yy, 6, fill=base, stroke=line, sw=1.2)
        out.append((part, 0, lay))
    return out


# ---- backgrounds ---------------------------------------------------------------------------

BACKGROUND_STYLES = {"Bedroom": "room", "Park": "park", "Beach": "beach", "Classroom": "classroom", "Café": "cafe",
                     "Night City": "night", "Castle Hall": "castle", "Snowy Forest": "snowforest",
                     "Concert Stage": "stage", "Flower Garden": "garden", "Starry Sky": "starry", "Candy Land": "candy",
                     "Tropical Island": "tropical", "Ice Palace": "icepalace", "Sakura Park": "sakura",
                     "Hearts": "hearts", "Stripes": "stripes", "Polka Dots": "dots"}


def sky(lay, top, bottom, w=W, h=H):
    lay.rect(0, 0, w, h, 0, fill=lay.gradient([(0, top, 1), (1, bottom, 1)]))


def tree(lay, x, y, r, colour, pine=False, snow=False):
    if pine:
        lay.rect(x - 5, y - 10, 10, 24, 2, fill="#8a6a5a")
        for i in range(3):
            w = r * (1 - i * 0.25)
            yy = y - 10 - i * r * 0.55
            lay.poly([(x - w, yy), (x + w, yy), (x, yy - r * 0.9)], fill=colour, stroke=shade(colour, 0.3), sw=2)
            if snow:
                lay.poly([(x - w * 0.4, yy - r * 0.55), (x + w * 0.4, yy - r * 0.55), (x, yy - r * 0.9)], fill="#fbfbff")
        return
    lay.rect(x - 6, y - 20, 12, 40, 3, fill="#9a765e")
    for dx, dy, rr in ((0, -r, r), (-r * 0.6, -r * 0.6, r * 0.7), (r * 0.6, -r * 0.6, r * 0.7)):
        lay.circle(x + dx, y - 20 + dy, rr, fill=colour, stroke=shade(colour, 0.25), sw=2)


def _castle(lay, c, snow=False):
    for x, h in ((20, 300), (260, 300), (120, 360)):
        wdt = 80 if x != 120 else 120
        lay.rect(x, 560 - h, wdt, h, 0, fill=light(c, 0.2), stroke=shade(c, 0.3), sw=3)
        tx = x + wdt / 2
        lay.poly([(tx - 50, 560 - h), (tx + 50, 560 - h), (tx, 560 - h - 80)], fill=shade(c, 0.2) if not snow else "#fbfbff",
                 stroke=shade(c, 0.4), sw=3)
        for wy in range(int(560 - h + 30), 520, 60):
            lay.path(Path().M(tx - 10, wy + 30).L(tx - 10, wy + 10).Q(tx, wy, tx + 10, wy + 10).L(tx + 10, wy + 30).Z(),
                     fill="#fff3c8" if not snow else "#dff0ff", stroke=shade(c, 0.4), sw=1.5)
    lay.path(Path().M(150, 560).L(150, 500).Q(180, 460, 210, 500).L(210, 560).Z(), fill=shade(c, 0.4))


def background(name, colour):
    kind = BACKGROUND_STYLES[name]
    rnd = random.Random(sum(ord(ch) for ch in name))
    lay = Layer()
    c = colour
    if kind == "room":
        lay.rect(0, 0, W, H, 0, fill=light(c, 0.55))
        for x in range(0, W, 36):
            lay.rect(x, 0, 18, 470, 0, fill=light(c, 0.7))
        lay.rect(0, 470, W, 170, 0, fill=mix(c, "#e0c0a0", 0.55))
        lay.rect(0, 462, W, 12, 0, fill="#fbfbf8")
        lay.rect(40, 90, 110, 140, 8, fill="#cfe8fb", stroke="#fbfbf8", sw=8)
        lay.line([(95, 90), (95, 230)], "#fbfbf8", 5)
        lay.rect(250, 120, 70, 90, 4, fill=light(c, 0.3), stroke=shade(c, 0.3), sw=3)
        lay.path(heart_path(285, 165, 18), fill=shade(c, 0.1))
        lay.rect(230, 380, 110, 90, 10, fill=light(c, 0.25), stroke=shade(c, 0.3), sw=3)
    elif kind in ("park", "garden", "sakura"):
        sky(lay, "#bfe3fb", "#eaf6ff" if kind != "sakura" else "#fff0f6")
        for x, y in ((70, 90), (250, 60)):
            cloud(lay, x, y)
        if kind == "park":
            for x in (40, 320):
                tree(lay, x, 470, 46, mix("#8fd08a", c, 0.3))
        for i in range(4):
            lay.circle(40 + i * 100, 480, 80, fill=mix("#a6dba0", c, 0.15))
        lay.rect(0, 480, W, 160, 0, fill="#b6e3a8")
        if kind == "park":
            lay.poly([(140, 640), (220, 640), (200, 480), (160, 480)], fill="#f3e2c0")
        if kind == "garden":
            for i in range(26):
                motif(lay, "flower", rnd.uniform(10, 350), rnd.uniform(500, 630), 11, PALETTE[i % 5] if i % 3 else c)
        if kind == "sakura":
            lay.poly([(20, 500), (44, 500), (56, 260), (40, 200)], fill="#8a6a5a")
            for i in range(16):
                lay.circle(rnd.uniform(-20, 180), rnd.uniform(100, 300), rnd.uniform(30, 50), fill=mix("#f7c1d4", c, 0.2))
            for i in range(30):
                motif(lay, "petal", rnd.uniform(0, W), rnd.uniform(0, 620), 6, "#f7a1b5")
    elif kind in ("beach", "tropical"):
        sky(lay, "#9fd8f6", "#e6f7ff")
        lay.circle(290, 90, 36, fill="#fde28a")
        lay.rect(0, 360, W, 140, 0, fill=lay.gradient([(0, mix("#7fcbe8", c, 0.3), 1), (1, "#b6e6f3", 1)]))
        lay.rect(0, 480, W, 160, 0, fill="#f8e2b4")
        for i in range(6):
            lay.line([(i * 70 + 10, 400 + (i % 2) * 30), (i * 70 + 40, 400 + (i % 2) * 30)], "#ffffff", 3, 0.7)
        cloud(lay, 80, 120)
        if kind == "tropical":
            lay.line([(60, 560), (70, 420), (96, 300)], "#a07a5a", 12, smooth=True)
            for ang in range(0, 360, 60):
                a = math.radians(ang)
                tip = (96 + 70 * math.cos(a), 300 + 40 * math.sin(a) + 20)
                lay.line([(96, 300), ((96 + tip[0]) / 2, min(300, tip[1]) - 14), tip], "#6cbf6a", 10, smooth=True)
            lay.ellipse(CX + 110, 520, 40, 12, fill="#8fd08a")
    elif kind == "classroom":
        lay.rect(0, 0, W, H, 0, fill=light(c, 0.3))
        lay.rect(0, 430, W, 210, 0, fill="#d8b48a")
        lay.rect(30, 80, 300, 170, 6, fill="#4f7a5e", stroke="#a07a5a", sw=10)
        lay.line([(60, 130), (140, 130)], "#ffffff", 3, 0.7)
        lay.line([(60, 160), (200, 160)], "#ffffff", 3, 0.7)
        lay.circle(260, 150, 26, stroke="#ffffff", sw=3, opacity=0.7)
        lay.circle(CX, 40, 22, fill="#fbfbf8", stroke="#8a7a6a", sw=3)
        lay.line([(CX, 40), (CX, 26), (CX + 10, 40)], "#4a3448", 2.5)
        for x in (20, 250):
            lay.rect(x, 470, 90, 16, 3, fill="#c08a5a", stroke="#8a5a3a", sw=2)
            lay.rect(x + 8, 486, 8, 60, 2, fill="#8a5a3a")
            lay.rect(x + 74, 486, 8, 60, 2, fill="#8a5a3a")
    elif kind == "night":
        sky(lay, mix("#3e3a6e", c, 0.3), "#8a76b8")
        for i in range(40):
            motif(lay, "sparkle", rnd.uniform(0, W), rnd.uniform(0, 380), rnd.uniform(3, 7), "#fff6c8")
        motif(lay, "moon", 280, 90, 30, "#fff2b0")
        for i in range(7):
            h = rnd.uniform(120, 260)
            x = i * 54 - 10
            lay.rect(x, 640 - h, 50, h, 3, fill=mix("#2e2a54", c, 0.25))
            for wy in range(int(640 - h + 14), 630, 26):
                lay.rect(x + 10, wy, 10, 12, 1, fill="#fbe3a0", opacity=0.8)
    elif kind == "starry":
        sky(lay, mix("#2a2850", c, 0.3), "#6a5aa8")
        for i in range(70):
            motif(lay, "sparkle", rnd.uniform(0, W), rnd.uniform(0, 560), rnd.uniform(3, 9), "#fff6c8")
        motif(lay, "moon", 90, 110, 40, "#fff2b0")
        lay.ellipse(CX, 700, 300, 130, fill="#3a3a6a")
    elif kind == "stage":
        lay.rect(0, 0, W, H, 0, fill="#4a3050")
        lay.poly([(CX - 40, 0), (CX + 40, 0), (CX + 150, 520), (CX - 150, 520)], fill="#fff6d8", opacity=0.25)
        for side in (-1, 1):
            x0 = 0 if side < 0 else W - 90
            lay.rect(x0, 0, 90, 560, 0, fill=shade(c, 0.1))
            for i in range(4):
                lay.line([(x0 + 12 + i * 22, 0), (x0 + 12 + i * 22, 560)], shade(c, 0.3), 3)
        lay.rect(0, 0, W, 40, 0, fill=shade(c, 0.2))
        lay.rect(0, 520, W, 120, 0, fill="#b07a5a")
    elif kind == "cafe":
        lay.rect(0, 0, W, H, 0, fill="#fbeee0")
        for x in range(0, W, 40):
            lay.rect(x, 0, 20, 420, 0, fill=light(c, 0.75))
        lay.rect(0, 420, W, 220, 0, fill=light(c, 0.35))
        for i in range(6):
            lay.rect(i * 60, 420, 30, 220, 0, fill=light(c, 0.45))
        lay.poly([(0, 0), (W, 0), (W, 50), (0, 50)], fill="#e88a9a")
        for i in range(9):
            lay.path(Path().M(i * 40, 50).Q(i * 40 + 20, 78, i * 40 + 40, 50).Z(), fill="#e88a9a" if i % 2 else "#fbfbf8")
        lay.rect(40, 140, 80, 60, 6, fill="#fbfbf8", stroke=light(c, 0.2), sw=4)
        lay.circle(260, 170, 30, fill="#fbfbf8", stroke=light(c, 0.2), sw=4)
    elif kind in ("castle", "icepalace"):
        ice = kind == "icepalace"
        sky(lay, mix(c, "#ffffff", 0.3), "#fff6fb" if not ice else "#f0f8ff")
        _castle(lay, c if not ice else "#a8d4f0", ice)
        lay.rect(0, 560, W, 80, 0, fill="#b6e3a8" if not ice else "#fbfbff")
        if ice:
            for i in range(30):
                motif(lay, "snow", rnd.uniform(0, W), rnd.uniform(0, 560), rnd.uniform(4, 8), "#ffffff")
    elif kind == "snowforest":
        sky(lay, "#a9c7ea", "#eef5ff")
        for i, x in enumerate((30, 110, 250, 330, 180)):
            tree(lay, x, 520 - (i % 2) * 30, 50 + (i % 3) * 8, "#5e9e7e", pine=True, snow=True)
        lay.rect(0, 520, W, 120, 0, fill="#fbfbff")
        for i in range(50):
            lay.circle(rnd.uniform(0, W), rnd.uniform(0, 620), rnd.uniform(1.5, 4), fill="#ffffff", opacity=0.9)
    elif kind == "candy":
        sky(lay, light(c, 0.5), "#fff6e8")
        for x, h, cc in ((40, 200, "#f7a1b5"), (300, 240, "#9fc8f0"), (120, 140, "#fbd38d")):
            lay.rect(x - 4, 560 - h, 8, h, 3, fill="#fbfbf8", stroke="#d8c8c8", sw=1.5)
            lay.circle(x, 560 - h, 34, fill=cc, stroke=shade(cc, 0.3), sw=2)
            lay.line([(x + 20 * math.cos(a) * (1 - a / 16), 560 - h + 20 * math.sin(a) * (1 - a / 16))
                      for a in [i * 0.5 for i in range(28)]], "#ffffff", 4, 0.8, smooth=True)
        lay.rect(0, 560, W, 80, 0, fill="#f9d6e4")
        for x in range(0, W, 30):
            lay.circle(x + 15, 560, 15, fill="#fbfbf8")
    elif kind in ("hearts", "dots"):
        lay.rect(0, 0, W, H, 0, fill=light(c, 0.5))
        for iy, y in enumerate(range(20, H, 50)):
            for x in range(20 + (iy % 2) * 30, W, 60):
                if kind == "hearts":
                    lay.path(heart_path(x, y, 12), fill=light(c, 0.15))
                else:
                    lay.circle(x, y, 10, fill="#ffffff", opacity=0.7)
    elif kind == "stripes":
        lay.rect(0, 0, W, H, 0, fill=light(c, 0.6))
        for x in range(-H, W, 48):
            lay.poly([(x, H), (x + 24, H), (x + 24 + H, 0), (x + H, 0)], fill=light(c, 0.25))
    return [("a", 0, lay)]


def cloud(lay, x, y):
    pts = [circle_points(x + dx, y + dy, r, r * 0.8, 16) for dx, dy, r in ((0, 0, 26), (26, -10, 22), (48, 4, 20))]
    for p in pts:
        lay.poly(p, fill="#ffffff", opacity=0.95)


# ---- scenery -------------------------------------------------------------------------------

FLOOR_STYLES = {"Soft Rug": "rug", "Grass": "grass", "Sand": "sand", "Parquet": "parquet", "Flower Bed": "flowerbed",
                "Spotlight": "spotlight", "Snow": "snow", "Clouds": "clouds", "Puddle": "puddle", "Red Carpet": "carpet",
                "Tiles": "tiles", "Petals": "petals", "Pillows": "pillows", "Star Floor": "stars", "Podium": "podium",
                "Fence": "fence"}


def floor(name, colour):
    kind = FLOOR_STYLES[name]
    rnd = random.Random(sum(ord(ch) for ch in name))
    lay = Layer()
    c = colour
    if kind == "grass":
        pts = [(0, H)] + [(i * 12, 586 - (8 if i % 2 else 0)) for i in range(31)] + [(W, H)]
        blob(lay, pts, mix("#9bd58a", c, 0.3))
    elif kind == "rug":
        blob(lay, circle_points(CX, 612, 150, 26, 40), c)
        lay.ellipse(CX, 612, 118, 18, stroke=light(c, 0.5), sw=3)
    elif kind == "clouds":
        for x in range(-10, W + 20, 50):
            lay.circle(x, 622 - (x % 3) * 4, 28, fill="#ffffff", stroke="#d8e4f0", sw=2)
    elif kind == "flowerbed":
        blob(lay, [(0, 610), (W, 610), (W, 640), (0, 640)], "#b6e3a8")
        for i in range(16):
            motif(lay, "flower", 12 + i * 22, 606 + (i % 2) * 8, 12, PALETTE[i % 5] if i % 3 else c)
    elif kind == "pillows":
        for x, cc in ((60, c), (300, light(c, 0.3)), (110, shade(c, 0.1))):
            blob(lay, smooth_points([(x - 40, 600), (x + 40, 596), (x + 44, 634), (x - 44, 636)], 4), cc)
    elif kind == "puddle":
        lay.ellipse(CX, 622, 160, 16, fill=light(c, 0.4), stroke=c, sw=2)
        lay.ellipse(CX - 60, 620, 30, 4, fill="#ffffff", opacity=0.6)
    elif kind == "sand":
        lay.rect(0, 600, W, 40, 0, fill=mix("#f8e2b4", c, 0.3))
        for i in range(8):
            x = rnd.uniform(10, 350)
            lay.path(Path().M(x - 10, 628).Q(x, 600, x + 10, 628).Z(), fill="#fbe8e0", stroke="#d8a890", sw=1.4)
    elif kind == "snow":
        pts = [(0, H)] + [(i * 30, 606 + 10 * math.sin(i)) for i in range(13)] + [(W, H)]
        lay.poly(smooth_points(pts, 3), fill="#fbfbff", stroke="#c8d8ec", sw=2)
    elif kind == "stars":
        for i in range(10):
            motif(lay, "star", 20 + i * 35, 616 + (i % 2) * 10, 12, c)
    elif kind == "podium":
        blob(lay, [(CX - 110, 596), (CX + 110, 596), (CX + 120, 640), (CX - 120, 640)], c)
        lay.rect(CX - 110, 596, 220, 8, 0, fill=light(c, 0.5))
        motif(lay, "star", CX, 620, 10, "#f2c75c")
    elif kind == "fence":
        for x in range(6, W, 30):
            lay.poly([(x, 640), (x, 560), (x + 8, 550), (x + 16, 560), (x + 16, 640)], fill="#fbfbf8", stroke=shade(c, 0.3),
                     sw=1.8)
        lay.rect(0, 578, W, 10, 0, fill="#fbfbf8", stroke=shade(c, 0.3), sw=1.6)
    elif kind == "parquet":
        lay.rect(0, 590, W, 50, 0, fill=light(c, 0.35), stroke=shade(c, 0.2), sw=2)
        for i in range(12):
            x = i * 32 + (i % 2) * 8
            lay.line([(x, 590), (x - 10, 640)], shade(c, 0.15), 2)
        lay.line([(0, 614), (W, 614)], shade(c, 0.15), 2)
    elif kind == "spotlight":
        lay.poly([(CX - 60, 0), (CX + 60, 0), (CX + 140, 620), (CX - 140, 620)], fill=light(c, 0.6), opacity=0.25)
        lay.ellipse(CX, 618, 140, 18, fill=light(c, 0.5), opacity=0.7)
    elif kind == "carpet":
        lay.poly([(CX - 70, 560), (CX + 70, 560), (CX + 110, 640), (CX - 110, 640)], fill=c, stroke=shade(c, 0.3), sw=2)
        lay.line([(CX - 62, 566), (CX - 98, 640)], "#f2c75c", 3)
        lay.line([(CX + 62, 566), (CX + 98, 640)], "#f2c75c", 3)
    elif kind == "tiles":
        lay.rect(0, 580, W, 60, 0, fill=light(c, 0.5), stroke=shade(c, 0.2), sw=2)
        for x in range(0, W, 40):
            lay.line([(x, 580), (x + (x - CX) * 0.2, 640)], shade(c, 0.1), 1.6)
        for y in (600, 620):
            lay.line([(0, y), (W, y)], shade(c, 0.1), 1.6)
    elif kind == "petals":
        for i in range(26):
            motif(lay, "petal", rnd.uniform(10, 350), rnd.uniform(590, 632), 7, c if i % 2 else light(c, 0.3))
    return [("a", 0, lay)]
