"""The doll: one 360 x 640 canvas (SVG units, y down) centred on the character node's origin.

Every item drawing is made against the same body measurements below, so clothes, hair and
accessories fit whatever else is worn. The helpers return tubes that follow the body.
"""

from .svg import Layer, Tube, outlined, shade, outline_of, symmetric, smooth_points

W, H = 360, 640
CX = 180.0

SW = 2.5  # outline width of body and garments

# Arms hang over skirts and dress bodies but under every sleeve, so they are drawn on their own
# sub-layers: bare arms at 20, top and dress sleeves at 21, coat panels at 19, coat sleeves at 23.
ARMS_ORDER, SLEEVE_ORDER, COAT_PANEL_ORDER, COAT_SLEEVE_ORDER = 20, 21, 19, 23

# Head
HEAD_CY = 118.0
HEAD_TOP = 50.0
CHIN = 182.0
HEAD_HW = 55.0
EYE_Y = 130.0
EYE_DX = 25.0
BROW_Y = 108.0
NOSE_Y = 150.0
MOUTH_Y = 163.0
EAR_Y = 134.0
CHEEK_Y = 150.0

# Torso half widths down the body (y, half width)
TORSO = [(178, 12), (200, 13), (210, 36), (220, 46), (245, 44), (275, 36), (295, 33),
         (320, 40), (345, 47), (368, 46)]
NECK_Y, SHOULDER_Y, BUST_Y, WAIST_Y, HIP_Y, CROTCH_Y = 205.0, 218.0, 248.0, 295.0, 345.0, 372.0

# Left leg spine (x, y, half width); the right leg is its mirror image
LEG = [(157, 352, 25), (159, 400, 21), (161, 445, 15.5), (162, 480, 12.5), (162, 520, 13.5),
       (163, 560, 9.5), (164, 588, 7.5)]
KNEE_Y, ANKLE_Y, SOLE_Y = 480.0, 588.0, 618.0

# Left arm spine, shoulder to wrist
ARM = [(139, 222, 12), (129, 260, 10.5), (120, 300, 9), (113, 335, 8), (108, 366, 6.5)]
HAND = (105.0, 381.0)

RIGHT_HAND = (2 * CX - HAND[0], HAND[1])


def mirror(tube):
    return Tube([(2 * CX - x, y, w) for (x, y, w) in tube.spine])


def torso_half(y):
    pts = TORSO
    if y <= pts[0][0]:
        return pts[0][1]
    for (y0, w0), (y1, w1) in zip(pts, pts[1:]):
        if y <= y1:
            t = (y - y0) / (y1 - y0)
            t = t * t * (3 - 2 * t)
            return w0 + (w1 - w0) * t
    return pts[-1][1]


def torso(y0, y1, pad=0.0, flare=0.0, step=6.0):
    """The trunk between two heights, widened by pad; flare widens it towards y1 (skirts)."""
    keys = []
    y = y0
    while True:
        t = (y - y0) / max(1.0, (y1 - y0))
        keys.append((CX, y, torso_half(y) + pad + flare * t * t))
        if y >= y1:
            break
        y = min(y1, y + step)
    return Tube(keys)


def skirt(y0, y1, top_hw, hem_hw, belly=0.6):
    """A skirt-like cone: from top_hw at y0 to hem_hw at y1; belly bends the sides outwards."""
    keys = []
    n = 12
    for i in range(n + 1):
        t = i / n
        w = top_hw + (hem_hw - top_hw) * (t ** belly if belly > 0 else t)
        keys.append((CX, y0 + (y1 - y0) * t, w))
    return Tube(keys)


def leg(y0=352.0, y1=ANKLE_Y, pad=0.0, flare=0.0):
    """The left leg between two heights (widened by pad, flared towards y1)."""
    full = Tube.through(LEG, 5)
    pts = [(x, y, w) for (x, y, w) in full.spine if y0 - 0.01 <= y <= y1 + 0.01]
    if not pts:
        return Tube([(157, y0, 20), (157, y1, 20)])
    tube = Tube(pts)
    n = len(tube.spine)
    return Tube([(x, y, w + pad + flare * (i / max(1, n - 1)) ** 2)
                 for i, (x, y, w) in enumerate(tube.spine)])


def arm(t0=0.0, t1=1.0, pad=0.0, flare=0.0, puff=0.0):
    """The left arm from fraction t0 to t1 (shoulder 0, wrist 1); puff swells the middle."""
    full = Tube.through(ARM, 4)
    part = full.sub(t0, t1)
    n = len(part.spine)
    out = []
    for i, (x, y, w) in enumerate(part.spine):
        u = i / max(1, n - 1)
        out.append((x, y, w + pad + flare * u * u + puff * 4 * u * (1 - u)))
    return Tube(out)


def both(tube):
    return [tube, mirror(tube)]


# ---- the head ------------------------------------------------------------------------------

