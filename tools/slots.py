"""The 33 costume slots of the doll: the one list both content generators read.

Each slot row: index (= costume slot = category m_Index), key, English and Korean names, the
authored sorting order of its drawing (higher draws on top), whether its tab shows (partner
slots are filled through m_MatchItemIndex and have no tab), whether it has colour sub-tabs,
and the partner slot it fills (or None).
"""

from dataclasses import dataclass
from typing import Optional


@dataclass(frozen=True)
class Slot:
    index: int
    key: str
    name_en: str
    name_ko: str
    order: int
    shown: bool
    colours: bool
    partner: Optional[int] = None


SLOTS = [
    Slot(0, "body", "Body", "몸", 0, True, True),
    Slot(1, "face", "Face", "얼굴", 2, True, False),
    Slot(2, "hair_front", "Hair", "앞머리", 30, True, True, partner=3),
    Slot(3, "hair_back", "Back hair", "뒷머리", -30, False, True),
    Slot(4, "eyes", "Eyes", "눈", 4, True, True, partner=5),
    Slot(5, "lashes", "Lashes", "속눈썹", 5, False, False),
    Slot(6, "coat_front", "Coat", "외투", 22, True, True, partner=7),
    Slot(7, "coat_back", "Coat back", "외투 뒤", -20, False, True),
    Slot(8, "brows", "Brows", "눈썹", 6, True, False),
    Slot(9, "lips", "Lips", "입술", 7, True, True),
    Slot(10, "makeup", "Blush", "볼터치", 3, True, False),
    Slot(11, "top", "Top", "상의", 16, True, True),
    Slot(12, "bottom", "Bottom", "하의", 14, True, True),
    Slot(13, "dress", "Dress", "원피스", 18, True, True),
    Slot(14, "legwear", "Legwear", "스타킹", 10, True, True),
    Slot(15, "shoes", "Shoes", "신발", 12, True, True),
    Slot(16, "gloves", "Gloves", "장갑", 24, True, False),
    Slot(17, "necklace", "Necklace", "목걸이", 26, True, False),
    Slot(18, "earrings", "Earrings", "귀걸이", 28, True, False),
    Slot(19, "glasses", "Glasses", "안경", 32, True, False),
    Slot(20, "hat_front", "Hat", "모자", 34, True, True, partner=21),
    Slot(21, "hat_back", "Hat back", "모자 뒤", -25, False, True),
    Slot(22, "hair_acc", "Hair pin", "머리핀", 36, True, False),
    Slot(23, "bag", "Bag", "가방", 38, True, False),
    Slot(24, "wings", "Wings", "날개", -40, True, False),
    Slot(25, "tail", "Tail", "꼬리", -35, True, False),
    Slot(26, "hand", "Hand item", "소품", 40, True, False),
    Slot(27, "sticker", "Face art", "페이스 페인팅", 8, True, False),
    Slot(28, "background", "Background", "배경", -100, True, False),
    Slot(29, "floor", "Scenery", "배경 소품", -90, True, False),
    Slot(30, "pet", "Pet", "펫", 60, True, False),
    Slot(31, "effect", "Effect", "이펙트", 50, True, False),
    Slot(32, "frame", "Frame", "프레임", 80, True, False),
]

PAIRS = [(s.index, s.partner) for s in SLOTS if s.partner is not None]
assert [s.index for s in SLOTS] == list(range(33))
assert PAIRS == [(2, 3), (4, 5), (6, 7), (20, 21)]
