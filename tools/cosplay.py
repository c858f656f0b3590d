"""Cosplay targets: costumes the player tries to copy in the dress-up room.

A target names the items it wears by slot, style and colour; every other slot keeps its category
default, which is what a player's costume holds there too. Partner slots and the two backgrounds
stay at their defaults because the cosplay room offers no way to change them.
"""

from dataclasses import dataclass

from catalogue import DEFAULT_ITEMS, find_item


@dataclass(frozen=True)
class Target:
    index: int
    name: str
    shown: bool
    wear: dict  # slot -> (style, colour key)


TARGETS = [
    Target(1, "Magical Girl", True, {
        2: ("Twin Tails", "pink"), 4: ("Starry Eyes", "violet"), 9: ("Soft Smile", "rose"),
        10: ("Heart Blush", "pink"), 13: ("Princess Dress", "pink"), 14: ("Knee Socks", "white"),
        15: ("Ballet Flats", "pink"), 22: ("Flower Pin", "pink"), 24: ("Butterfly Wings", "pink"),
        31: ("Hearts", "pink")}),
    Target(2, "Café Maid", True, {
        2: ("Long Straight", "black"), 9: ("Tiny Smile", "coral"), 13: ("Maid Dress", "black"),
        22: ("Headband", "white"), 14: ("Thigh-highs", "white"), 15: ("Mary Janes", "black"),
        26: ("Bubble Tea", "cream"), 17: ("Ribbon Choker", "pink")}),
    Target(3, "Rock Star", True, {
        2: ("Pixie Cut", "silver"), 4: ("Cat Eyes", "red"), 11: ("Crop Top", "black"),
        12: ("Jeans", "black"), 6: ("Varsity Jacket", "red"), 14: ("Fishnet Tights", "black"),
        15: ("Ankle Boots", "brown"), 19: ("Sunglasses", "black"), 18: ("Hoops", "silver"),
        26: ("Microphone", "silver"), 31: ("Confetti", "red")}),
    Target(4, "Forest Elf", True, {
        2: ("Ponytail", "ginger"), 4: ("Round Eyes", "green"), 11: ("Blouse", "mint"),
        12: ("A-line Skirt", "cream"), 15: ("Sandals", "white"), 22: ("Butterfly Clip", "sky"),
        24: ("Fairy Wings", "mint"), 30: ("Bunny", "white"), 31: ("Fireflies", "yellow")}),
    Target(5, "Snow Princess", True, {
        2: ("Long Straight", "silver"), 4: ("Sparkly Eyes", "blue"), 13: ("Ball Gown", "sky"),
        20: ("Crown", "gold"), 18: ("Pearl Drops", "white"), 17: ("Layered Chains", "silver"),
        16: ("Opera Gloves", "white"), 31: ("Bubbles", "sky")}),
    Target(6, "School Idol", True, {
        2: ("Twin Tails", "blonde"), 4: ("Sparkly Eyes", "amber"), 11: ("Sailor Top", "navy"),
        12: ("Pleated Skirt", "red"), 14: ("Knee Socks", "navy"), 15: ("Loafers", "brown"),
        22: ("Ribbon", "red"), 26: ("Microphone", "silver"), 27: ("Star Sticker", "gold"),
        31: ("Hearts", "pink")}),
    Target(7, "Little Witch", True, {
        2: ("Wavy Hair", "blonde"), 4: ("Cat Eyes", "amber"), 6: ("Cape", "black"),
        11: ("Tank Top", "black"), 12: ("Tutu Skirt", "black"), 14: ("Striped Socks", "navy"),
        15: ("Ankle Boots", "brown"), 20: ("Witch Hat", "black"), 26: ("Magic Staff", "brown"),
        25: ("Cat Tail", "black"), 31: ("Butterflies", "lavender")}),
    Target(8, "Beach Day", True, {
        2: ("Space Buns", "brown"), 10: ("Sun-kissed Blush", "peach"), 11: ("Tank Top", "yellow"),
        12: ("Shorts", "denim"), 15: ("Sandals", "white"), 19: ("Heart Sunglasses", "red"),
        20: ("Sun Hat", "pink"), 26: ("Parasol", "sky"), 17: ("Clover Pendant", "green")}),
    Target(9, "Pastel Angel", False, {
        2: ("Braid", "blonde"), 4: ("Starry Eyes", "blue"), 13: ("Ball Gown", "white"),
        24: ("Angel Wings", "white"), 22: ("Tiara", "silver"), 15: ("Ballet Flats", "pink"),
        31: ("Rainbow Aura", "white")}),
    Target(10, "Night Vampire", False, {
        2: ("Hime Cut", "black"), 4: ("Cat Eyes", "red"), 9: ("Full Lips", "plum"),
        6: ("Cape", "red"), 13: ("Maid Dress", "black"), 24: ("Bat Wings", "black"),
        25: ("Devil Tail", "black"), 14: ("Lace Stockings", "white"), 15: ("Platform Shoes", "pink")}),
]


def costume(target: Target) -> list:
    """The target's 33 slot values; raises KeyError naming a worn item that does not exist."""
    slots = [DEFAULT_ITEMS[slot] for slot in range(len(DEFAULT_ITEMS))]
    for slot, (style, colour) in sorted(target.wear.items()):
        item = find_item(slot, style, colour)
        if item is None:
            raise KeyError(f"cosplay target {target.index}: slot {slot} has no {colour} {style}")
        slots[slot] = item.index
    return slots
