"""Shop offers, part-time jobs, daily missions and profile pictures.

Row order is save data: the login answer carries one value per shop, job and mission row in table
order, so rows are only ever appended. Shop rows 0 to 7 are the store's eight products, in the
order the store registers them; mission positions 0 to 15 are fixed by what the client counts.
"""

from dataclasses import dataclass

from catalogue import GOTHIC_PACK, MAGICAL_PACK, STARTER_PACK, SUMMER_PACK, WINTER_PACK


# ---- shop -----------------------------------------------------------------------------------

ITEM_TAB, JEWEL_TAB = 0, 1
STORE_MONEY = 0  # needpricetype: paid through the phone's store

# gettype below 100 says what a non-pack offer gives; 100 and above is a pack number.
GIVES_JEWELS, GIVES_TRIES, GIVES_NO_ADS, GIVES_NAME_TICKET, GIVES_SAVE_SLOTS = 0, 1, 2, 3, 4

# The products the store is configured with, in registration order: shop rows 0 to 7.
STORE_PRODUCTS = ["qv2024_1000n", "qv2024_10000n", "qv2024_random1", "qv2024_starterpackn",
                  "qv2024_noinitads", "qv2024_50000n", "qv2024_namechange", "qv2024_slot10"]


@dataclass(frozen=True)
class ShopOffer:
    index: int
    tab: int
    name_ko: str
    name_en: str
    won: int        # needprice, in won
    gives: int      # gettype
    amount: int     # getvalue
    product: str    # googlecode
    price_ko: str
    price_en: str


SHOP = [
    ShopOffer(0, JEWEL_TAB, "보석 1,000개", "1,000 Jewels", 1200, GIVES_JEWELS, 1000,
              "qv2024_1000n", "1,200원", "$0.99"),
    ShopOffer(1, JEWEL_TAB, "보석 10,000개", "10,000 Jewels", 12000, GIVES_JEWELS, 10000,
              "qv2024_10000n", "12,000원", "$9.99"),
    ShopOffer(2, JEWEL_TAB, "코디 횟수 충전 팩", "Free Try Pack", 3300, GIVES_TRIES, 100,
              "qv2024_random1", "3,300원", "$2.99"),
    ShopOffer(3, ITEM_TAB, "스타터 팩", "Starter Pack", 5500, STARTER_PACK, 3000,
              "qv2024_starterpackn", "5,500원", "$4.99"),
    ShopOffer(4, ITEM_TAB, "광고 제거", "No Ads", 6600, GIVES_NO_ADS, 1,
              "qv2024_noinitads", "6,600원", "$5.99"),
    ShopOffer(5, JEWEL_TAB, "보석 50,000개", "50,000 Jewels", 55000, GIVES_JEWELS, 50000,
              "qv2024_50000n", "55,000원", "$49.99"),
    ShopOffer(6, JEWEL_TAB, "닉네임 변경권", "Name Change Ticket", 1200, GIVES_NAME_TICKET, 1,
              "qv2024_namechange", "1,200원", "$0.99"),
    ShopOffer(7, JEWEL_TAB, "코디 저장 10칸 추가", "+10 Costume Slots", 2500, GIVES_SAVE_SLOTS, 10,
              "qv2024_slot10", "2,500원", "$1.99"),
    ShopOffer(8, JEWEL_TAB, "보석 3,000개", "3,000 Jewels", 3300, GIVES_JEWELS, 3000,
              "qv2024_3000n", "3,300원", "$2.99"),
    ShopOffer(9, ITEM_TAB, "마법소녀 세트", "Magical Girl Set", 4400, MAGICAL_PACK, 1,
              "qv2024_pack101", "4,400원", "$3.99"),
    ShopOffer(10, ITEM_TAB, "고딕 로리타 세트", "Gothic Lolita Set", 4400, GOTHIC_PACK, 1,
              "qv2024_pack102", "4,400원", "$3.99"),
    ShopOffer(11, ITEM_TAB, "여름 바캉스 세트", "Summer Beach Set", 4400, SUMMER_PACK, 1,
              "qv2024_pack103", "4,400원", "$3.99"),
    ShopOffer(12, ITEM_TAB, "눈꽃 겨울 세트", "Snowflake Winter Set", 4400, WINTER_PACK, 1,
              "qv2024_pack104", "4,400원", "$3.99"),
]


# ---- part-time jobs -------------------------------------------------------------------------

@dataclass(frozen=True)
class Job:
    index: int
    name_ko: str
    name_en: str
    minutes: int
    tries: int    # random-costume tries granted
    jewels: int


JOBS = [
    Job(1, "전단지 돌리기", "Flyer Handout", 1, 1, 10),
    Job(2, "카페 아르바이트", "Café Helper", 5, 1, 20),
    Job(3, "꽃집 도우미", "Florist Helper", 15, 2, 40),
    Job(4, "펫시터", "Pet Sitter", 30, 3, 60),
    Job(5, "베이커리 알바", "Bakery Shift", 60, 4, 100),
    Job(6, "패션쇼 스태프", "Fashion Show Staff", 120, 6, 180),
    Job(7, "화보 촬영 모델", "Photo Shoot Model", 240, 8, 300),
    Job(8, "무대 의상 제작", "Stage Costume Maker", 480, 12, 500),
    Job(9, "부티크 매니저", "Boutique Manager", 720, 15, 700),
]


# ---- daily missions -------------------------------------------------------------------------

@dataclass(frozen=True)
class Mission:
    text_ko: str
    text_en: str
    need: int
    jewels: int


# Position p counts exactly one thing (the comment); m_Index is p + 1.
MISSIONS = [
    Mission("일일 미션 5개 완료하기", "Clear 5 daily missions", 5, 100),              # claimed missions
    Mission("광고 보고 아이템 받기", "Unlock an item by watching an ad", 1, 30),      # advert unlock
    Mission("아이템 2개 구매하기", "Buy or unlock 2 items", 2, 30),                  # any item bought
    Mission("코디 평가 참여하기", "Judge costumes once", 1, 20),                     # evaluation
    Mission("라이브 배틀 참가하기", "Join a live battle", 1, 20),                    # battle fetched
    Mission("알바 시작하기", "Start a part-time job", 1, 20),                        # job started
    Mission("콘테스트에 코디 출품하기", "Enter a costume in the contest", 1, 30),     # upload
    Mission("콘테스트 투표하러 가기 2회", "Go to contest voting twice", 2, 20),       # voting batch
    Mission("내 아바타 사진 찍기", "Take a photo of your avatar", 1, 20),            # capture
    Mission("코스프레 100% 달성하기", "Match a cosplay 100%", 1, 50),               # full match
    Mission("콘테스트 랭킹 보기", "Check the contest ranking", 1, 10),               # ranking opened
    Mission("투표 한 번으로 보석 200개 받기", "Earn 200 jewels from one vote", 1, 30),  # 200 from a vote
    Mission("코디 저장하기", "Save a costume", 1, 20),                               # costume saved
    Mission("아이템 20번 입어 보기", "Try on items 20 times", 20, 20),                # item pressed
    Mission("우편함 보상 받기", "Collect a mailbox reward", 1, 20),                  # mail reward
    Mission("라이브 배틀 승리 보상 받기", "Win a live battle and collect the prize", 1, 30),  # battle won
]


# ---- profile pictures -----------------------------------------------------------------------

# Owned items needed for each picture, by picture index from 0 (0 is every new player's).
PROFILE_UNLOCKS = [0, 50, 100, 110, 125, 140, 160, 185, 210, 240, 275, 320, 380, 450]
