#!/usr/bin/env python3
"""Writes the game tables (content/GameTable/*.txt) from the catalogue and the content modules.

Format: UTF-8, a header line, one record per line, fields joined by "|", every line ended by
CR LF. The loader also ends a line at ";", so no field may hold "|", ";" or a line break.
The tables are checked against each other first; any inconsistency stops the run and nothing is
written.

    gen_tables.py            write the tables
    gen_tables.py --check    only compare with the files on disk (exit 1 when they differ)
"""

import re
import sys
from pathlib import Path

import catalogue as cat
import cosplay
import economy
import error_texts
import sounds
from slots import PAIRS, SLOTS

OUT_DIR = Path(__file__).resolve().parent.parent / "content" / "GameTable"

# Every clip name the client plays by code.
CLIENT_SOUNDS = {"Casual Theme #5", "a2", "a9", "a10", "a11", "a12", "a13", "a14",
                 "Battle01", "Battle02", "Battle03", "Battle04", "Battle05"}

# Slots that always hold an item: face and body features, hair, a basic outfit, backgrounds.
DEFAULT_SLOTS = {0, 1, 2, 3, 4, 5, 8, 9, 11, 12, 28, 29}
BACKGROUND_SLOTS = {28, 29}
PARTNER_SLOTS = {partner for _, partner in PAIRS}


# ---- rows -----------------------------------------------------------------------------------

def item_rows():
    return [[i.index, i.category, i.name, i.icon, i.resource, i.buy_type, int(i.shown), i.price,
             i.points, i.sub_category, i.store, i.match_item] for i in cat.ITEMS]


def shop_rows():
    return [[o.index, o.tab, o.name_ko, o.name_en, economy.STORE_MONEY, o.won, o.gives, o.amount,
             o.product, f"shop_{o.index}", 0, o.price_ko, o.price_en] for o in economy.SHOP]


def category_rows():
    rows = []
    for slot in SLOTS:
        setting = cat.CATEGORY_SETTINGS[slot.index]
        x, y = cat.effect_position(slot.index)
        rows.append([slot.index, slot.name_en, cat.DEFAULT_ITEMS[slot.index], setting.sort,
                     f"tab_{slot.key}_off", f"tab_{slot.key}_on", int(slot.shown), slot.index,
                     x, y, setting.random_show])
    return rows


def job_rows():
    return [[j.index, j.name_ko, j.name_en, f"alba_{j.index}", 0, j.tries, j.jewels, j.minutes]
            for j in economy.JOBS]


def sound_rows():
    return [[n, s.name, int(s.music), f"{s.volume:.1f}"] for n, s in enumerate(sounds.SOUNDS, start=1)]


def store_rows():
    return [[s.index, s.name_ko, s.name_en, ",".join(map(str, s.categories)), f"shopbg{s.index}"]
            for s in cat.STORES]


def subcategory_rows():
    return [[s.index, cat.COLOURS[s.colour].name, f"subtab_{s.colour}_off", f"subtab_{s.colour}_on",
             1, s.category] for s in cat.SUBCATEGORIES]


def cosplay_rows():
    return [[t.index, t.name, int(t.shown), ",".join(map(str, cosplay.costume(t)))]
            for t in cosplay.TARGETS]


def mission_rows():
    return [[p + 1, m.text_ko, m.text_en, m.need, m.jewels] for p, m in enumerate(economy.MISSIONS)]


def profile_rows():
    return [[n, f"ui_profile_{n}", need] for n, need in enumerate(economy.PROFILE_UNLOCKS)]


def error_rows():
    return [[n, ko, en] for n, _, ko, en in error_texts.ERROR_TEXTS]


