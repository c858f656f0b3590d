#!/usr/bin/env python3
"""Writes all of the game's art and sounds: item drawings (prefabs of cropped SVG layers) and
icons, the UI kit, the pictures the game tables name, and the sound clips.

    python3 tools/gen_art.py              # from the repository root
    python3 tools/gen_art.py --previews   # also compose docs/images with build-art/svgcheck
    python3 tools/gen_art.py --check      # write nothing; exit 1 when the files on disk are stale

The same run writes the same bytes. Files under content/sprites, content/prefabs and
content/sounds that a run no longer makes are removed.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalogue  # noqa: E402  (the wardrobe, written by the tables generator)
from slots import PAIRS  # noqa: E402

from art import items, icons, ui_kit, pictures, sounds, tables, previews  # noqa: E402
from art.output import Output  # noqa: E402

ROOT = os.path.dirname(HERE)
PARTNERS = dict(PAIRS)
SOURCES = {b: a for a, b in PAIRS}


def style_name(item):
    return catalogue.STYLES[item.category][item.style]


def item_layers(item):
    return items.draw(item.category, style_name(item), item.style, item.colour, seed=item.index)


def write_items(out):
    by_index = {item.index: item for item in catalogue.ITEMS}
    drawn = {}
    for item in catalogue.ITEMS:
        drawn[item.index] = item_layers(item)
        layers, extra = drawn[item.index]
        out.layered_prefab(item.resource, layers, extra)
    for item in catalogue.ITEMS:
        # a paired item's icon shows both halves, so a front and a back read as one thing
        mates = [item.index]
        if item.category in PARTNERS:
            mates.append(PARTNERS[item.category] * 1000 + item.index % 1000)
        elif item.category in SOURCES:
            mates.append(SOURCES[item.category] * 1000 + item.index % 1000)
        parts = []
        for idx in mates:
            if idx in by_index:
                parts += [(order, lay) for _, order, lay in drawn[idx][0]]
        if item.category == items.EFFECT_SLOT:
            parts = [(0, items.effect_badge(style_name(item), item.style, item.colour))]
        out.sprite(item.icon, icons.icon(item.category, parts), icons.SIZE, icons.SIZE)


def main():
    check = "--check" in sys.argv[1:]
    out = Output(ROOT, check)
    write_items(out)
    ui_kit.write(out)
    refs = tables.references(os.path.join(ROOT, "content", "GameTable"))
    pictures.write(out, refs, catalogue)
    sounds.write(out, refs.sounds)
    tables.check(out, refs)
    removed = out.sweep([("content/sprites", {".svg", ".json"}), ("content/prefabs", {".json"}),
                         ("content/sounds", {".wav"})])
    if check:
        stale = out.differs + removed
        for rel in stale:
            print("stale: " + rel)
        print("%d files checked, %d stale" % (len(out.written), len(stale)))
        sys.exit(1 if stale else 0)
    print("wrote %d files, removed %d stale" % (len(out.written), len(removed)))
    if "--previews" in sys.argv[1:]:
        previews.render(ROOT, catalogue, os.path.join(ROOT, "build-art", "svgcheck"))


if __name__ == "__main__":
    main()
