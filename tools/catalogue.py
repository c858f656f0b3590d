"""The wardrobe: every wearable item, the colour tabs, the category settings and the town stores.

Items are declared per costume slot in a Sheet: the slot's drawing styles and one entry per item
(style, colour, how it is obtained). Everything else about an item (id, name, sprite names,
points, colour tab, partner item) follows from the entry by fixed rules, so the tables stay
regular. Partner slots (hair back, lashes, coat back, hat back) are not declared: each item of a
source slot gets one partner item in the partner slot, drawn in the same style and colour.

Import with tools/ on the module path (scripts in tools/ have it).
"""

from dataclasses import dataclass
from typing import Optional

from slots import PAIRS, SLOTS


# ---- colours --------------------------------------------------------------------------------

@dataclass(frozen=True)
class Colour:
    key: str   # sprite names use it: subtab_<key>_off / subtab_<key>_on
    hex: str   # "#rrggbb", the swatch and the item's base colour
    name: str  # the word used in item names


COLOURS = {c.key: c for c in [
    Colour("fair", "#f6d3b8", "Fair"),
    Colour("porcelain", "#fbe6da", "Porcelain"),
    Colour("warm", "#e9b48c", "Warm"),
    Colour("tan", "#c98f62", "Tan"),
    Colour("bronze", "#9c6642", "Bronze"),
    Colour("deep", "#6a4029", "Deep"),
    Colour("brown", "#7a4e33", "Brown"),
    Colour("black", "#2e2a30", "Black"),
    Colour("blonde", "#ecc873", "Blonde"),
    Colour("ginger", "#c9622f", "Ginger"),
    Colour("pink", "#f4a3c4", "Pink"),
    Colour("blue", "#5f9ee6", "Blue"),
    Colour("silver", "#d3d6de", "Silver"),
    Colour("green", "#4e9e5e", "Green"),
    Colour("violet", "#8c62cc", "Violet"),
    Colour("amber", "#d99a2b", "Amber"),
    Colour("red", "#d8414f", "Red"),
    Colour("cream", "#f3e8d2", "Cream"),
    Colour("navy", "#2f3f6d", "Navy"),
    Colour("camel", "#c09060", "Camel"),
    Colour("rose", "#e0697f", "Rose"),
    Colour("coral", "#f07f6a", "Coral"),
    Colour("berry", "#a8325a", "Berry"),
    Colour("nude", "#d79a86", "Nude"),
    Colour("plum", "#7c3a6a", "Plum"),
    Colour("peach", "#f7b99a", "Peach"),
    Colour("gold", "#e6bb45", "Gold"),
    Colour("lavender", "#bca7e8", "Lavender"),
    Colour("white", "#f7f5f2", "White"),
    Colour("sky", "#9dd0f2", "Sky Blue"),
    Colour("yellow", "#f6d86b", "Yellow"),
    Colour("mint", "#a3dcc4", "Mint"),
    Colour("denim", "#4d6fa3", "Denim"),
    Colour("grey", "#9b9ca6", "Grey"),
]}

# The colour tabs of every slot that has them, in tab order; a partner slot uses its source's.
PALETTES = {
    0: ["fair", "porcelain", "warm", "tan", "bronze", "deep"],
    2: ["brown", "black", "blonde", "ginger", "pink", "blue", "silver"],
    4: ["brown", "blue", "green", "violet", "amber", "red"],
    6: ["cream", "red", "navy", "black", "camel", "pink"],
    9: ["rose", "coral", "red", "berry", "nude", "plum"],
    11: ["white", "pink", "sky", "navy", "black", "yellow", "mint"],
    12: ["navy", "denim", "black", "pink", "cream", "red"],
    13: ["pink", "white", "sky", "red", "lavender", "mint", "black"],
    14: ["white", "black", "pink", "navy", "grey"],
    15: ["black", "brown", "white", "red", "pink"],
    20: ["cream", "black", "pink", "red", "navy", "brown", "gold"],
}
for _source, _partner in PAIRS:
    if SLOTS[_partner].colours:
        PALETTES[_partner] = PALETTES[_source]


@dataclass(frozen=True)
class SubCategory:
    index: int     # slot x 100 + tab number from 1; 0 is "no colour tab"
    category: int
    colour: str    # a COLOURS key


SUBCATEGORIES = [SubCategory(slot * 100 + k + 1, slot, key)
                 for slot in sorted(PALETTES) for k, key in enumerate(PALETTES[slot])]
NO_SUBCATEGORY = 0


def subcategory_of(category: int, colour: str) -> int:
    """The colour tab an item of this category and colour is listed under."""
    if category not in PALETTES:
        return NO_SUBCATEGORY
    return category * 100 + PALETTES[category].index(colour) + 1


# ---- how items are obtained -----------------------------------------------------------------

@dataclass(frozen=True)
class Offer:
    buy_type: int   # 0 free, 1 jewels, 2 job/daily reward, 3 contest prize, 4 advert, 100+ pack
    price: int = 0  # jewels, buy type 1 only
    store: int = 0  # the town store that sells it, 0 for none


FREE = Offer(0)
JOB = Offer(2)     # tagged "Alb": granted by jobs and daily gifts
PRIZE = Offer(3)   # tagged "1st": granted to contest winners
AD = Offer(4)


def jewels(price: int, store: int = 0) -> Offer:
    return Offer(1, price, store)


# Shop packs: owning the shop offer whose gettype is the number owns every item of that buy type.
STARTER_PACK, MAGICAL_PACK, GOTHIC_PACK, SUMMER_PACK, WINTER_PACK = 100, 101, 102, 103, 104


def pack(number: int) -> Offer:
    return Offer(number)