TABLES = [
    ("ITM10", ["index", "Category", "ItemName", "IconFileName", "ResourceFileName", "m_BuyType",
               "m_isShow", "m_isPrice", "m_iPoint", "m_iSubCATIndex", "m_iSTOIndex",
               "m_MatchItemIndex"], item_rows),
    ("SHT", ["index", "Category", "itemname_ko", "itemname_en", "needpricetype", "needprice",
             "gettype", "getvalue", "googlecode", "ShopImageName", "m_UnlockStageIndex",
             "NeedPriceText_ko", "NeedPriceText_en"], shop_rows),
    ("CAT", ["m_Index", "m_Name", "m_DefaultItemIndex", "m_Sort", "m_BackSpriteName",
             "m_FrontSpriteName", "m_isShow", "m_CategoryIndex", "m_ChangeEffectXPos",
             "m_ChangeEffectYPos", "m_RandomRandomShow"], category_rows),
    ("ALB5", ["m_Index", "m_AlbaName_ko", "m_AlbaName_en", "m_ImageFileName", "m_RewardType",
              "m_RewardCnt", "m_RewardRubyCnt", "m_NeedMin"], job_rows),
    ("SDT", ["m_iIndex", "m_SoundFileName", "m_isBGM", "m_fDefaultVolume"], sound_rows),
    ("STO", ["m_Index", "m_StoreName_ko", "m_StoreName_en", "m_ShowCategory", "m_ImageFileName"],
     store_rows),
    ("SCA", ["m_Index", "m_Name", "m_BackSpriteName", "m_FrontSpriteName", "m_isShow",
             "m_MainCatIndex"], subcategory_rows),
    ("COS", ["index", "m_CosCharName", "isShow", "PreviewItmIndexes"], cosplay_rows),
    ("DAY", ["m_Index", "m_MissionMessage_ko", "m_MissionMessage_en", "m_NeedCnt",
             "m_RewardRubyCnt"], mission_rows),
    ("PRO", ["m_Index", "m_FileName", "m_OpenItemCnt"], profile_rows),
    ("ErrorList", ["m_Index", "m_Text_ko", "m_Text_en"], error_rows),
]


# ---- consistency ----------------------------------------------------------------------------

def listed_for_new_player(item):
    """Shown in the dress-up list before anything is bought: no store, no pack."""
    return item.shown and item.store == 0 and item.buy_type < 100


def check_items(problems):
    items, by_index = cat.ITEMS, cat.ITEMS_BY_INDEX
    if len(by_index) != len(items):
        problems.append("item ids are not unique")
    if len(items) < 400:
        problems.append(f"only {len(items)} items")
    store_ids = {s.index: s for s in cat.STORES}
    pack_rows = {}
    for offer in economy.SHOP:
        if offer.gives >= 100:
            pack_rows.setdefault(offer.gives, offer)
    subcats = {s.index: s for s in cat.SUBCATEGORIES}
    names = set()
    for i in items:
        where = f"item {i.index} ({i.name})"
        if not 0 <= i.category < len(SLOTS) or i.index // 1000 != i.category or i.index % 1000 == 0:
            problems.append(f"{where}: id does not follow slot x 1000 + number")
            continue
        if (i.category, i.name) in names:
            problems.append(f"{where}: name repeats in its category")
        names.add((i.category, i.name))
        if i.resource != f"item_{i.index}" or i.icon != f"icon_{i.index}":
            problems.append(f"{where}: resource or icon name does not follow the item id")
        if not 0 <= i.style < len(cat.STYLES[i.category]):
            problems.append(f"{where}: style {i.style} out of range")
        if not re.fullmatch(r"#[0-9a-f]{6}", i.colour):
            problems.append(f"{where}: colour {i.colour!r} is not #rrggbb")
        if i.buy_type == 1 and not 50 <= i.price <= 2000:
            problems.append(f"{where}: price {i.price} outside 50 to 2000")
        if i.buy_type != 1 and i.price != 0:
            problems.append(f"{where}: a price on buy type {i.buy_type}")
        if i.buy_type not in (0, 1, 2, 3, 4) and i.buy_type < 100:
            problems.append(f"{where}: unknown buy type {i.buy_type}")
        if i.buy_type >= 100 and i.buy_type not in pack_rows:
            problems.append(f"{where}: no shop offer has gettype {i.buy_type}")
        if i.store and (i.store not in store_ids or i.category not in store_ids[i.store].categories):
            problems.append(f"{where}: store {i.store} does not exist or has no tab for it")
        if SLOTS[i.category].colours:
            sub = subcats.get(i.sub_category)
            if sub is None or sub.category != i.category:
                problems.append(f"{where}: sub-category {i.sub_category} is not a colour tab of its slot")
        elif i.sub_category != cat.NO_SUBCATEGORY:
            problems.append(f"{where}: a sub-category in a slot without colour tabs")
        partner = cat.PARTNER.get(i.category)
        if partner is None:
            if i.match_item != -1:
                problems.append(f"{where}: a match item outside the paired slots")
        else:
            match = by_index.get(i.match_item)
            if match is None or match.category != partner:
                problems.append(f"{where}: match item {i.match_item} is not in slot {partner}")
        if i.category in PARTNER_SLOTS and i.shown:
            problems.append(f"{where}: a partner-slot item is listed")
    for source, partner in PAIRS:
        matched = sorted(i.match_item for i in items if i.category == source)
        owned = sorted(i.index for i in items if i.category == partner)
        if matched != owned:
            problems.append(f"slot {partner}: items do not pair one to one with slot {source}")
    for slot in SLOTS:
        count = sum(1 for i in items if i.category == slot.index)
        if slot.shown and count < 12:
            problems.append(f"slot {slot.index}: only {count} items")
    present = {i.buy_type for i in items}
    for needed in (0, 1, 2, 3, 4):
        if needed not in present:
            problems.append(f"no item of buy type {needed}")
    for gives in pack_rows:
        if gives not in present:
            problems.append(f"shop pack {gives} unlocks no item")
    for sub in cat.SUBCATEGORIES:
        if SLOTS[sub.category].shown and not any(
                i.sub_category == sub.index and listed_for_new_player(i) for i in items):
            problems.append(f"colour tab {sub.index}: nothing listed under it")


