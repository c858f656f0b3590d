/*
 * Drives UserData directly: the lenient splitting of comma strings, the language index, the labels
 * it writes through callbacks, and the loaders that copy a comma string into the run-time columns
 * of the game tables. The label tests register lambdas that write into local strings, so what
 * UserData shows can be read back at once. The state-string tests share a fixture with one user
 * and one set of tables. They build rows by hand, load a string and compare the rows, and where
 * warnings matter they start a log capture before loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "platform/base/Log.h"

namespace cv {
namespace {

// A bad piece still takes its place as -1, so the later numbers keep their positions: "1,,3" gives
// 1, -1, 3. A leading plus sign counts as bad, and so does 2147483648, which is one above the
// largest 32-bit integer.
TEST(UserData, DotSplitGivesMinusOneForPiecesThatDoNotParse) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {}},
      {"5", {5}},
      {"1,,3", {1, -1, 3}},
      {"7,", {7, -1}},
      {"-,+4,x,-12", {-1, -1, -1, -12}},
      {"2147483648,12", {-1, 12}},
  };
  for (const auto& [text, values] : cases) {
    // The 99 must be gone afterwards, even for the empty text, which yields no pieces at all.
    std::vector<int> dest = {99};
    UserData::DotSplit(dest, text);
    EXPECT_EQ(dest, values) << '"' << text << '"';
  }
}

TEST(UserData, LanguageIndexIsZeroOnlyForKorean) {
  EXPECT_EQ(UserData(SystemLanguage::Korean).m_SelectedLanguageIndex, 0);
  // Unknown is in the list because index 1 is also the fallback for a language that could not be
  // determined.
  for (const SystemLanguage other : {SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::German,
                                     SystemLanguage::ChineseSimplified, SystemLanguage::Unknown}) {
    EXPECT_EQ(UserData(other).m_SelectedLanguageIndex, 1);
  }
}

TEST(UserData, SetJewelAndSetNickNameWriteEveryRegisteredLabel) {
  UserData user(SystemLanguage::English);
  std::string panel = "scene text";
  std::string store = "scene text";
  std::string nickName;
  // The lambdas refer to the local strings, so SetJewel and SetNickName may only run while those
  // strings exist.
  user.AddJewelLabel([&panel](const std::string& text) { panel = text; });
  user.AddJewelLabel([&store](const std::string& text) { store = text; });
  user.AddNickNameLabel([&nickName](const std::string& text) { nickName = text; });
  EXPECT_EQ(panel, "scene text");  // registering writes nothing

  user.SetJewel(1234567);
  EXPECT_EQ(user.m_HaveJewel, 1234567);
  EXPECT_EQ(panel, "1,234,567");
  EXPECT_EQ(store, "1,234,567");
  // Five billion does not fit in 32 bits, so the total and its formatting must both use a wider
  // type.
  user.SetJewel(5'000'000'000);
  EXPECT_EQ(store, "5,000,000,000");

  user.SetNickName("별빛소녀");
  EXPECT_EQ(user.m_NickName, "별빛소녀");
  EXPECT_EQ(nickName, "별빛소녀");
}

TEST(UserData, TheLabelsHoldBackFlyingJewelsAndNeverShowMoreThanTheServersTotal) {
  UserData user(SystemLanguage::English);
  std::string panel;
  user.AddJewelLabel([&panel](const std::string& text) { panel = text; });
  user.SetJewel(1000);
  // The steps build on each other. The label shows the total minus the jewels held back, but not
  // less than 0: 1000 - 200 = 800, then 120 land and 80 stay held, so a total of 500 shows 420. A
  // landing with nothing held changes nothing. Holding 900 against 500 shows 0, yet all 900 stay
  // held, which is why a total of 1300 then shows 400.
  const struct {
    const char* step;
    std::function<void()> run;
    const char* shown;
  } steps[] = {
      {"a gain of 200 flies", [&] { user.HoldBackJewel(200); }, "800"},
      {"120 land", [&] { user.LandJewel(120); }, "920"},
      {"a purchase: the server's total drops", [&] { user.SetJewel(500); }, "420"},
      {"the rest lands", [&] { user.LandJewel(80); }, "500"},
      {"a stray landing", [&] { user.LandJewel(50); }, "500"},
      {"more flies than the total", [&] { user.HoldBackJewel(900); }, "0"},
      {"a negative share is nothing", [&] { user.HoldBackJewel(-40); }, "0"},
      {"a new total", [&] { user.SetJewel(1300); }, "400"},
      {"all lands", [&] { user.LandJewel(900); }, "1,300"},
  };
  for (const auto& s : steps) {
    s.run();
    EXPECT_EQ(panel, s.shown) << s.step;
    EXPECT_LE(user.ShownJewel(), user.m_HaveJewel) << s.step;
  }
  EXPECT_EQ(user.m_HaveJewel, 1300) << "only SetJewel changes the total";
}

// Item, shop and job tables whose run-time columns start at 5, so a kept value shows.
class StateStrings : public ::testing::Test {
 protected:
  // Clears first, so a loop over cases does not see values written by the case before.
  void Rows(std::size_t count) {
    tables.m_ITM.clear();
    for (std::size_t i = 0; i < count; ++i) {
      tables.m_ITM.push_back(std::make_unique<ItemTable>());
      tables.m_ITM.back()->m_isBuy = 5;
    }
  }
  // An empty row is reported as -99, which keeps the other values at their positions in the
  // comparison.
  std::vector<int> Owned() const {
    std::vector<int> values;
    for (const auto& row : tables.m_ITM) {
      values.push_back(row ? row->m_isBuy : -99);
    }
    return values;
  }

  UserData user{SystemLanguage::English};
  // The source holds no texts. The tests fill the row vectors themselves and do not load the
  // tables.
  GameTableManager tables{MemoryTextSource({})};
};

TEST_F(StateStrings, EachPieceFillsItsRowAndExtraPiecesAreIgnored) {
  // Values are stored as they come, 7 included, not reduced to 0 or 1. The third piece for two
  // rows is dropped without a warning. An empty string leaves all rows alone and is silent too,
  // unlike a non-empty string with too few pieces.
  const struct {
    std::size_t rows;
    const char* text;
    std::vector<int> owned;
  } cases[] = {
      {3, "1,0,1", {1, 0, 1}},
      {3, "7,0,1", {7, 0, 1}},
      {2, "1,0,1", {1, 0}},
      {3, "", {5, 5, 5}},
  };
  for (const auto& c : cases) {
    Rows(c.rows);
    const LogCapture log;
    user.LoadBuyItemStateString(tables, c.text);
    EXPECT_EQ(Owned(), c.owned) << c.text;
    EXPECT_EQ(log.Text(), "") << c.text;
  }
}

// The rows are default-made and have no distinct ids, so pieces are matched to rows by position
// alone.
TEST_F(StateStrings, ShopAndJobStringsFillTheirOwnColumns) {
  tables.m_SHT.push_back(std::make_unique<ShopTable>());
  tables.m_SHT.push_back(std::make_unique<ShopTable>());
  tables.m_ALB.push_back(std::make_unique<AlbaTable>());
  user.LoadShopItemBuyStateString(tables, "2,3");
  user.LoadAlbaCntStateString(tables, "4");
  EXPECT_EQ(tables.m_SHT[0]->m_BuyCnt, 2);
  EXPECT_EQ(tables.m_SHT[1]->m_BuyCnt, 3);
  EXPECT_EQ(tables.m_ALB[0]->m_iCnt, 4);
}

TEST_F(StateStrings, BadPositionsKeepTheirValuesAndAreNamedInAWarning) {
  Rows(4);
  const LogCapture log;
  // The final comma makes a third, empty piece. Positions 1 and 2 therefore have pieces that do
  // not parse and position 3 has none. All three keep their 5; the -1 that DotSplit gives for a
  // bad piece must not reach the table.
  user.LoadBuyItemStateString(tables, "1,x,");
  EXPECT_EQ(Owned(), (std::vector<int>{1, 5, 5, 5}));
  EXPECT_THAT(log.Text(),
              ::testing::HasSubstr("buy-item state string, position 1: piece \"x\" is not a 32-bit integer"));
  EXPECT_THAT(log.Text(), ::testing::HasSubstr("buy-item state string, position 2: piece \"\" is not"));
  EXPECT_THAT(log.Text(), ::testing::HasSubstr("position 3: no piece (the string has 3 pieces for 4 rows)"));
}

TEST_F(StateStrings, AnEmptyTablePositionSkipsItsPiece) {
  Rows(3);
  // The piece for the empty row is used up, not handed to the next row: the 0 still lands at
  // position 2.
  tables.m_ITM[1].reset();
  const LogCapture log;
  user.LoadBuyItemStateString(tables, "1,1,0");
  EXPECT_EQ(Owned(), (std::vector<int>{1, -99, 0}));
  EXPECT_TRUE(log.Contains("buy-item state string, position 1: the table row is empty; piece \"1\" is not used"));
}

TEST_F(StateStrings, AStringOfGarbageLogsAFewLinesNotOnePerRow) {
  Rows(100);
  const LogCapture log;
  // 199 commas make 200 empty pieces, but only the 100 that have a row count as problems. Ten are
  // logged, positions 0 to 9, and the other 90 are summed up in one line.
  user.LoadBuyItemStateString(tables, std::string(199, ','));
  EXPECT_EQ(Owned(), std::vector<int>(100, 5));
  EXPECT_TRUE(log.Contains("position 9:"));
  EXPECT_FALSE(log.Contains("position 10:"));
  EXPECT_TRUE(log.Contains("buy-item state string: 90 more problems not shown"));
}

}  // namespace
}  // namespace cv