def points(offer: Offer) -> int:
    """What owning the item adds to the player's point total."""
    if offer.buy_type == 1:
        return 10 + offer.price // 10
    return {0: 5, 2: 40, 3: 100, 4: 20}.get(offer.buy_type, 60)


# ---- town stores ----------------------------------------------------------------------------

@dataclass(frozen=True)
class Store:
    index: int
    name_ko: str
    name_en: str
    categories: list  # the store's tabs, in order


BOUTIQUE, ACCESSORIES, ATELIER = 1, 2, 3

STORES = [
    Store(BOUTIQUE, "뤼미에르 부티크", "Lumière Boutique", [11, 12, 13, 6, 15]),
    Store(ACCESSORIES, "트윙클 액세서리", "Twinkle Accessories", [17, 18, 22, 19, 23, 16]),
    Store(ATELIER, "드림 아틀리에", "Dream Atelier", [20, 24, 25, 26, 30, 31]),
]


# ---- categories -----------------------------------------------------------------------------

@dataclass(frozen=True)
class CategorySetting:
    sort: int         # tab order, ascending
    random_show: int  # -1 a random costume keeps the slot, 0 always fills it, 1-99 fill chance
    anchor: tuple     # where the change effect plays, on the 360 x 640 doll canvas (y down)


# Tabs run hair and face first, then clothes, accessories, extras and the backgrounds last.
CATEGORY_SETTINGS = {
    0: CategorySetting(80, -1, (180, 300)),
    1: CategorySetting(60, -1, (180, 140)),
    2: CategorySetting(10, 0, (180, 78)),
    3: CategorySetting(900, 0, (180, 150)),
    4: CategorySetting(20, -1, (180, 130)),
    5: CategorySetting(910, 0, (180, 124)),
    6: CategorySetting(120, 30, (180, 262)),
    7: CategorySetting(920, 0, (180, 280)),
    8: CategorySetting(30, -1, (180, 108)),
    9: CategorySetting(40, -1, (180, 163)),
    10: CategorySetting(50, 40, (180, 150)),
    11: CategorySetting(90, 0, (180, 250)),
    12: CategorySetting(100, 0, (180, 352)),
    13: CategorySetting(110, 25, (180, 320)),
    14: CategorySetting(130, 40, (180, 480)),
    15: CategorySetting(140, 0, (180, 604)),
    16: CategorySetting(200, 15, (114, 380)),
    17: CategorySetting(190, 35, (180, 214)),
    18: CategorySetting(180, 35, (123, 142)),
    19: CategorySetting(170, 15, (180, 130)),
    20: CategorySetting(150, 30, (180, 46)),
    21: CategorySetting(930, 0, (180, 62)),
    22: CategorySetting(160, 30, (218, 70)),
    23: CategorySetting(210, 25, (246, 360)),
    24: CategorySetting(230, 10, (180, 232)),
    25: CategorySetting(240, 10, (226, 382)),
    26: CategorySetting(220, 20, (246, 380)),
    27: CategorySetting(70, 15, (202, 150)),
    28: CategorySetting(280, 0, (180, 320)),
    29: CategorySetting(290, 50, (180, 600)),
    30: CategorySetting(250, 15, (282, 580)),
    31: CategorySetting(260, 10, (180, 320)),
    32: CategorySetting(270, 10, (180, 320)),
}

# The dress-up room's character node: the doll canvas centre sits here on the 720 x 1280 screen
# (origin at the screen centre, y up), unscaled.
DOLL_NODE = (0, 240)


def effect_position(slot: int) -> tuple:
    """The change effect's screen position for a slot."""
    x, y = CATEGORY_SETTINGS[slot].anchor
    return DOLL_NODE[0] + round(x - 180), DOLL_NODE[1] + round(320 - y)


# ---- the item sheets ------------------------------------------------------------------------

@dataclass(frozen=True)
class Sheet:
    slot: int
    styles: list   # drawing styles of the slot; an item's style is its position here
    entries: list  # (style, colour key, offer[, update]); never reorder or remove entries
    named: str = "{colour} {style}"
    default: bool = False  # the first entry is worn when the slot names nothing