def check_categories(problems):
    if set(cat.PALETTES) != {s.index for s in SLOTS if s.colours}:
        problems.append("colour palettes do not match the slots that have colour tabs")
    if len({s.index for s in cat.SUBCATEGORIES}) != len(cat.SUBCATEGORIES):
        problems.append("sub-category ids are not unique")
    if set(cat.CATEGORY_SETTINGS) != {s.index for s in SLOTS}:
        problems.append("category settings do not cover the 33 slots")
    for slot in SLOTS:
        default = cat.DEFAULT_ITEMS[slot.index]
        if slot.index not in DEFAULT_SLOTS:
            if default != -1:
                problems.append(f"slot {slot.index}: has a default item")
            continue
        item = cat.ITEMS_BY_INDEX.get(default)
        if item is None or item.category != slot.index or item.buy_type != 0:
            problems.append(f"slot {slot.index}: default {default} is not a free item of the slot")
        if item is not None and slot.partner is not None:
            if cat.DEFAULT_ITEMS[slot.partner] != item.match_item:
                problems.append(f"slot {slot.partner}: default is not the partner of slot {slot.index}'s")
    for setting in cat.CATEGORY_SETTINGS.values():
        if not (setting.random_show == -1 or 0 <= setting.random_show <= 99):
            problems.append(f"random fill {setting.random_show} outside -1 to 99")
    for store in cat.STORES:
        for category in store.categories:
            if not SLOTS[category].shown:
                problems.append(f"store {store.index}: tab {category} is a hidden category")
            elif not any(i.store == store.index and i.category == category for i in cat.ITEMS):
                problems.append(f"store {store.index}: tab {category} sells nothing")


def check_shop(problems):
    shop = economy.SHOP
    if [o.index for o in shop] != list(range(len(shop))):
        problems.append("shop offers are not numbered 0, 1, 2, ... in table order")
    if [o.product for o in shop[:8]] != economy.STORE_PRODUCTS:
        problems.append("shop rows 0 to 7 do not carry the store's eight products in order")
    if len({o.product for o in shop}) != len(shop):
        problems.append("shop product ids are not unique")
    packs = [o.gives for o in shop if o.gives >= 100]
    if len(set(packs)) != len(packs):
        problems.append("two shop offers unlock the same pack")
    for o in shop:
        if o.tab not in (economy.ITEM_TAB, economy.JEWEL_TAB):
            problems.append(f"shop offer {o.index}: unknown tab {o.tab}")


