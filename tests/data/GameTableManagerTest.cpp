/*
 * Loads game tables from texts held in memory and checks the records, the lookups and the error
 * messages. Tests of the full load start from a complete set of table texts, often with one text
 * replaced or removed, and call LoadGameTable, which returns an error or nothing. Tests of a
 * single format call one loader on a single text and must see Ok before they read the value.
 * Records sit in vectors by position, and an empty position is a null pointer that the lookups
 * have to pass over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TableFixtures.h"
#include "data/GameTableManager.h"

namespace cv {
namespace {

using fixtures::Table;
using fixtures::ValidTables;
using ::testing::ElementsAre;

// The path is just the key under which the text is stored. The caller passes the same one to the
// loader, so no complete set of tables is needed.
GameTableManager ManagerWith(std::string_view path, std::string text) {
  return GameTableManager(MemoryTextSource({{std::string(path), std::move(text)}}));
}

TEST(GameTableManager, LoadsEveryColumnOfEveryTable) {
  GameTableManager tables(MemoryTextSource(ValidTables()));
  // No error means success. The test must stop here otherwise, because the checks below
  // dereference the first row of each table.
  ASSERT_EQ(tables.LoadGameTable(), std::nullopt);
  EXPECT_TRUE(tables.m_LoadTable);

  ASSERT_EQ(tables.m_ITM.size(), 1U);
  const ItemTable& item = *tables.m_ITM[0];
  EXPECT_EQ(item.index, 101);
  EXPECT_EQ(item.Category, 3);
  EXPECT_EQ(item.ItemName, "Ribbon");
  EXPECT_EQ(item.IconFileName, "icon_101");
  EXPECT_EQ(item.ResourceFileName, "itm_101");
  EXPECT_EQ(item.m_BuyType, 1);
  EXPECT_EQ(item.m_isShow, 1);
  EXPECT_EQ(item.m_isPrice, 120);
  EXPECT_EQ(item.m_iPoint, 15);
  EXPECT_EQ(item.m_iSubCATIndex, 7);
  EXPECT_EQ(item.m_iSTOIndex, 2);
  EXPECT_EQ(item.m_MatchItemIndex, 102);
  // The item line ends with the match index. This field and the slot pointer are not read from the
  // text; they are run-time state that starts at 0 and null.
  EXPECT_EQ(item.m_isBuy, 0);
  EXPECT_EQ(item.m_pItemListSlot, nullptr);

  const ShopTable& shop = *tables.m_SHT.at(0);
  EXPECT_EQ(shop.index, 0);
  EXPECT_EQ(shop.Category, 1);
  // Two neighbouring text columns become one list, Korean first. That fits UserData, whose
  // language index is 0 for Korean and 1 otherwise.
  EXPECT_THAT(shop.itemname, ElementsAre("보석 10개", "10 jewels"));
  EXPECT_EQ(shop.needpricetype, 1);
  EXPECT_EQ(shop.needprice, 1200);
  EXPECT_EQ(shop.gettype, 100);
  EXPECT_EQ(shop.getvalue, 10);
  EXPECT_EQ(shop.googlecode, "jewel_10");
  EXPECT_EQ(shop.ShopImageName, "shop_j10");
  EXPECT_EQ(shop.m_UnlockStageIndex, 4);
  EXPECT_THAT(shop.NeedPriceText, ElementsAre("₩1,200", "$0.99"));
  // Not a column: the count starts at 0 and is filled later from the user's state string.
  EXPECT_EQ(shop.m_BuyCnt, 0);

  const CategoryTable& category = *tables.m_CAT.at(0);
  EXPECT_EQ(category.m_Index, 0);
  EXPECT_EQ(category.m_Name, "Hair");
  EXPECT_EQ(category.m_DefaultItemIndex, 5);
  EXPECT_EQ(category.m_Sort, 2);
  EXPECT_EQ(category.m_BackSpriteName, "tab_hair");
  EXPECT_EQ(category.m_FrontSpriteName, "tab_hair_on");
  EXPECT_EQ(category.m_isShow, 1);
  EXPECT_EQ(category.m_CategoryIndex, 6);
  EXPECT_EQ(category.m_ChangeEffectXPos, -40);
  EXPECT_EQ(category.m_ChangeEffectYPos, 300);
  EXPECT_EQ(category.m_RandomRandomShow, 70);

  const AlbaTable& job = *tables.m_ALB.at(0);
  EXPECT_EQ(job.m_Index, 1);
  EXPECT_THAT(job.m_AlbaName, ElementsAre("편의점", "Store clerk"));
  EXPECT_EQ(job.m_ImageFileName, "alba_store");
  EXPECT_EQ(job.m_RewardType, 0);
  EXPECT_EQ(job.m_RewardCnt, 2);
  EXPECT_EQ(job.m_RewardRubyCnt, 30);
  EXPECT_EQ(job.m_NeedMin, 90);  // "90.5": the integer part
  EXPECT_EQ(job.m_iCnt, 0);

  const SoundDataTable& sound = *tables.m_SDT.at(0);
  EXPECT_EQ(sound.m_iIndex, 1);
  EXPECT_EQ(sound.m_SoundFileName, "BGM_Title");
  EXPECT_EQ(sound.m_isBGM, 1);
  EXPECT_FLOAT_EQ(sound.m_fDefaultVolume, 0.75F);

  const StoreTable& store = *tables.m_STO.at(0);
  EXPECT_EQ(store.m_Index, 1);
  EXPECT_THAT(store.m_StoreName, ElementsAre("꽃집", "Flower shop"));
  // One column holds the whole comma list, so the list does not shift the columns after it.
  EXPECT_THAT(store.m_ShowCategory, ElementsAre(0, 3, 12));
  EXPECT_EQ(store.m_ImageFileName, "store_flower");

  const SubCategoryTable& sub = *tables.m_SCA.at(0);
  EXPECT_EQ(sub.m_Index, 7);
  EXPECT_EQ(sub.m_Name, "Long hair");
  EXPECT_EQ(sub.m_BackSpriteName, "sub_long");
  EXPECT_EQ(sub.m_FrontSpriteName, "sub_long_on");
  EXPECT_EQ(sub.m_isShow, 1);
  EXPECT_EQ(sub.m_MainCatIndex, 6);

  const CosplayTable& cosplay = *tables.m_COS.at(0);
  EXPECT_EQ(cosplay.index, 1);
  EXPECT_EQ(cosplay.m_CosCharName, "Alice");
  EXPECT_EQ(cosplay.isShow, 1);
  // The list is kept as written, with its -1 and without filling up to the full number of slots.
  // The filled form is in the target's deck.
  EXPECT_THAT(cosplay.PreviewItmIndexes, ElementsAre(5, 6, 7, -1));
  EXPECT_EQ(cosplay.m_MaxClearCnt, 0);

  const DayMissionTable& mission = *tables.m_DAY.at(0);
  EXPECT_EQ(mission.m_Index, 0);
  EXPECT_THAT(mission.m_MissionMessage, ElementsAre("아이템 구매", "Buy an item"));
  EXPECT_EQ(mission.m_NeedCnt, 3);
  EXPECT_EQ(mission.m_RewardRubyCnt, 20);
  // The progress count and the list slot are run-time state too, so a fresh load resets them.
  EXPECT_EQ(mission.m_iCurCnt, 0);
  EXPECT_EQ(mission.m_DayMissionListSlot, nullptr);

  const ProfileImgTable& profile = *tables.m_PRO.at(0);
  EXPECT_EQ(profile.m_Index, 1);
  EXPECT_EQ(profile.m_FileName, "profile_cat");
  EXPECT_EQ(profile.m_OpenItemCnt, 10);

  // A full load leaves this table empty.
  EXPECT_TRUE(tables.m_PRS.empty());
}

// Profile rows reduced to (m_Index, m_FileName); nullopt for an empty position.
using Position = std::optional<std::pair<int, std::string>>;

struct PositionCase {
  const char* name;
  std::string text;
  std::vector<Position> positions;
};

// The text is cut at each CR LF and each semicolon, and the first and last pieces are dropped.
// "h\r\n1|a|0\r\n2|b|0\r\n" gives h, two rows and an empty last piece, so both rows remain.
// Without the final line end the last piece is "2|b|0" itself, and that row is lost.
TEST(GameTableManager, LinesFillPositionsByTheirLineNumber) {
  const std::pair<int, std::string> a{1, "a"};
  const std::pair<int, std::string> b{2, "b"};
  // A line becomes a record only when its first two fields both have text. Otherwise its position
  // stays empty instead of closing up, because other data, such as the user's state strings,
  // refers to rows by position.
  const PositionCase cases[] = {
      {"two lines and a final line end", "h\r\n1|a|0\r\n2|b|0\r\n", {a, b}},
      {"no final line end: the last line is dropped", "h\r\n1|a|0\r\n2|b|0", {a}},
      {"empty first field keeps its position", "h\r\n|a|0\r\n2|b|0\r\n", {std::nullopt, b}},
      {"empty second field keeps its position", "h\r\n1||0\r\n2|b|0\r\n", {std::nullopt, b}},
      {"blank line keeps its position", "h\r\n\r\n2|b|0\r\n", {std::nullopt, b}},
      {"semicolon ends a line", "h\r\n1|a|0;2|b|0\r\n", {a, b}},
      {"header only", "h\r\n", {}},
      {"extra fields are ignored", "h\r\n1|a|0|x|y\r\n", {a}},
      {"lone CR stays in the field", "h\r\n1|a\rb|0\r\n", {std::pair<int, std::string>{1, "a\rb"}}},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto loaded = ManagerWith("T", c.text).Load_PRO_CSVFile("T");
    // The message is built only when the check fails, so Error() is not called on a good result.
    ASSERT_TRUE(loaded.Ok()) << loaded.Error().m_Message;
    std::vector<Position> positions;
    for (const auto& record : loaded.Value()) {
      // Empty positions are kept as nullopt, so the comparison also notices a row that moved.
      positions.push_back(record ? Position({record->m_Index, record->m_FileName}) : std::nullopt);
    }
    EXPECT_EQ(positions, c.positions);
  }
}

struct CosplayCase {
  const char* list;
  std::vector<int> firstSlots;  // the rest must be -1
  int maxCostumeCnt;
};

// The count leaves out slots 0 and 1 and any -1 after them. "5,6,7,-1" counts only the 7, giving
// 1; "-1,-1,1,-1,2" gives 2; a full list of 33 gives 31.
TEST(GameTableManager, CosplayTargetBecomesACostumeCountedFromSlotTwo) {
  // Builds "1,2,...,33", the longest list a costume can take; one value more is an error.
  std::string all33;
  for (int i = 0; i < 33; ++i) {
    all33 += (i == 0 ? "" : ",") + std::to_string(i + 1);
  }
  std::vector<int> oneTo33(33);
  std::iota(oneTo33.begin(), oneTo33.end(), 1);
  // The last case points into all33, so that string must not change or go away while the cases are
  // used.
  const CosplayCase cases[] = {
      {"5,6,7,-1", {5, 6, 7, -1}, 1}, {"", {}, 0}, {"9,9", {9, 9}, 0}, {"-1,-1,1,-1,2", {-1, -1, 1, -1, 2}, 2},
      {all33.c_str(), oneTo33, 31},
  };
  for (const CosplayCase& c : cases) {
    SCOPED_TRACE(c.list);
    const auto loaded = ManagerWith("C", Table({std::string("1|Alice|1|") + c.list})).Load_COS_CSVFile("C");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error().m_Message;
    const CosplayTable& target = *loaded.Value().at(0);
    ASSERT_NE(target.m_pDeck, nullptr);
    std::vector<int> expected = c.firstSlots;
    // Slots the list does not reach must hold -1, so the expected list is filled up the same way.
    expected.resize(kCostumeSlotCount, -1);
    EXPECT_EQ(target.m_pDeck->m_CostumeIndex, expected);
    EXPECT_EQ(target.m_MaxCostumeCnt, c.maxCostumeCnt);
  }
}

// Each table with an empty position 0, id 3 at positions 1 and 2 and id 4 at position 3.
TextMap TablesForLookups() {
  // Builds a header, one line with an empty first field, and three rows in which each '@' is
  // replaced by the id. The empty line comes first so that a lookup meets a null pointer before it
  // reaches a match.
  const auto rows = [](std::string_view emptyLine, std::string_view pattern) {
    std::string text = "header\r\n" + std::string(emptyLine) + "\r\n";
    for (const char* id : {"3", "3", "4"}) {
      std::string line(pattern);
      // Searching from the start again is fine because the ids contain no '@', so each round
      // removes one.
      for (std::size_t at = line.find('@'); at != std::string::npos; at = line.find('@')) {
        line.replace(at, 1, id);
      }
      text += line + "\r\n";
    }
    return text;
  };
  // Each '@' pattern must have all columns of its table, since those lines become records. The
  // lines with the empty first field are not checked for columns.
  return {
      {"GameTable/ITM10", rows("|x|0|0|0|0|0|0|0|0|0|0", "@|0|n|i|r|0|1|0|0|0|0|0")},
      {"GameTable/SHT", rows("|x|0|0|0|0|0|0|0|0|0|0|0", "@|0|k|e|1|1|@|1|g|s|0|k|e")},  // gettype = id too
      {"GameTable/CAT", rows("|x|0|0|0|0|0|0|0|0|0", "@|n|-1|0|b|f|1|0|0|0|0")},
      {"GameTable/ALB5", rows("|x|0|0|0|0|0|0", "@|k|e|img|0|1|1|10")},
      {"GameTable/SDT", rows("|x|0|0", "@|Snd@|0|1.0")},
      {"GameTable/STO", rows("|x|0|0|0", "@|k|e|0|img")},
      {"GameTable/SCA", rows("|x|0|0|0|0", "@|n|b|f|1|0")},
      {"GameTable/COS", rows("|x|0|0", "@|n|1|")},
      {"GameTable/DAY", rows("|x|0|0|0", "@|k|e|1|1")},
      {"GameTable/PRO", rows("|x|0", "@|f|0")},
  };
}

// Both functions return untyped pointers, so one table of cases covers every record type.
// Comparing addresses proves that the very same record was found, not one with equal contents.
struct LookupCase {
  const char* name;
  std::function<const void*(const GameTableManager&, int)> find;
  std::function<const void*(const GameTableManager&, std::size_t)> at;
};

TEST(GameTableManager, LookupsSkipEmptyPositionsAndReturnTheFirstMatch) {
  GameTableManager tables(MemoryTextSource(TablesForLookups()));
  ASSERT_EQ(tables.LoadGameTable(), std::nullopt);
  // Through the const reference the const overloads of the lookups are called; the mutable ones
  // are tried at the end.
  const GameTableManager& constTables = tables;
  const LookupCase cases[] = {
      {"ITM", [](const GameTableManager& t, int i) { return t.Find_ITM_Table(i); },
       [](const GameTableManager& t, std::size_t p) { return t.m_ITM[p].get(); }},
      {"SHT", [](const GameTableManager& t, int i) { return t.Find_SHT_Table(i); },
       [](const GameTableManager& t, std::size_t p) { return t.m_SHT[p].get(); }},
      {"SHT by pack", [](const GameTableManager& t, int i) { return t.Find_SHT_TableByPackIndex(i); },
       [](const GameTableManager& t, std::size_t p) { return t.m_SHT[p].get(); }},
      {"CAT", [](const GameTableManager& t, int i) { return t.Find_CAT_Table(i); },
       [](const GameTableManager& t, std::size_t p) { return t.m_CAT[p].get(); }},
      {"ALB", [](const GameTableManager& t, int i) { return t.Find_ALB_Table(i); },
       [](const GameTableManager& t, std::size_t p) { return t.m_ALB[p].get(); }},
      {"STO", [](const GameTableManager& t, int i) { return t.Find_STO_Table(i); },
       [](const GameTableManager& t, std::size_t p) { return t.m_STO[p].get(); }},
      {"DAY", [](const GameTableManager& t, int i) { return t.Find_DAY_Table(i); },
       [](const GameTableManager& t, std::size_t p) { return t.m_DAY[p].get(); }},
      {"PRO", [](const GameTableManager& t, int i) { return t.Find_PRO_Table(i); },
       [](const GameTableManager& t, std::size_t p) { return t.m_PRO[p].get(); }},
      {"SDT", [](const GameTableManager& t, int i) { return t.Find_SDT_Table("Snd" + std::to_string(i)); },
       [](const GameTableManager& t, std::size_t p) { return t.m_SDT[p].get(); }},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Confirms the setup: without an empty position 0 the checks below would not show that lookups
    // skip one.
    ASSERT_EQ(c.at(constTables, 0), nullptr);
    // Id 3 is at positions 1 and 2, and the first of them must win.
    EXPECT_EQ(c.find(constTables, 3), c.at(constTables, 1));
    EXPECT_EQ(c.find(constTables, 4), c.at(constTables, 3));
    EXPECT_EQ(c.find(constTables, 0), nullptr);  // the empty position holds no default record
    // Id 5 is in no row, so the search runs to the end of the table and gives null.
    EXPECT_EQ(c.find(constTables, 5), nullptr);
  }
  // The mutable overloads find the same records, whose run-time fields can be changed in place.
  tables.Find_ITM_Table(4)->m_isBuy = 1;
  // The change shows in the table itself, because a lookup returns a pointer to the stored record
  // and not a copy.
  EXPECT_EQ(tables.m_ITM[3]->m_isBuy, 1);
}

TEST(GameTableManager, SoundLookupIsCaseSensitive) {
  GameTableManager tables(MemoryTextSource(ValidTables()));
  ASSERT_EQ(tables.LoadGameTable(), std::nullopt);
  EXPECT_EQ(tables.Find_SDT_Table("BGM_Title"), tables.m_SDT[0].get());
  EXPECT_EQ(tables.Find_SDT_Table("bgm_title"), nullptr);
  EXPECT_EQ(tables.Find_SDT_Table("BGM_TITLE"), nullptr);
  // The name is compared as given: a trailing space is not trimmed away.
  EXPECT_EQ(tables.Find_SDT_Table("BGM_Title "), nullptr);
}

// Each case has exactly one faulty table in an otherwise good set, and states the error's text,
// resource and line.
struct ErrorCase {
  const char* name;
  std::string resource;             // the table replaced by `text`
  std::optional<std::string> text;  // nullopt: the resource is missing
  std::string message;
  std::size_t line;
};

TEST(GameTableManager, MalformedTablesStopLoadingWithAnErrorNamingTheLine) {
  const std::string itemLine = "101|3|Ribbon|icon_101|itm_101|1|1|120|15|7|2|102";
  // The first "1" and 33 more make 34 values, one above the 33 slots.
  std::string list34 = "1";
  for (int i = 1; i < 34; ++i) {
    list34 += ",1";
  }
  const ErrorCase cases[] = {
      {"too few fields", "GameTable/ITM10", Table({itemLine, "102|3|Bow|icon|itm|1|1"}),
       "GameTable/ITM10 line 3, column 7 (m_isPrice): missing; the line has only 7 fields", 3},
      {"non-number", "GameTable/ITM10", Table({itemLine, itemLine, itemLine, "104|3|Bow|i|r|1|1|12x|0|0|0|0"}),
       "GameTable/ITM10 line 5, column 7 (m_isPrice): \"12x\" is not an integer", 5},
      {"integer out of range", "GameTable/CAT", Table({"0|Hair|5|2147483648|b|f|1|0|0|0|0"}),
       "GameTable/CAT line 2, column 3 (m_Sort): \"2147483648\" is out of range for 32-bit integers", 2},
      {"a line of one field", "GameTable/PRO", Table({"1"}),
       "GameTable/PRO line 2, column 1 (m_FileName): missing; the line has only 1 field", 2},
      {"second language column missing", "GameTable/SHT", Table({"0|1|보석"}),
       "GameTable/SHT line 2, column 3 (itemname): missing; the line has only 3 fields", 2},
      {"float with a comma", "GameTable/SDT", Table({"1|BGM_Title|1|0,5"}),
       "GameTable/SDT line 2, column 3 (m_fDefaultVolume): \"0,5\" is not a decimal number", 2},
      {"float duration", "GameTable/ALB5", Table({"1|k|e|img|0|1|1|ten"}),
       "GameTable/ALB5 line 2, column 7 (m_NeedMin): \"ten\" is not a decimal number", 2},
      {"bad comma list", "GameTable/STO", Table({"1|k|e|0,,3|img"}),
       "GameTable/STO line 2, column 3 (m_ShowCategory): \"0,,3\" is not a comma list of integers", 2},
      {"costume longer than 33 slots", "GameTable/COS", Table({"1|Alice|1|" + list34}),
       "GameTable/COS line 2, column 3 (PreviewItmIndexes): 34 values; a costume has 33 slots", 2},
      {"semicolon inside a text", "GameTable/ITM10", Table({"101|3|Rib;bon|icon|itm|1|1|0|0|0|0|0"}),
       "GameTable/ITM10 line 2, column 3 (IconFileName): missing; the line has only 3 fields", 2},
      {"file line after a semicolon", "GameTable/PRO", Table({"1|a|0;2|b|x"}),
       "GameTable/PRO line 2, column 2 (m_OpenItemCnt): \"x\" is not an integer", 2},
      {"lone LF inside a line", "GameTable/PRO", Table({"1|a|0\n2|b|0"}),
       "GameTable/PRO line 2, column 2 (m_OpenItemCnt): \"0\\n2\" is not an integer", 2},
      {"lone LF line ends", "GameTable/DAY", std::string("h\n0|k|e|1|1\n"),
       "GameTable/DAY: the text is a single line; table lines must end with CR LF", 0},
      {"missing resource", "GameTable/SCA", std::nullopt, "GameTable/SCA: resource not found", 0},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that a change made for one case does not reach the next.
    TextMap texts = ValidTables();
    if (c.text) {
      texts[c.resource] = *c.text;
    } else {
      // Removing the entry is how a resource that does not exist is simulated; an empty text would
      // be a different case.
      texts.erase(c.resource);
    }
    GameTableManager tables(MemoryTextSource(std::move(texts)));
    const std::optional<TableError> error = tables.LoadGameTable();
    // Must stop the test on failure, because the lines below dereference the error.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->m_Message, c.message);
    EXPECT_EQ(error->m_Resource, c.resource);
    EXPECT_EQ(error->m_Line, c.line);
    // The flag may only be set after a complete load, so one bad table is enough to keep it false.
    EXPECT_FALSE(tables.m_LoadTable);
  }
}

TEST(GameTableManager, TablesFromTheFailingOneOnStayUnloaded) {
  TextMap texts = ValidTables();
  // The first ten fields are good and only the last one fails, so this also shows that a row that
  // is mostly read does not end up in the table.
  texts["GameTable/CAT"] = Table({"0|Hair|5|2|tab_hair|tab_hair_on|1|6|-40|300|x"});
  GameTableManager tables(MemoryTextSource(std::move(texts)));
  const std::optional<TableError> error = tables.LoadGameTable();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->m_Message, "GameTable/CAT line 2, column 10 (m_RandomRandomShow): \"x\" is not an integer");
  EXPECT_FALSE(tables.m_LoadTable);
  // Items and shop are read before the categories and keep their rows. A failed load is not rolled
  // back, so callers must go by the returned error or the flag and not by whether a table has
  // rows.
  EXPECT_EQ(tables.m_ITM.size(), 1U);
  EXPECT_EQ(tables.m_SHT.size(), 1U);
  EXPECT_TRUE(tables.m_CAT.empty());
  EXPECT_TRUE(tables.m_ALB.empty());
  EXPECT_TRUE(tables.m_SDT.empty());
  EXPECT_TRUE(tables.m_STO.empty());
  EXPECT_TRUE(tables.m_SCA.empty());
  EXPECT_TRUE(tables.m_COS.empty());
  EXPECT_TRUE(tables.m_DAY.empty());
  EXPECT_TRUE(tables.m_PRO.empty());
  // A lookup in a table that was not loaded finds nothing and returns null, even for an id that
  // the text contained.
  EXPECT_EQ(tables.Find_CAT_Table(0), nullptr);
}

TEST(GameTableManager, EmptyPositionsAreNotCheckedForColumns) {
  // Only lines that become records must have every column.
  const auto loaded = ManagerWith("T", Table({"|only one", "1||", "1|f|2"})).Load_PRO_CSVFile("T");
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().m_Message;
  // All three lines keep a position. The first has an empty first field and the second an empty
  // second field, so neither becomes a record, although both lack a usable last column.
  ASSERT_EQ(loaded.Value().size(), 3U);
  EXPECT_EQ(loaded.Value()[0], nullptr);
  EXPECT_EQ(loaded.Value()[1], nullptr);
  EXPECT_EQ(loaded.Value()[2]->m_OpenItemCnt, 2);
}

}  // namespace
}  // namespace cv