SHEETS = [
    Sheet(0, ["Skin", "Elf Skin"], default=True, entries=[
        ("Skin", "fair", FREE), ("Skin", "porcelain", FREE), ("Skin", "warm", FREE),
        ("Skin", "tan", FREE), ("Skin", "bronze", FREE), ("Skin", "deep", FREE),
        ("Elf Skin", "fair", jewels(300)), ("Elf Skin", "porcelain", AD),
        ("Elf Skin", "warm", jewels(300)), ("Elf Skin", "tan", AD),
        ("Elf Skin", "bronze", jewels(300)), ("Elf Skin", "deep", PRIZE),
    ]),
    Sheet(1, ["Dot Nose", "Soft Nose", "Button Nose", "Freckles", "Beauty Mark", "Shiny Nose",
              "Pointed Nose", "Dimples", "Freckled Soft Nose", "Cheek Mole", "Button Nose Dimples",
              "Glossy Nose"], named="{style}", default=True, entries=[
        ("Button Nose", "peach", FREE), ("Dot Nose", "peach", FREE), ("Soft Nose", "peach", FREE),
        ("Freckles", "brown", FREE), ("Beauty Mark", "black", jewels(80)), ("Shiny Nose", "peach", AD),
        ("Pointed Nose", "peach", jewels(120)), ("Dimples", "peach", AD),
        ("Freckled Soft Nose", "brown", jewels(150)), ("Cheek Mole", "black", JOB),
        ("Button Nose Dimples", "peach", jewels(250)), ("Glossy Nose", "peach", PRIZE),
    ]),
    Sheet(2, ["Short Bob", "Long Straight", "Twin Tails", "Ponytail", "Curly Locks", "Pixie Cut",
              "Space Buns", "Very Long Hair", "Wavy Hair", "Hime Cut", "Braid", "Fluffy Curls",
              "Half-up", "Spiky Cut"], default=True, entries=[
        ("Short Bob", "brown", FREE), ("Short Bob", "black", FREE), ("Short Bob", "blonde", FREE),
        ("Long Straight", "black", FREE), ("Long Straight", "silver", jewels(400)),
        ("Long Straight", "blue", AD), ("Twin Tails", "pink", jewels(300)),
        ("Twin Tails", "blonde", AD), ("Twin Tails", "blue", jewels(350)),
        ("Ponytail", "ginger", jewels(200)), ("Ponytail", "brown", FREE),
        ("Wavy Hair", "blonde", jewels(500)), ("Wavy Hair", "pink", AD),
        ("Pixie Cut", "silver", jewels(250)), ("Pixie Cut", "black", JOB),
        ("Hime Cut", "black", jewels(600)), ("Space Buns", "brown", jewels(150)),
        ("Space Buns", "ginger", AD), ("Braid", "blonde", PRIZE),
        ("Fluffy Curls", "pink", jewels(1200)), ("Curly Locks", "ginger", jewels(350)),
        ("Very Long Hair", "silver", jewels(700)), ("Half-up", "brown", FREE),
        ("Spiky Cut", "blue", AD), ("Fluffy Curls", "blonde", pack(MAGICAL_PACK)),
        ("Hime Cut", "silver", pack(GOTHIC_PACK)),
    ]),
    Sheet(4, ["Round Eyes", "Almond Eyes", "Sparkly Eyes", "Sleepy Eyes", "Cat Eyes", "Gentle Eyes",
              "Heart Eyes", "Wink", "Happy Eyes", "Starry Eyes", "Lined Eyes", "Doll Eyes"],
          default=True, entries=[
        ("Round Eyes", "brown", FREE), ("Round Eyes", "blue", FREE), ("Round Eyes", "green", FREE),
        ("Almond Eyes", "brown", FREE), ("Almond Eyes", "violet", jewels(200)),
        ("Sparkly Eyes", "blue", jewels(300)), ("Sparkly Eyes", "amber", AD),
        ("Sleepy Eyes", "green", jewels(120)), ("Sleepy Eyes", "brown", AD),
        ("Cat Eyes", "amber", jewels(350)), ("Cat Eyes", "red", jewels(500)),
        ("Starry Eyes", "violet", jewels(800)), ("Starry Eyes", "blue", PRIZE),
        ("Heart Eyes", "red", AD), ("Doll Eyes", "brown", JOB), ("Gentle Eyes", "green", FREE),
        ("Wink", "blue", jewels(150)), ("Happy Eyes", "brown", FREE), ("Lined Eyes", "violet", jewels(250)),
    ]),
    Sheet(6, ["Trench Coat", "Cardigan", "Denim Jacket", "Cape", "Blazer", "Puffer Jacket", "Haori",
              "Hooded Jacket", "Lab Coat", "Fur Coat", "Bolero", "Raincoat", "Varsity Jacket",
              "Duster Coat"], entries=[
        ("Cardigan", "cream", FREE), ("Hooded Jacket", "pink", FREE),
        ("Trench Coat", "camel", jewels(450)), ("Trench Coat", "black", jewels(450)),
        ("Bolero", "red", jewels(250)), ("Bolero", "navy", AD), ("Cape", "red", jewels(700)),
        ("Cape", "black", PRIZE), ("Hooded Jacket", "navy", jewels(150)), ("Blazer", "navy", jewels(350)),
        ("Blazer", "black", jewels(500, BOUTIQUE)), ("Haori", "pink", jewels(900)),
        ("Puffer Jacket", "red", AD), ("Cardigan", "camel", jewels(300, BOUTIQUE)),
        ("Varsity Jacket", "red", jewels(400)), ("Denim Jacket", "navy", jewels(350)),
        ("Raincoat", "cream", JOB), ("Fur Coat", "camel", jewels(1500)),
        ("Puffer Jacket", "cream", pack(WINTER_PACK)),
    ]),
    Sheet(8, ["Natural Brows", "Straight Brows", "Arched Brows", "Worried Brows", "Angry Brows",
              "Dot Brows", "Bold Brows", "Thin Brows", "Short Brows", "Raised Brows", "Gentle Brows",
              "Round Dot Brows"], named="{style}", default=True, entries=[
        ("Natural Brows", "brown", FREE), ("Arched Brows", "brown", FREE),
        ("Straight Brows", "brown", FREE), ("Bold Brows", "brown", jewels(60)),
        ("Thin Brows", "brown", FREE), ("Worried Brows", "brown", AD),
        ("Angry Brows", "black", jewels(80)), ("Dot Brows", "black", jewels(150)),
        ("Gentle Brows", "blonde", jewels(200)), ("Raised Brows", "brown", AD),
        ("Short Brows", "brown", JOB), ("Round Dot Brows", "brown", jewels(100)),
    ]),
    Sheet(9, ["Soft Smile", "Open Smile", "Pout", "O Mouth", "Cat Mouth", "Grin", "Cheeky Tongue",
              "Heart Lips", "Smirk", "Full Lips", "Tiny Smile", "Laugh"], default=True, entries=[
        ("Soft Smile", "rose", FREE), ("Tiny Smile", "coral", FREE), ("Soft Smile", "nude", FREE),
        ("Pout", "red", jewels(150)), ("Pout", "berry", AD), ("Open Smile", "coral", jewels(100)),
        ("Cat Mouth", "rose", jewels(200)), ("Full Lips", "red", jewels(300)),
        ("Full Lips", "plum", jewels(300)), ("Grin", "nude", AD), ("Tiny Smile", "berry", jewels(80)),
        ("Open Smile", "plum", JOB), ("Cat Mouth", "coral", PRIZE), ("Soft Smile", "red", FREE),
        ("Heart Lips", "rose", jewels(250)), ("Laugh", "coral", FREE), ("Smirk", "berry", jewels(120)),
    ]),
    Sheet(10, ["Round Blush", "Oval Blush", "Heart Blush", "Line Blush", "Star Blush", "Band Blush",
               "Soft Blush", "Dot Blush", "Shadow Blush", "Swirl Blush", "Big Blush",
               "Sun-kissed Blush"], entries=[
        ("Soft Blush", "pink", FREE), ("Soft Blush", "peach", FREE), ("Round Blush", "pink", FREE),
        ("Round Blush", "coral", jewels(60)), ("Sun-kissed Blush", "peach", jewels(120)),
        ("Heart Blush", "pink", AD), ("Heart Blush", "rose", jewels(180)),
        ("Line Blush", "pink", jewels(90)), ("Star Blush", "gold", jewels(350)),
        ("Swirl Blush", "lavender", AD), ("Big Blush", "rose", JOB), ("Oval Blush", "coral", jewels(70)),
    ]),
    Sheet(11, ["T-shirt", "Blouse", "Knit Sweater", "Hoodie", "Sailor Top", "Tank Top", "Crop Top",
               "Turtleneck", "Off-shoulder Top", "Puff-sleeve Top", "Shirt", "Polka Dot Top",
               "Heart Top", "Camisole"], default=True, entries=[
        ("T-shirt", "white", FREE), ("T-shirt", "pink", FREE), ("T-shirt", "sky", FREE),
        ("Tank Top", "black", FREE), ("Shirt", "white", FREE), ("Blouse", "mint", jewels(200)),
        ("Blouse", "yellow", AD), ("Sailor Top", "navy", jewels(400)),
        ("Sailor Top", "white", jewels(400)), ("Knit Sweater", "yellow", jewels(300)),
        ("Knit Sweater", "pink", jewels(350, BOUTIQUE)), ("Crop Top", "black", jewels(250)),
        ("Crop Top", "mint", AD), ("Turtleneck", "navy", jewels(280)),
        ("Turtleneck", "black", jewels(320, BOUTIQUE)), ("Off-shoulder Top", "sky", jewels(450)),
        ("Off-shoulder Top", "pink", PRIZE), ("Tank Top", "yellow", JOB),
        ("Puff-sleeve Top", "white", pack(STARTER_PACK)), ("Puff-sleeve Top", "pink", jewels(550)),
        ("Hoodie", "navy", jewels(220)), ("Polka Dot Top", "pink", jewels(180)),
        ("Heart Top", "white", AD), ("Camisole", "mint", jewels(160)),
    ]),
    Sheet(12, ["Mini Skirt", "Pleated Skirt", "A-line Skirt", "Long Skirt", "Tutu Skirt", "Shorts",
               "Jeans", "Wide Trousers", "Balloon Skirt", "Mermaid Skirt", "Cargo Pants", "Bloomers",
               "Tiered Skirt", "Polka Dot Skirt"], default=True, entries=[
        ("Pleated Skirt", "navy", FREE), ("Jeans", "denim", FREE), ("Shorts", "denim", FREE),
        ("A-line Skirt", "pink", FREE), ("Pleated Skirt", "red", jewels(250)),
        ("Jeans", "black", jewels(200)), ("Shorts", "cream", AD), ("A-line Skirt", "cream", jewels(180)),
        ("Tutu Skirt", "pink", jewels(500)), ("Tutu Skirt", "black", AD),
        ("Cargo Pants", "black", jewels(300, BOUTIQUE)), ("Long Skirt", "navy", jewels(280)),
        ("Wide Trousers", "cream", jewels(380, BOUTIQUE)), ("Wide Trousers", "black", jewels(380)),
        ("Tiered Skirt", "pink", pack(STARTER_PACK)), ("Tiered Skirt", "red", jewels(420)),
        ("Mini Skirt", "denim", JOB), ("Mini Skirt", "red", PRIZE), ("Balloon Skirt", "pink", jewels(320)),
        ("Mermaid Skirt", "black", jewels(450)), ("Bloomers", "cream", jewels(150)),
        ("Polka Dot Skirt", "red", AD),
    ]),
    Sheet(13, ["Sundress", "Ball Gown", "Sailor Dress", "Maid Dress", "Qipao", "Princess Dress",
               "Slip Dress", "Tiered Dress", "Off-shoulder Dress", "Pinafore", "Mermaid Gown",
               "Winter Dress", "Party Dress"], entries=[
        ("Sundress", "white", FREE), ("Pinafore", "sky", FREE), ("Tiered Dress", "lavender", FREE),
        ("Sundress", "mint", jewels(300)), ("Ball Gown", "pink", jewels(1500)),
        ("Ball Gown", "sky", jewels(1500)), ("Maid Dress", "black", jewels(800)),
        ("Princess Dress", "pink", jewels(900)), ("Qipao", "red", jewels(700)), ("Slip Dress", "red", AD),
        ("Mermaid Gown", "mint", jewels(2000)), ("Party Dress", "white", jewels(600, BOUTIQUE)),
        ("Party Dress", "lavender", pack(MAGICAL_PACK)), ("Princess Dress", "black", pack(GOTHIC_PACK)),
        ("Maid Dress", "pink", AD), ("Ball Gown", "white", PRIZE), ("Tiered Dress", "pink", JOB),
        ("Sailor Dress", "white", jewels(650)), ("Off-shoulder Dress", "black", jewels(750)),
        ("Winter Dress", "red", pack(WINTER_PACK)), ("Sundress", "sky", pack(SUMMER_PACK)),
    ]),
    Sheet(14, ["Tights", "Knee Socks", "Ankle Socks", "Thigh-highs", "Striped Socks",
               "Polka Dot Tights", "Leg Warmers", "Bow Stockings", "Fishnet Tights", "Lace Stockings",
               "Heart Socks", "Ruffle Socks"], entries=[
        ("Knee Socks", "white", FREE), ("Tights", "black", FREE), ("Ankle Socks", "pink", FREE),
        ("Knee Socks", "navy", jewels(80)), ("Thigh-highs", "white", jewels(150)),
        ("Thigh-highs", "black", AD), ("Striped Socks", "pink", jewels(200)),
        ("Striped Socks", "navy", jewels(200)), ("Fishnet Tights", "black", jewels(350)),
        ("Lace Stockings", "white", jewels(400)), ("Lace Stockings", "black", pack(GOTHIC_PACK)),
        ("Leg Warmers", "grey", jewels(180)), ("Leg Warmers", "white", pack(WINTER_PACK)),
        ("Tights", "grey", JOB), ("Bow Stockings", "pink", jewels(260)), ("Heart Socks", "white", AD),
        ("Ruffle Socks", "white", FREE), ("Polka Dot Tights", "navy", jewels(220)),
    ]),
    Sheet(15, ["Sneakers", "Mary Janes", "Ankle Boots", "Knee Boots", "High Heels", "Sandals",
               "Ballet Flats", "Loafers", "Rain Boots", "Platform Shoes", "Bunny Slippers",
               "Roller Skates", "Cowboy Boots"], entries=[
        ("Sneakers", "white", FREE), ("Loafers", "brown", FREE), ("Ballet Flats", "pink", FREE),
        ("Mary Janes", "black", jewels(200)), ("Mary Janes", "pink", pack(STARTER_PACK)),
        ("Ankle Boots", "brown", jewels(350)), ("High Heels", "red", jewels(500)),
        ("High Heels", "black", jewels(550, BOUTIQUE)), ("Sandals", "brown", pack(SUMMER_PACK)),
        ("Sandals", "white", AD), ("Platform Shoes", "black", pack(GOTHIC_PACK)),
        ("Platform Shoes", "pink", jewels(600)), ("Rain Boots", "red", AD),
        ("Knee Boots", "white", pack(MAGICAL_PACK)), ("Knee Boots", "brown", pack(WINTER_PACK)),
        ("Sneakers", "red", JOB), ("Ballet Flats", "white", jewels(250, BOUTIQUE)),
        ("Bunny Slippers", "pink", jewels(300)), ("Roller Skates", "white", jewels(800)),
        ("Cowboy Boots", "brown", PRIZE),
    ]),
    Sheet(16, ["Short Gloves", "Opera Gloves", "Mittens", "Lace Gloves", "Bangles", "Fur Gloves",
               "Dotted Long Gloves", "Bow Gloves", "Striped Arm Warmers", "Paw Gloves", "Frill Cuffs",
               "Heart Gloves"], entries=[
        ("Lace Gloves", "white", FREE), ("Mittens", "red", pack(WINTER_PACK)),
        ("Short Gloves", "black", jewels(120)), ("Opera Gloves", "white", jewels(400)),
        ("Opera Gloves", "black", jewels(400)), ("Fur Gloves", "brown", jewels(300, ACCESSORIES)),
        ("Frill Cuffs", "pink", AD), ("Paw Gloves", "cream", jewels(350)), ("Bangles", "gold", FREE),
        ("Lace Gloves", "black", jewels(220, ACCESSORIES)), ("Mittens", "pink", AD),
        ("Paw Gloves", "brown", JOB), ("Bow Gloves", "pink", jewels(180)),
        ("Striped Arm Warmers", "grey", jewels(160)), ("Dotted Long Gloves", "navy", jewels(240)),
        ("Heart Gloves", "red", PRIZE),
    ]),
    Sheet(17, ["Heart Pendant", "Star Pendant", "Pearl Necklace", "Choker", "Ribbon Choker", "Locket",
               "Crystal Pendant", "Moon Pendant", "Bell Collar", "Flower Necklace", "Layered Chains",
               "Clover Pendant"], named="{style}", entries=[
        ("Pearl Necklace", "white", FREE), ("Choker", "black", FREE), ("Locket", "gold", jewels(250)),
        ("Star Pendant", "gold", jewels(300, ACCESSORIES)), ("Ribbon Choker", "pink", AD),
        ("Layered Chains", "silver", jewels(180)), ("Heart Pendant", "red", jewels(200)),
        ("Clover Pendant", "green", FREE), ("Bell Collar", "gold", jewels(100)),
        ("Crystal Pendant", "sky", jewels(800, ACCESSORIES)), ("Flower Necklace", "pink", pack(SUMMER_PACK)),
        ("Moon Pendant", "silver", PRIZE),
    ]),
    Sheet(18, ["Studs", "Hoops", "Drop Earrings", "Star Earrings", "Heart Earrings", "Pearl Drops",
               "Tassel Earrings", "Cherry Earrings", "Moon Earrings", "Feather Earrings", "Triple Studs",
               "Ribbon Earrings"], entries=[
        ("Studs", "silver", FREE), ("Studs", "gold", FREE), ("Hoops", "gold", jewels(150)),
        ("Hoops", "silver", jewels(150)), ("Drop Earrings", "red", jewels(300)),
        ("Star Earrings", "gold", jewels(350, ACCESSORIES)), ("Heart Earrings", "pink", AD),
        ("Pearl Drops", "white", jewels(400)), ("Moon Earrings", "silver", jewels(380, ACCESSORIES)),
        ("Star Earrings", "silver", AD), ("Drop Earrings", "sky", JOB), ("Heart Earrings", "red", jewels(200)),
        ("Pearl Drops", "pink", PRIZE), ("Tassel Earrings", "red", jewels(260)),
        ("Cherry Earrings", "red", jewels(180)), ("Feather Earrings", "white", jewels(220)),
        ("Triple Studs", "silver", FREE), ("Ribbon Earrings", "pink", jewels(160)),
    ]),
    Sheet(19, ["Round Glasses", "Square Glasses", "Cat-eye Glasses", "Heart Sunglasses", "Star Glasses",
               "Sunglasses", "Aviators", "Half-rim Glasses", "Monocle", "Goggles", "Oval Glasses",
               "Big Round Glasses"], entries=[
        ("Round Glasses", "black", FREE), ("Round Glasses", "gold", jewels(120)),
        ("Cat-eye Glasses", "red", jewels(250)), ("Sunglasses", "black", jewels(200)),
        ("Heart Sunglasses", "pink", pack(SUMMER_PACK)), ("Star Glasses", "yellow", AD),
        ("Monocle", "gold", jewels(500)), ("Goggles", "sky", jewels(300, ACCESSORIES)),
        ("Half-rim Glasses", "silver", FREE), ("Cat-eye Glasses", "black", jewels(280, ACCESSORIES)),
        ("Heart Sunglasses", "red", AD), ("Goggles", "brown", JOB), ("Square Glasses", "navy", jewels(150)),
        ("Aviators", "gold", jewels(450)), ("Oval Glasses", "brown", FREE),
        ("Big Round Glasses", "pink", PRIZE),
    ]),
    Sheet(20, ["Cap", "Beret", "Witch Hat", "Top Hat", "Sun Hat", "Bucket Hat", "Crown", "Beanie",
               "Cat Beanie", "Sailor Hat", "Cowboy Hat", "Flower Crown", "Bonnet", "Party Hat"], entries=[
        ("Beret", "cream", FREE), ("Cap", "navy", FREE), ("Cat Beanie", "black", FREE),
        ("Beret", "red", jewels(200)), ("Witch Hat", "black", jewels(600)),
        ("Sun Hat", "cream", pack(SUMMER_PACK)), ("Sun Hat", "pink", jewels(300)),
        ("Top Hat", "black", jewels(700, ATELIER)), ("Beanie", "red", pack(WINTER_PACK)),
        ("Beanie", "cream", AD), ("Crown", "gold", jewels(2000)), ("Party Hat", "pink", AD),
        ("Cat Beanie", "brown", jewels(250)), ("Sailor Hat", "cream", jewels(150)),
        ("Flower Crown", "pink", jewels(450, ATELIER)), ("Bonnet", "black", pack(GOTHIC_PACK)),
        ("Witch Hat", "navy", PRIZE), ("Cap", "red", JOB), ("Bucket Hat", "brown", jewels(180)),
        ("Cowboy Hat", "brown", jewels(350)),
    ]),
    Sheet(22, ["Ribbon", "Flower Pin", "Tiara", "Headband", "Hair Pins", "Twin Bows", "Cat Ears",
               "Bunny Ears", "Star Clips", "Halo", "Little Horns", "Cherry Clips", "Butterfly Clip",
               "Sprout"], entries=[
        ("Ribbon", "red", FREE), ("Hair Pins", "gold", FREE), ("Headband", "black", FREE),
        ("Ribbon", "pink", pack(STARTER_PACK)), ("Flower Pin", "pink", jewels(120)),
        ("Star Clips", "gold", jewels(200, ACCESSORIES)), ("Twin Bows", "mint", jewels(80)),
        ("Butterfly Clip", "sky", AD), ("Tiara", "gold", pack(MAGICAL_PACK)),
        ("Tiara", "silver", jewels(1800)), ("Halo", "gold", jewels(260, ACCESSORIES)),
        ("Cherry Clips", "red", AD), ("Twin Bows", "pink", JOB), ("Flower Pin", "white", PRIZE),
        ("Cat Ears", "black", jewels(250)), ("Bunny Ears", "white", jewels(250)),
        ("Little Horns", "red", jewels(300)), ("Sprout", "green", FREE), ("Headband", "white", jewels(90)),
    ]),
    Sheet(23, ["Crossbody Bag", "Tote Bag", "Clutch", "Heart Bag", "Handbag", "Bunny Bag", "Star Purse",
               "Basket", "Bucket Bag", "Satchel", "Pochette", "Bear Bag", "Box Bag"], entries=[
        ("Tote Bag", "cream", FREE), ("Crossbody Bag", "red", FREE), ("Handbag", "black", jewels(400)),
        ("Clutch", "gold", jewels(600, ACCESSORIES)), ("Bunny Bag", "pink", pack(STARTER_PACK)),
        ("Basket", "brown", jewels(150)), ("Satchel", "camel", jewels(350, ACCESSORIES)),
        ("Star Purse", "yellow", AD), ("Heart Bag", "red", pack(GOTHIC_PACK)),
        ("Heart Bag", "pink", jewels(300)), ("Crossbody Bag", "navy", AD), ("Basket", "cream", JOB),
        ("Handbag", "pink", jewels(400)), ("Bucket Bag", "camel", jewels(280)),
        ("Pochette", "lavender", jewels(200)), ("Bear Bag", "brown", PRIZE), ("Box Bag", "white", jewels(320)),
    ]),
    Sheet(24, ["Angel Wings", "Fairy Wings", "Bat Wings", "Butterfly Wings", "Dragon Wings",
               "Crystal Wings", "Star Wings"], entries=[
        ("Fairy Wings", "mint", FREE), ("Angel Wings", "white", jewels(1000)),
        ("Bat Wings", "black", jewels(800)), ("Butterfly Wings", "sky", AD),
        ("Butterfly Wings", "pink", jewels(600)), ("Dragon Wings", "red", jewels(1500, ATELIER)),
        ("Crystal Wings", "sky", jewels(1800, ATELIER)), ("Star Wings", "yellow", pack(MAGICAL_PACK)),
        ("Fairy Wings", "pink", AD), ("Angel Wings", "pink", PRIZE), ("Bat Wings", "lavender", JOB),
        ("Dragon Wings", "green", jewels(1500)),
    ]),
    Sheet(25, ["Cat Tail", "Fox Tail", "Bunny Tail", "Devil Tail", "Dragon Tail", "Squirrel Tail",
               "Wolf Tail"], entries=[
        ("Cat Tail", "black", FREE), ("Bunny Tail", "white", FREE), ("Fox Tail", "ginger", jewels(400)),
        ("Devil Tail", "red", jewels(350)), ("Dragon Tail", "green", jewels(900, ATELIER)),
        ("Squirrel Tail", "brown", AD), ("Wolf Tail", "grey", jewels(450)), ("Cat Tail", "cream", AD),
        ("Fox Tail", "white", jewels(600, ATELIER)), ("Devil Tail", "black", JOB),
        ("Bunny Tail", "pink", jewels(200)), ("Wolf Tail", "black", PRIZE),
    ]),
    Sheet(26, ["Magic Wand", "Bouquet", "Ice Cream", "Balloon", "Parasol", "Folding Fan", "Microphone",
               "Teddy Bear", "Storybook", "Bubble Tea", "Lollipop", "Phone", "Magic Staff"], entries=[
        ("Balloon", "red", FREE), ("Storybook", "brown", FREE), ("Bubble Tea", "cream", FREE),
        ("Magic Wand", "pink", pack(MAGICAL_PACK)), ("Parasol", "sky", jewels(250)),
        ("Ice Cream", "mint", pack(SUMMER_PACK)), ("Bouquet", "pink", jewels(300)),
        ("Teddy Bear", "brown", jewels(450, ATELIER)), ("Microphone", "silver", jewels(500)),
        ("Folding Fan", "red", AD), ("Lollipop", "yellow", AD), ("Parasol", "black", pack(GOTHIC_PACK)),
        ("Phone", "pink", JOB), ("Magic Staff", "brown", PRIZE), ("Balloon", "sky", jewels(80)),
    ]),
    Sheet(27, ["Star Sticker", "Heart Sticker", "Tear Drop", "Flower Paint", "Moon Mark",
               "Butterfly Paint", "Whisker Paint", "Rainbow Paint", "Bandage", "Glitter",
               "Lightning Bolt", "Star Cluster"], entries=[
        ("Star Sticker", "gold", FREE), ("Heart Sticker", "pink", FREE), ("Tear Drop", "sky", jewels(60)),
        ("Moon Mark", "silver", jewels(100)), ("Flower Paint", "pink", AD),
        ("Whisker Paint", "black", jewels(80)), ("Glitter", "gold", jewels(150)),
        ("Butterfly Paint", "lavender", AD), ("Star Sticker", "pink", jewels(70)),
        ("Heart Sticker", "red", JOB), ("Moon Mark", "gold", PRIZE), ("Flower Paint", "mint", jewels(90)),
        ("Rainbow Paint", "white", jewels(200)), ("Bandage", "cream", FREE),
        ("Lightning Bolt", "yellow", jewels(120)), ("Star Cluster", "silver", jewels(160)),
    ]),
    Sheet(28, ["Bedroom", "Park", "Beach", "Classroom", "Café", "Night City", "Castle Hall",
               "Snowy Forest", "Concert Stage", "Flower Garden", "Starry Sky", "Candy Land",
               "Tropical Island", "Ice Palace"], named="{style}", default=True, entries=[
        ("Bedroom", "pink", FREE), ("Park", "green", FREE), ("Classroom", "cream", FREE),
        ("Beach", "sky", jewels(300)), ("Café", "brown", jewels(300)), ("Night City", "navy", jewels(500)),
        ("Castle Hall", "gold", jewels(1200)), ("Snowy Forest", "white", AD),
        ("Concert Stage", "red", jewels(800)), ("Flower Garden", "pink", AD), ("Starry Sky", "navy", PRIZE),
        ("Candy Land", "pink", JOB), ("Tropical Island", "sky", pack(SUMMER_PACK)),
        ("Ice Palace", "sky", pack(WINTER_PACK)),
    ]),
    Sheet(29, ["Soft Rug", "Grass", "Sand", "Parquet", "Flower Bed", "Spotlight", "Snow", "Clouds",
               "Puddle", "Red Carpet", "Tiles", "Petals"], named="{style}", default=True, entries=[
        ("Soft Rug", "pink", FREE), ("Grass", "green", FREE), ("Parquet", "brown", FREE),
        ("Sand", "cream", jewels(100)), ("Flower Bed", "pink", jewels(200)),
        ("Spotlight", "yellow", jewels(400)), ("Snow", "white", AD), ("Clouds", "white", jewels(350)),
        ("Puddle", "sky", AD), ("Red Carpet", "red", jewels(600)), ("Tiles", "grey", JOB),
        ("Petals", "pink", PRIZE),
    ]),
    Sheet(30, ["Kitten", "Puppy", "Bunny", "Hamster", "Chick", "Fox Cub", "Penguin", "Baby Dragon",
               "Owl", "Unicorn", "Panda", "Little Ghost", "Black Cat"], named="{style}", entries=[
        ("Kitten", "cream", FREE), ("Puppy", "brown", FREE), ("Chick", "yellow", FREE),
        ("Bunny", "white", jewels(500)), ("Hamster", "camel", jewels(400)),
        ("Fox Cub", "ginger", jewels(900, ATELIER)), ("Penguin", "black", AD),
        ("Baby Dragon", "green", jewels(2000, ATELIER)), ("Owl", "brown", Offer(2, store=ATELIER)),
        ("Unicorn", "white", jewels(1800)), ("Panda", "black", AD), ("Little Ghost", "white", JOB),
        ("Black Cat", "black", Offer(3, store=ATELIER)),
    ]),
    Sheet(31, ["Sparkles", "Hearts", "Bubbles", "Petals", "Snowflakes", "Stars", "Music Notes",
               "Butterflies", "Glitter Rain", "Rainbow Aura", "Fireflies", "Confetti",
               "Shooting Stars"], named="{style}", entries=[
        ("Sparkles", "gold", FREE), ("Hearts", "pink", FREE), ("Bubbles", "sky", jewels(300)),
        ("Petals", "pink", jewels(400)), ("Snowflakes", "white", pack(WINTER_PACK)),
        ("Stars", "gold", pack(MAGICAL_PACK)), ("Music Notes", "navy", jewels(500, ATELIER)),
        ("Butterflies", "lavender", AD), ("Glitter Rain", "silver", jewels(800, ATELIER)),
        ("Rainbow Aura", "white", jewels(1500)), ("Fireflies", "yellow", AD), ("Confetti", "red", JOB),
        ("Shooting Stars", "gold", PRIZE),
    ]),
    Sheet(32, ["Lace Frame", "Polaroid", "Flower Frame", "Star Frame", "Film Strip", "Gold Frame",
               "Heart Frame", "Ribbon Frame", "Cloud Frame", "Neon Frame", "Stamp Frame",
               "Magazine Cover"], named="{style}", entries=[
        ("Polaroid", "white", FREE), ("Lace Frame", "white", FREE), ("Flower Frame", "pink", jewels(200)),
        ("Star Frame", "yellow", jewels(250)), ("Film Strip", "black", jewels(300)),
        ("Gold Frame", "gold", jewels(1000)), ("Heart Frame", "red", AD), ("Ribbon Frame", "pink", AD),
        ("Cloud Frame", "sky", jewels(350)), ("Neon Frame", "lavender", jewels(600)),
        ("Stamp Frame", "cream", JOB), ("Magazine Cover", "red", PRIZE),
    ]),
]