def check_cosplay(problems):
    targets = cosplay.TARGETS
    if len({t.index for t in targets}) != len(targets):
        problems.append("cosplay ids are not unique")
    if all(t.shown for t in targets):
        problems.append("no hidden cosplay target")
    fixed = {0, 1} | PARTNER_SLOTS | BACKGROUND_SLOTS
    for t in targets:
        if fixed & set(t.wear):
            problems.append(f"cosplay {t.index}: sets a slot the player cannot change there")
        try:
            slots = cosplay.costume(t)
        except KeyError as error:
            problems.append(str(error.args[0]))
            continue
        for slot, value in enumerate(slots):
            item = cat.ITEMS_BY_INDEX.get(value)
            if value != -1 and (item is None or item.category != slot):
                problems.append(f"cosplay {t.index}: slot {slot} holds {value}, not an item of it")
            elif slot in t.wear and not listed_for_new_player(item):
                problems.append(f"cosplay {t.index}: item {value} is not in the dress-up list")


def check_rest(problems):
    if len(economy.JOBS) < 8 or len({j.index for j in economy.JOBS}) != len(economy.JOBS):
        problems.append("jobs: fewer than 8 or ids not unique")
    if len(economy.MISSIONS) < 16:
        problems.append("fewer than 16 daily missions")
    if any(m.need < 1 for m in economy.MISSIONS):
        problems.append("a daily mission needs nothing")
    unlocks = economy.PROFILE_UNLOCKS
    shown_items = sum(1 for i in cat.ITEMS if i.shown)
    if unlocks[0] != 0 or any(a >= b for a, b in zip(unlocks, unlocks[1:])) or unlocks[-1] > shown_items:
        problems.append("profile unlock counts must start at 0, rise, and stay within the items")
    names = [s.name for s in sounds.SOUNDS]
    if len(set(names)) != len(names):
        problems.append("sound names are not unique")
    for missing in sorted(CLIENT_SOUNDS - set(names)):
        problems.append(f"sound {missing!r} missing")
    if any(not 0 <= s.volume <= 1 for s in sounds.SOUNDS):
        problems.append("a sound volume outside 0 to 1")
    numbers = [e[0] for e in error_texts.ERROR_TEXTS]
    if len(set(numbers)) != len(numbers):
        problems.append("error text numbers are not unique")
    for number, args, ko, en in error_texts.ERROR_TEXTS:
        for text in (ko, en):
            used = {int(n) for n in re.findall(r"\{(\d+)(?::[^}]*)?\}", text)}
            if used != set(range(args)):
                problems.append(f"error text {number}: {text!r} should fill {args} values")


def check():
    problems = []
    for part in (check_items, check_categories, check_shop, check_cosplay, check_rest):
        part(problems)
    return problems


# ---- writing --------------------------------------------------------------------------------

def render(name, header, rows):
    lines = []
    for number, row in enumerate([header] + rows):
        fields = [str(f) for f in row]
        if len(fields) != len(header):
            raise ValueError(f"{name} line {number}: {len(fields)} fields, header has {len(header)}")
        for field in fields:
            if any(c in field for c in "|;\r\n"):
                raise ValueError(f"{name} line {number}: field {field!r} holds a separator")
        if number and (not fields[0] or not fields[1]):
            raise ValueError(f"{name} line {number}: empty first or second field")
        lines.append("|".join(fields))
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def main(argv):
    problems = check()
    if problems:
        print("gen_tables: the content is inconsistent:", file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return 1
    outputs = {OUT_DIR / f"{name}.txt": render(name, header, rows())
               for name, header, rows in TABLES}
    if "--check" in argv:
        stale = [p.name for p, data in outputs.items() if not p.exists() or p.read_bytes() != data]
        for name in stale:
            print(f"gen_tables: {name} is out of date", file=sys.stderr)
        return 1 if stale else 0
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for path, data in outputs.items():
        path.write_bytes(data)
    print(f"gen_tables: wrote {len(outputs)} tables to {OUT_DIR}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
