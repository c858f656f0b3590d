"""Costume previews for docs/images, composed by the svgcheck tool from the written prefabs.

Looks are named by (slot, style, colour key) so they survive renumbering of the wardrobe."""

import os
import subprocess

FULL = [(28, "Bedroom", "pink"), (29, "Soft Rug", "pink"), (24, "Butterfly Wings", "sky"), (0, "Skin", "fair"),
        (1, "Button Nose", "peach"), (2, "Twin Tails", "pink"), (4, "Sparkly Eyes", "blue"), (8, "Natural Brows", "brown"),
        (9, "Soft Smile", "rose"), (10, "Soft Blush", "pink"), (11, "Blouse", "mint"), (12, "Pleated Skirt", "navy"),
        (6, "Trench Coat", "camel"), (14, "Knee Socks", "white"), (15, "Mary Janes", "black"), (20, "Beret", "cream"),
        (23, "Crossbody Bag", "red"), (17, "Heart Pendant", "red"), (26, "Magic Wand", "pink")]

LOOKS = [
    [(0, "Skin", "warm"), (2, "Long Straight", "black"), (4, "Almond Eyes", "brown"), (9, "Full Lips", "red"),
     (13, "Qipao", "red"), (15, "High Heels", "black"), (18, "Drop Earrings", "red"), (26, "Folding Fan", "red")],
    [(0, "Elf Skin", "porcelain"), (2, "Wavy Hair", "blonde"), (4, "Starry Eyes", "violet"), (9, "Open Smile", "coral"),
     (13, "Ball Gown", "pink"), (20, "Crown", "gold"), (24, "Angel Wings", "white"), (31, "Sparkles", "gold")],
    [(0, "Skin", "tan"), (2, "Ponytail", "ginger"), (4, "Cat Eyes", "amber"), (9, "Grin", "nude"),
     (11, "Hoodie", "navy"), (12, "Jeans", "denim"), (15, "Sneakers", "white"), (20, "Cap", "red"), (30, "Puppy", "brown")],
    [(0, "Skin", "deep"), (2, "Space Buns", "brown"), (4, "Round Eyes", "brown"), (9, "Soft Smile", "rose"),
     (11, "Knit Sweater", "yellow"), (12, "Tutu Skirt", "pink"), (14, "Striped Socks", "pink"), (15, "Ballet Flats", "pink"),
     (22, "Flower Pin", "pink"), (25, "Bunny Tail", "white")],
    [(0, "Skin", "bronze"), (2, "Hime Cut", "black"), (4, "Doll Eyes", "brown"), (9, "Pout", "berry"),
     (13, "Maid Dress", "black"), (14, "Thigh-highs", "white"), (15, "Platform Shoes", "black"), (22, "Headband", "white"),
     (24, "Bat Wings", "black")],
    [(0, "Skin", "porcelain"), (2, "Pixie Cut", "silver"), (4, "Sleepy Eyes", "green"), (9, "Cat Mouth", "rose"),
     (11, "Turtleneck", "navy"), (12, "Wide Trousers", "cream"), (6, "Puffer Jacket", "red"), (15, "Rain Boots", "red"),
     (19, "Round Glasses", "black"), (20, "Beanie", "red")],
    [(0, "Skin", "fair"), (2, "Curly Locks", "ginger"), (4, "Heart Eyes", "red"), (9, "Laugh", "coral"),
     (13, "Sundress", "white"), (20, "Sun Hat", "pink"), (15, "Sandals", "brown"), (23, "Basket", "brown"),
     (28, "Beach", "sky")],
    [(0, "Skin", "warm"), (2, "Half-up", "brown"), (4, "Gentle Eyes", "green"), (9, "Tiny Smile", "coral"),
     (11, "Sailor Top", "white"), (12, "Mini Skirt", "red"), (6, "Cape", "black"), (20, "Witch Hat", "black"),
     (26, "Magic Staff", "brown"), (30, "Black Cat", "black")],
]


def costume(wardrobe, look):
    """Prefab names of a look, each worn item with its partner."""
    names = []
    for slot, style, colour in look:
        item = wardrobe.find_item(slot, style, colour)
        if item is None:
            continue
        names.append(item.resource)
        if item.match_item >= 0:
            names.append("item_%d" % item.match_item)
    return "+".join(names)


def render(root, wardrobe, tool):
    """Compose the preview images with svgcheck (build it first; see docs/content.md)."""
    out = os.path.join(root, "docs", "images")
    os.makedirs(out, exist_ok=True)
    content = os.path.join(root, "content")
    runs = [
        ("doll_full_costume.png", ["--size", "720x1280"], [costume(wardrobe, FULL)]),
        ("doll_styles.png", ["--size", "1440x1280", "--cols", "4"], [costume(wardrobe, look) for look in LOOKS]),
        ("doll_faces.png", ["--size", "1440x400", "--cols", "8", "--scale", "1.6", "--focus", "0", "200"],
         [costume(wardrobe, look) for look in LOOKS]),
    ]
    for name, options, costumes in runs:
        subprocess.run([tool, "compose", os.path.join(out, name), "--content", content] + options + costumes, check=True)
