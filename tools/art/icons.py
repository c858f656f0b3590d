"""Item icons: the item's own layers drawn small on a soft rounded tile (96 x 96)."""

from .svg import Layer, Box, light, mix, num, outline_of
from . import doll

SIZE = 96
INSET = 9

# tile colours by slot group, so the item list reads at a glance
FACE_SLOTS = {1, 4, 5, 8, 9, 10, 18, 19, 27}
HEAD_SLOTS = {2, 3, 20, 21, 22}
TILE = {"face": "#fde7ee", "head": "#f1e6fb", "wear": "#e4f1fb", "acc": "#fdf3dc", "scene": "#e3f5ec"}
FACE_BOX = (doll.CX - 66, 70, doll.CX + 66, 196)


def _group(slot):
    if slot in FACE_SLOTS:
        return "face"
    if slot in HEAD_SLOTS:
        return "head"
    if slot in (0, 6, 7, 11, 12, 13, 14, 15, 16):
        return "wear"
    if slot in (17, 23, 26, 24, 25):
        return "acc"
    return "scene"


def tile(colour, size=SIZE, radius=18):
    lay = Layer()
    lay.rect(1.5, 1.5, size - 3, size - 3, radius, fill=lay.gradient([(0, light(colour, 0.5), 1), (1, colour, 1)]),
             stroke=mix(colour, "#b89ab0", 0.45), sw=2)
    lay.rect(8, 6, size - 16, size * 0.3, radius * 0.6, fill="#ffffff", opacity=0.35)
    return lay


def ghost_head():
    """A plain head behind face items, so eyes and lips are seen where they belong."""
    lay = Layer()
    skin = "#f8e1d0"
    lay.poly(doll.head_outline(), fill=skin, stroke=outline_of(skin), sw=2.5)
    return lay


def fit(box, size=SIZE, inset=INSET):
    """A group transform that fits the box into the tile."""
    w = max(box.x1 - box.x0, 1.0)
    h = max(box.y1 - box.y0, 1.0)
    k = min((size - 2 * inset) / w, (size - 2 * inset) / h, 1.6)
    cx, cy = (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2
    return "translate(%s %s) scale(%s) translate(%s %s)" % (num(size / 2), num(size / 2), "%.4f" % k, num(-cx), num(-cy))


def icon(slot, layers):
    """layers: (sorting order, Layer) of the item (and of its partner, for paired slots)."""
    out = tile(TILE[_group(slot)])
    art = Layer()
    box = Box()
    if slot in FACE_SLOTS or slot in HEAD_SLOTS:
        art.extend(ghost_head())
    for _, lay in sorted(layers, key=lambda p: p[0]):
        art.extend(lay)
    if slot in FACE_SLOTS:
        box.add(FACE_BOX[0], FACE_BOX[1])
        box.add(FACE_BOX[2], FACE_BOX[3])
    else:
        box = art.box
    out.group(art, fit(box))
    return out
