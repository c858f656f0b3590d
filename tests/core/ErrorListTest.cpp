/*
 * Checks how numbered texts are loaded from a table, looked up by number and handed out to labels.
 * Load feeds an in-memory table to ErrorList, whose texts are static and pile up from one load to
 * the next. The fixture therefore clears them around each test, and a test that changes language
 * clears them in between.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/ErrorList.h"

namespace cv {
namespace {

// Header, data lines, each ended by CR LF.
std::string Table(std::initializer_list<std::string_view> lines) {
  std::string text = "m_Index|Korean|English\r\n";
  for (const std::string_view line : lines) {
    text.append(line).append("\r\n");
  }
  return text;
}

class ErrorListTest : public ::testing::Test {
 protected:
  void SetUp() override { ErrorList::Clear(); }
  void TearDown() override { ErrorList::Clear(); }

  // Language index 0 picks the Korean column and 1 the English one. The result is empty on success
  // and otherwise describes the malformed line or the missing resource.
  static std::optional<TableError> Load(std::string text, int languageIndex) {
    return ErrorList::Load_ErrorListFile(MemoryTextSource({{"GameTable/ErrorList", std::move(text)}}),
                                         ErrorList::kResource, languageIndex);
  }
};

TEST_F(ErrorListTest, TextsComeInThePlayersLanguage) {
  const std::string table = Table({"108|보석이 부족해요.|You don't have enough jewels.", "20001|닫기|Close"});
  ASSERT_EQ(Load(table, 0), std::nullopt);
  EXPECT_EQ(ErrorList::GetErrorText(108), "보석이 부족해요.");
  // Without this Clear the Korean text for 108 would still win over the English one loaded next.
  ErrorList::Clear();
  ASSERT_EQ(Load(table, 1), std::nullopt);
  EXPECT_EQ(ErrorList::GetErrorText(108), "You don't have enough jewels.");
  EXPECT_EQ(ErrorList::GetErrorText(20001), "Close");
  EXPECT_EQ(ErrorList::GetErrorText(999), "");
}

TEST_F(ErrorListTest, SkipsHalfEmptyLinesAndTheFirstOfTwoNumbersWins) {
  ASSERT_EQ(Load(Table({"|없음|none", "5||empty Korean", "6|첫째|first", "6|둘째|second"}), 1), std::nullopt);
  EXPECT_EQ(ErrorList::GetErrorText(5), "");
  EXPECT_EQ(ErrorList::GetErrorText(6), "first");
  // A later load appends; what was loaded first still wins.
  ASSERT_EQ(Load(Table({"6|셋째|third", "7|일곱|seven"}), 1), std::nullopt);
  EXPECT_EQ(ErrorList::GetErrorText(6), "first");
  EXPECT_EQ(ErrorList::GetErrorText(7), "seven");
}

TEST_F(ErrorListTest, AMalformedLineIsNamedAndTheGoodLinesStillLoad) {
  const std::optional<TableError> badNumber = Load(Table({"1|하나|one", "x2|둘|two", "3|셋|three"}), 0);
  ASSERT_TRUE(badNumber);
  EXPECT_EQ(badNumber->m_Message, "GameTable/ErrorList line 3, column 0 (m_Index): \"x2\" is not an integer");
  EXPECT_EQ(ErrorList::GetErrorText(1), "하나");
  EXPECT_EQ(ErrorList::GetErrorText(3), "셋");

  // The missing English column is an error even when Korean is loaded, and the Korean text of that
  // line is not stored.
  const std::optional<TableError> noEnglish = Load(Table({"4|넷"}), 0);
  ASSERT_TRUE(noEnglish);
  EXPECT_EQ(noEnglish->m_Message, "GameTable/ErrorList line 2, column 2 (m_Text): missing; the line has only 2 fields");
  EXPECT_EQ(ErrorList::GetErrorText(4), "");

  const std::optional<TableError> missing =
      ErrorList::Load_ErrorListFile(MemoryTextSource({}), ErrorList::kResource, 0);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->m_Message, "GameTable/ErrorList: resource not found");
}

TEST_F(ErrorListTest, InitVoidDefaultTextOffersEveryFixedLabelItsText) {
  ASSERT_EQ(Load(Table({"19999|밖|outside", "20000|처음|first", "20700|끝|last", "20701|밖|outside"}), 1),
            std::nullopt);
  std::map<int, std::string> labels;
  ErrorList::InitVoidDefaultText([&labels](int id, const std::string& text) { labels[id] = text; });
  // Both ends are included: 20700 - 20000 + 1 = 701 labels. Numbers without a text, such as 20350,
  // are still offered, with an empty string.
  EXPECT_EQ(labels.size(), 701u);
  EXPECT_EQ(labels.begin()->first, 20000);
  EXPECT_EQ(labels.rbegin()->first, 20700);
  EXPECT_EQ(labels[20000], "first");
  EXPECT_EQ(labels[20700], "last");
  EXPECT_EQ(labels[20350], "");
}

}  // namespace
}  // namespace cv