# ---- the items ------------------------------------------------------------------------------

@dataclass(frozen=True)
class Item:
    index: int         # item id: slot x 1000 + entry number from 1 (a partner shares the number)
    category: int      # costume slot 0-32
    name: str
    style: int         # position in STYLES[category]
    colour: str        # "#rrggbb"
    colour_key: str    # the COLOURS key
    resource: str      # drawing prefab, "item_<index>"
    icon: str          # icon sprite, "icon_<index>"
    buy_type: int
    price: int
    points: int
    sub_category: int
    store: int
    match_item: int    # partner item worn with it by a random costume, -1 for none
    shown: bool        # partner items are never listed
    update: int        # content update that added it; new updates go to the end of the table


STYLES = {sheet.slot: sheet.styles for sheet in SHEETS}
for _source, _partner in PAIRS:
    STYLES[_partner] = STYLES[_source]

PARTNER = dict(PAIRS)


def _item(slot, number, name, style, colour_key, offer, update, shown=True):
    index = slot * 1000 + number
    partner = PARTNER.get(slot)
    return Item(
        index=index, category=slot, name=name, style=style,
        colour=COLOURS[colour_key].hex, colour_key=colour_key,
        resource=f"item_{index}", icon=f"icon_{index}",
        buy_type=offer.buy_type, price=offer.price,
        points=points(offer) if shown else 0,  # unlisted items add nothing to the point total
        sub_category=subcategory_of(slot, colour_key), store=offer.store,
        match_item=partner * 1000 + number if partner is not None else -1,
        shown=shown, update=update)


