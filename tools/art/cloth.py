"""Cloth: tubes drawn as one outlined piece with a side shade and an optional print.

Prints follow the tubes (bands across, strips along, motifs inside), so nothing needs the
clip paths nanosvg lacks."""

import math

from .svg import outlined, shade, light, outline_of, luminance, heart_path, star_points, smooth_points
from .doll import SW


def ink_on(colour, t=0.32):
    """A print colour that reads on the cloth: lighter on dark cloth, darker on light."""
    return light(colour, 0.6) if luminance(colour) < 150 else shade(colour, t)


def garment(lay, pieces, colour, print_=None, shade_side=True, sw=SW):
    """pieces: (tube, end cap, start cap) tuples. Returns the outline colour."""
    line = outline_of(colour)
    outlined(lay, [t.outline(e, s) for t, e, s in pieces], colour, sw, line)
    if shade_side:
        for t, _, _ in pieces:
            lay.poly(t.strip(0.5, 1.0), fill=shade(colour, 0.09))
    if print_:
        for t, _, _ in pieces:
            draw_print(lay, t, colour, print_)
    return line


def draw_print(lay, tube, colour, kind, motif_size=5.0):
    ink = ink_on(colour)
    length = tube.lengths()[-1]
    if kind == "stripes":
        n = max(2, int(length / 22))
        for i in range(n):
            t0 = (i + 0.3) / n
            lay.poly(tube.sub(t0, t0 + 0.45 / n).outline(), fill=ink, opacity=0.75)
    elif kind == "vstripes":
        for f in (-0.7, -0.25, 0.2, 0.65):
            lay.poly(tube.strip(f, f + 0.18, 0.02, 0.98), fill=ink, opacity=0.6)
    elif kind == "check":
        n = max(2, int(length / 26))
        for i in range(n):
            t0 = (i + 0.3) / n
            lay.poly(tube.sub(t0, t0 + 0.35 / n).outline(), fill=ink, opacity=0.35)
        for f in (-0.6, -0.1, 0.4):
            lay.poly(tube.strip(f, f + 0.22, 0.02, 0.98), fill=ink, opacity=0.35)
    elif kind in ("dots", "hearts", "stars"):
        rows = max(1, int(length / 20))
        for i in range(rows):
            t = (i + 0.5) / rows
            x, y, w, nx, ny = tube.at(t)
            cols = max(1, int(2 * w / 18))
            for j in range(cols):
                f = -0.75 + 1.5 * (j + 0.5 * (i % 2)) / max(1, cols)
                if f > 0.8:
                    continue
                px, py = x + nx * w * f, y + ny * w * f
                r = min(motif_size, w * 0.3)
                if r < 1.2:
                    continue
                if kind == "dots":
                    lay.circle(px, py, r * 0.7, fill=ink)
                elif kind == "hearts":
                    lay.path(heart_path(px, py, r * 0.8), fill=ink)
                else:
                    lay.poly(star_points(px, py, r, r * 0.45), fill=ink)


def buttons(lay, x, ys, colour, r=2.6):
    for y in ys:
        lay.circle(x, y, r, fill=light(colour, 0.5), stroke=outline_of(colour), sw=1.2)


def blob(lay, pts, colour, sw=SW):
    """One outlined shape in the garment style."""
    outlined(lay, [pts], colour, sw, outline_of(colour))


def blob_path(lay, path, colour, sw=SW):
    lay.path(path, fill=outline_of(colour), stroke=outline_of(colour), sw=sw * 2)
    lay.path(path, fill=colour)


def box(lay, x, y, w, h, r, colour):
    lay.rect(x, y, w, h, r, fill=colour, stroke=outline_of(colour), sw=SW)


def bow(lay, x, y, colour, s=1.0, tails=False):
    line = outline_of(colour)
    if tails:
        for side in (-1, 1):
            lay.poly([(x, y), (x + side * 6 * s, y + 18 * s), (x + side * 12 * s, y + 14 * s)], fill=shade(colour, 0.1),
                     stroke=line, sw=1.4)
    for side in (-1, 1):
        lay.poly(smooth_points([(x, y), (x + side * 10 * s, y - 10 * s), (x + side * 16 * s, y - 4 * s),
                                (x + side * 15 * s, y + 7 * s), (x + side * 8 * s, y + 6 * s)], 4),
                 fill=colour, stroke=line, sw=1.5)
    lay.ellipse(x, y, 4 * s, 4.5 * s, fill=shade(colour, 0.12), stroke=line, sw=1.4)


# ---- hats ----------------------------------------------------------------------------------

HAT_STYLES = {"Cap": "cap", "Beret": "beret", "Witch Hat": "witch", "Top Hat": "tophat", "Sun Hat": "sunhat",
              "Bucket Hat": "bucket", "Crown": "crown", "Beanie": "beanie", "Cat Beanie": "catbeanie",
              "Sailor Hat": "sailor", "Cowboy Hat": "cowboy", "Flower Crown": "flowercrown", "Bonnet": "bonnet",
              "Party Hat": "party", "Bunny Ears": "bunnyears", "Cat Ears": "catears", "Maid Headband": "maidband"}




def flower(lay, x, y, r, colour, centre="#fff0a0"):
    line = outline_of(colour)
    for i in range(5):
        a = 2 * math.pi * i / 5 - math.pi / 2
        lay.circle(x + r * 0.7 * math.cos(a), y + r * 0.7 * math.sin(a), r * 0.55, fill=colour, stroke=line, sw=1.2)
    lay.circle(x, y, r * 0.4, fill=centre, stroke=outline_of(centre), sw=1)
