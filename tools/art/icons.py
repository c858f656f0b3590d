"""Item icons: the item's own layers drawn small on a soft rounded tile (96 x 96)."""

from .svg import Layer, Box, light, mix, outline_of, fit_transform
from . import doll

SIZE = 96
INSET = 9

# tile colours by slot group, so the item list reads at a glance
FACE_SLOTS = {1, 4, 5, 8, 9, 10, 18, 19, 27}
HEAD_SLOTS = {2, 3, 20, 21}
# pairs worn on both sides show one side, bigger
ONE_SIDE = {18: (doll.CX + 44, doll.EAR_Y - 4, doll.CX + 84, doll.EAR_Y + 44),
            16: (doll.RIGHT_HAND[0] - 30, doll.RIGHT_HAND[1] - 90, doll.RIGHT_HAND[0] + 30, doll.RIGHT_HAND[1] + 22)}
TILE = {"face": "#fde7ee", "head": "#f1e6fb", "wear": "#e4f1fb", "acc": "#fdf3dc", "scene": "#e3f5ec"}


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


GHOST_SKIN = "#f8e1d0"


def ghost_head():
    """A plain head under hair and hats, so they are seen where they sit."""
    lay = Layer()
    lay.poly(doll.head_outline(), fill=GHOST_SKIN, stroke=outline_of(GHOST_SKIN), sw=2.5)
    return lay


def fit(box, size=SIZE, inset=INSET, most=1.6):
    """A group transform that fits the box into the tile, enlarging at most `most` times."""
    return fit_transform(box, inset, inset, size - 2 * inset, size - 2 * inset, most)[0]


def skin_patch(lay, size=SIZE):
    """Face items sit on a patch of skin, zoomed in on the feature itself."""
    lay.circle(size / 2, size / 2 + 2, size * 0.38, fill=GHOST_SKIN, stroke=outline_of(GHOST_SKIN), sw=2)


def art_box(slot, art):
    """The part of the drawing an icon or tab shows: face features at least 36 units wide."""
    box = Box()
    if slot in ONE_SIDE:
        x0, y0, x1, y1 = ONE_SIDE[slot]
        box.add(x0, y0)
        box.add(x1, y1)
        return box
    if slot not in FACE_SLOTS:
        return art.box
    cx, cy = (art.box.x0 + art.box.x1) / 2, (art.box.y0 + art.box.y1) / 2
    half = max(18.0, (art.box.x1 - art.box.x0) / 2, (art.box.y1 - art.box.y0) / 2)
    box.add(cx - half, cy - half)
    box.add(cx + half, cy + half)
    return box


def draw_into(out, slot, layers, size=SIZE, inset=INSET):
    """The item's layers, in drawing order, fitted into a tile already drawn on `out`."""
    art = Layer()
    if slot in HEAD_SLOTS:
        art.extend(ghost_head())
    for _, lay in sorted(layers, key=lambda p: p[0]):
        art.extend(lay)
    if slot in FACE_SLOTS:
        skin_patch(out, size)
    out.group(art, fit(art_box(slot, art), size, inset, 3.0 if slot in FACE_SLOTS or slot in ONE_SIDE else 1.6))
    return out


def icon(slot, layers):
    """layers: (sorting order, Layer) of the item (and of its partner, for paired slots)."""
    return draw_into(tile(TILE[_group(slot)]), slot, layers)