def _build_items():
    items = []
    for sheet in SHEETS:
        for number, entry in enumerate(sheet.entries, start=1):
            style_name, colour_key, offer = entry[:3]
            update = entry[3] if len(entry) > 3 else 0
            name = sheet.named.format(colour=COLOURS[colour_key].name, style=style_name)
            style = STYLES[sheet.slot].index(style_name)
            items.append(_item(sheet.slot, number, name, style, colour_key, offer, update))
            if sheet.slot in PARTNER:
                # Worn only through its source item, so it is free and never listed.
                partner = PARTNER[sheet.slot]
                items.append(_item(partner, number, f"{name} ({SLOTS[partner].name_en})", style,
                                   colour_key, FREE, update, shown=False))
    # Table positions are save data (ownership is stored per row), so an update only appends.
    return sorted(items, key=lambda i: (i.update, i.category, i.index))


ITEMS = _build_items()
ITEMS_BY_INDEX = {item.index: item for item in ITEMS}


def _default_items():
    defaults = {slot.index: -1 for slot in SLOTS}
    for sheet in SHEETS:
        if sheet.default:
            first = sheet.slot * 1000 + 1
            defaults[sheet.slot] = first
            if sheet.slot in PARTNER:
                defaults[PARTNER[sheet.slot]] = ITEMS_BY_INDEX[first].match_item
    return defaults


DEFAULT_ITEMS = _default_items()  # slot -> item id, -1 for none


def find_item(slot: int, style: str, colour: str) -> Optional[Item]:
    """The item of a slot drawn in this style and colour (the first in table order)."""
    for item in ITEMS:
        if item.category == slot and STYLES[slot][item.style] == style and item.colour_key == colour:
            return item
    return None