def head_outline():
    left = [(CX, HEAD_TOP), (CX - 34, HEAD_TOP + 7), (CX - 51, HEAD_TOP + 30), (CX - HEAD_HW, HEAD_CY),
            (CX - 52, HEAD_CY + 24), (CX - 42, CHIN - 24), (CX - 22, CHIN - 6), (CX, CHIN)]
    return smooth_points(symmetric(left, CX), 5)


def ear_points(side=-1, pointed=False):
    x = CX + side * (HEAD_HW - 2)
    if pointed:
        pts = [(x, EAR_Y - 12), (x + side * 28, EAR_Y - 30), (x + side * 12, EAR_Y + 4), (x, EAR_Y + 14)]
    else:
        pts = [(x, EAR_Y - 13), (x + side * 10, EAR_Y - 12), (x + side * 12, EAR_Y + 2), (x + side * 4, EAR_Y + 15)]
    return smooth_points(pts, 4)


BODY_STYLES = {"Skin": dict(ears="round"), "Elf Skin": dict(ears="pointed")}
UNDERWEAR = "#f3e6ee"


def body(kind, skin):
    """The bare doll in one skin tone, with simple underwear so that it is never undressed."""
    pointed = BODY_STYLES[kind]["ears"] == "pointed"
    line = outline_of(skin)
    lay = Layer()
    legs = [leg(), mirror(leg())]
    trunk = torso(204, CROTCH_Y + 4)
    arms = both(arm())
    feet = [foot_points(-1), foot_points(1)]
    hands = [hand_points(-1), hand_points(1)]
    shapes = [t.outline() for t in legs] + [trunk.outline(start_cap=("bulge", 4)), neck_points()] + feet
    outlined(lay, shapes, skin, SW, line)
    # a soft shade on the far side of each limb
    for t in legs:
        lay.poly(t.strip(0.35, 1.0), fill=shade(skin, 0.1))
    lay.line([(CX - 3, CROTCH_Y - 4), (CX, CROTCH_Y + 3), (CX + 3, CROTCH_Y - 4)], line, 1.6)
    lay.line([(CX - 10, 244), (CX - 2, 251)], shade(skin, 0.25), 1.5)
    lay.line([(CX + 10, 244), (CX + 2, 251)], shade(skin, 0.25), 1.5)
    for kx in (CX - 18, CX + 18):
        lay.line([(kx - 5, KNEE_Y), (kx + 5, KNEE_Y)], shade(skin, 0.2), 1.4)
    lay.poly([(CX - 11, 172), (CX + 11, 172), (CX + 11, 190), (CX, 196), (CX - 11, 190)], fill=shade(skin, 0.14))
    arm_layer = Layer()
    outlined(arm_layer, [t.outline(end_cap=("round",), start_cap=("round",)) for t in arms] + hands, skin, SW, line)
    for t in arms:
        arm_layer.poly(t.strip(0.4, 1.0, 0.05, 0.98), fill=shade(skin, 0.08))
    underwear(lay)
    # head last so the chin sits over the neck
    outlined(lay, [head_outline()] + [ear_points(-1, pointed), ear_points(1, pointed)], skin, SW, line)
    for side in (-1, 1):
        ex = CX + side * (HEAD_HW + 4)
        lay.line([(ex, EAR_Y - 6), (ex + side * 4, EAR_Y), (ex, EAR_Y + 6)], shade(skin, 0.3), 1.5)
    return [("a", 0, lay), ("arms", ARMS_ORDER, arm_layer)]


def neck_points():
    return [(CX - 11, 168), (CX + 11, 168), (CX + 12, 200), (CX + 20, 210), (CX - 20, 210), (CX - 12, 200)]


def foot_points(side):
    x = 2 * CX - 164 if side > 0 else 164
    o = 3 * side
    return smooth_points([(x - 7, 582), (x + 7, 582), (x + 9 + o, 600), (x + 7 + o, 615),
                          (x + o, 619), (x - 7 + o, 615), (x - 9 + o, 600)], 4)


def hand_points(side):
    hx, hy = HAND if side < 0 else RIGHT_HAND
    return smooth_points([(hx - 7, hy - 16), (hx + 7, hy - 16), (hx + 9, hy - 2), (hx + 5, hy + 11),
                          (hx - 3, hy + 13), (hx - 9, hy + 1)], 4)


def underwear(lay):
    col = UNDERWEAR
    line = outline_of(col)
    top = torso(226, 262, 0.8)
    shorts = torso(322, CROTCH_Y + 2, 0.8)
    legs = [leg(352, 384, 0.8), mirror(leg(352, 384, 0.8))]
    outlined(lay, [top.outline(("bulge", 3), ("bulge", -4))], col, 2.0, line)
    outlined(lay, [shorts.outline()] + [t.outline() for t in legs], col, 2.0, line)
    lay.line([(CX - 40, 225), (CX - 36, 212)], line, 2.0)
    lay.line([(CX + 40, 225), (CX + 36, 212)], line, 2.0)
