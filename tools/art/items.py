"""Which drawing serves which costume slot, and how an item becomes prefab layers.

Each slot has one drawing function taking (style name, colour) and the table of the styles it
knows. Items name their style by the wardrobe's style names; a name the drawings do not know
falls back to a known style by position, with a warning, so nothing is ever left undrawn."""

import sys

from slots import SLOTS

from . import doll, items_face, items_hair, items_wear, items_limbs, items_acc, items_scene

DRAWINGS = {
    0: (doll.body, doll.BODY_STYLES),
    1: (items_face.face, items_face.FACE_STYLES),
    2: (items_hair.hair_front, items_hair.HAIR_STYLES),
    3: (items_hair.hair_back, items_hair.HAIR_STYLES),
    4: (items_face.eyes, items_face.EYE_STYLES),
    5: (items_face.lashes, items_face.LASH_STYLES),
    6: (items_wear.coat_front, items_wear.COAT_STYLES),
    7: (items_wear.coat_back, items_wear.COAT_STYLES),
    8: (items_face.brows, items_face.BROW_STYLES),
    9: (items_face.lips, items_face.LIP_STYLES),
    10: (items_face.makeup, items_face.BLUSH_STYLES),
    11: (items_wear.top, items_wear.TOP_STYLES),
    12: (items_wear.bottom, items_wear.BOTTOM_STYLES),
    13: (items_wear.dress, items_wear.DRESS_STYLES),
    14: (items_limbs.legwear, items_limbs.LEGWEAR_STYLES),
    15: (items_limbs.shoes, items_limbs.SHOE_STYLES),
    16: (items_limbs.gloves, items_limbs.GLOVE_STYLES),
    17: (items_acc.necklace, items_acc.NECKLACE_STYLES),
    18: (items_acc.earrings, items_acc.EARRING_STYLES),
    19: (items_acc.glasses, items_acc.GLASSES_STYLES),
    20: (items_acc.hat_front, items_acc.HAT_STYLES),
    21: (items_acc.hat_back, items_acc.HAT_STYLES),
    22: (items_acc.hair_acc, items_acc.HAIRACC_STYLES),
    23: (items_acc.bag, items_acc.BAG_STYLES),
    24: (items_scene.wings, items_scene.WING_STYLES),
    25: (items_scene.tail, items_scene.TAIL_STYLES),
    26: (items_acc.hand, items_acc.HAND_STYLES),
    27: (items_face.sticker, items_face.STICKER_STYLES),
    28: (items_scene.background, items_scene.BACKGROUND_STYLES),
    29: (items_scene.floor, items_scene.FLOOR_STYLES),
    30: (items_scene.pet, items_scene.PET_STYLES),
    31: (items_scene.effect, items_scene.EFFECT_STYLES),
    32: (items_scene.frame, items_scene.FRAME_STYLES),
}
EFFECT_SLOT = 31


def style_key(slot, style_name, style_index):
    known = list(DRAWINGS[slot][1])
    if style_name in DRAWINGS[slot][1]:
        return style_name
    key = known[style_index % len(known)]
    print("warning: slot %d has no drawing named %r; drawing %r" % (slot, style_name, key), file=sys.stderr)
    return key


def effect_badge(style_name, style_index, colour):
    """What an effect item's icon shows (the effect itself is a sparse sprinkle)."""
    return items_scene.effect_badge(style_key(EFFECT_SLOT, style_name, style_index), colour)


def draw(slot, style_name, style_index, colour, seed=0):
    """The layers of one item: (suffix, sorting order, layer) and any extra prefab children."""
    func, _ = DRAWINGS[slot]
    key = style_key(slot, style_name, style_index)
    base = SLOTS[slot].order
    extra = []
    if slot == EFFECT_SLOT:
        layers, extra = func(key, colour, seed)
    else:
        layers = func(key, colour)
    return [(suffix, base + offset, lay) for suffix, offset, lay in layers], extra
