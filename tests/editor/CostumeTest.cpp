// The costume string, the category defaults and the current-costume file.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ShippedTables.h"
#include "TempFolder.h"
#include "core/FileIO.h"
#include "core/UserData.h"
#include "editor/Costume.h"
#include "editor/CurCostumeState.h"

namespace cv::test {
namespace {

// Gives every slot its own consecutive value, so a dropped, shifted or swapped slot shows up in a
// comparison: Iota(500, 33) is 500 to 532.
std::vector<int> Iota(int first, std::size_t count) {
  std::vector<int> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = first + static_cast<int>(i);
  }
  return values;
}

// Builds the expected text apart from MakeCostumeString. The comma goes before each value but the
// first, so nothing trails and an empty vector gives an empty string.
std::string Joined(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i > 0 ? "," : "") + std::to_string(values[i]);
  }
  return text;
}

TEST(CostumeString, ThirtyThreeValuesWithNoTrailingComma) {
  DeckInfo fresh;
  EXPECT_EQ(MakeCostumeString(fresh), Joined(std::vector<int>(33, -1)));

  const struct {
    std::vector<int> costume;
    std::string text;
  } cases[] = {
      {Iota(1, 33), Joined(Iota(1, 33))},
      {{5, -1, 12}, "5,-1,12," + Joined(std::vector<int>(30, -1))},  // short: the missing slots are empty
      {Iota(100, 40), Joined(Iota(100, 33))},                        // long: only the 33 slots
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeCostumeString(c.costume), c.text);
  }
  // Written and parsed back, a costume is the same.
  std::vector<int> parsed;
  UserData::DotSplit(parsed, MakeCostumeString(Iota(1, 33)));
  EXPECT_EQ(parsed, Iota(1, 33));
}

TEST(CostumeString, ParsingKeepsThePiecesItGets) {
  DeckInfo deck;
  UserData::DotSplit(deck.m_CostumeIndex, "");
  EXPECT_TRUE(deck.m_CostumeIndex.empty());
  // Four pieces must stay four values: the unreadable "x" and the empty piece become -1 instead of
  // being dropped, because dropping them would move 7 from slot 3 to an earlier slot.
  UserData::DotSplit(deck.m_CostumeIndex, "3,x,,7");
  EXPECT_EQ(deck.m_CostumeIndex, (std::vector<int>{3, -1, -1, 7}));
}

TEST(CostumeDefaults, ApplyFillsEmptySlotsAndKeepsTheRest) {
  const GameTableManager& tables = EditorShippedTables();
  const std::vector<int> defaults = DefaultCostume();
  ASSERT_EQ(defaults.size(), 33u);
  // Guards the check of slot 6 further down, which only means something while that default is -1.
  ASSERT_EQ(defaults[6], -1) << "slot 6 (coat) has no default";

  DeckInfo current;
  current.m_CostumeIndex = Iota(500, 33);
  // Two values: slot 0 is worn, slot 1 takes its default, slots 2 and later keep theirs.
  ApplyCostume(current, std::vector<int>{4, -1}, tables);
  // Slots 2 to 32 must keep 502 to 532, since the two given values say nothing about them; only
  // slots 0 and 1 differ.
  std::vector<int> expected = Iota(500, 33);
  expected[0] = 4;
  expected[1] = defaults[1];
  EXPECT_EQ(current.m_CostumeIndex, expected);

  // Beyond 33 nothing is read; a slot whose default is -1 stays empty.
  std::vector<int> given(40, -1);
  ApplyCostume(current, given, tables);
  EXPECT_EQ(current.m_CostumeIndex, defaults);
  EXPECT_EQ(current.m_CostumeIndex[6], -1);

  // Its own slots as the source.
  current.m_CostumeIndex[0] = -1;
  // Slot 0 was emptied first so that there is something to fill while the source and the target
  // are the same vector.
  ApplyCostume(current, current.m_CostumeIndex, tables);
  EXPECT_EQ(current.m_CostumeIndex, defaults);

  // Starts from a costume of only 20 values: a reset must bring back all 33 slots, not just those
  // present.
  current.m_CostumeIndex = Iota(1, 20);
  ResetCostume(current, tables);
  EXPECT_EQ(current.m_CostumeIndex, defaults);
}

class CurCostumeFile : public ::testing::Test {
 protected:
  // Binary mode keeps "\n" as one byte on every platform. The temporary stream closes at the end
  // of the statement, so the bytes are on disk before the load.
  void WriteRaw(const std::string& bytes) const {
    std::ofstream(files.pathForDocumentsFile(kCurCostumeStateFile), std::ios::binary) << bytes;
  }

  // Must be declared before files, which is initialised from its path.
  TempFolder temp;
  FileIO files{temp.Path()};
};

TEST_F(CurCostumeFile, SavesOneLine) {
  DeckInfo deck;
  deck.m_CostumeIndex = Iota(1, 33);
  ASSERT_TRUE(SaveCurCostumeState(files, deck));
  // The name is spelled out instead of using kCurCostumeStateFile, so a changed constant, which
  // would orphan saved costumes, fails here.
  std::ifstream in(files.pathForDocumentsFile("CurCostumeState"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Joined(Iota(1, 33)) + "\n");
}

TEST_F(CurCostumeFile, LoadCases) {
  const std::vector<int> defaults = DefaultCostume();
  std::vector<int> fourThenDefaults = defaults;
  fourThenDefaults[0] = 4;
  std::vector<int> parsedPieces = defaults;
  parsedPieces[0] = 3;
  parsedPieces[3] = 7;  // "x" and the empty piece became -1 and took their defaults

  // "empty file" and "empty line" differ on purpose: with no bytes the defaults are applied, while
  // a lone newline holds an empty costume and leaves the deck at 900 to 932.
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // none: no file
    CurCostumeLoad result;
    std::vector<int> costume;
  } cases[] = {
      {"no file", std::nullopt, CurCostumeLoad::Defaults, defaults},
      {"empty file", "", CurCostumeLoad::Defaults, defaults},
      {"empty line", "\n", CurCostumeLoad::Unchanged, Iota(900, 33)},
      {"two values", "4,-1\n", CurCostumeLoad::FromFile, fourThenDefaults},
      {"not numbers", "3,x,,7\n", CurCostumeLoad::FromFile, parsedPieces},
      {"forty values", Joined(Iota(1, 40)) + "\n", CurCostumeLoad::FromFile, Iota(1, 33)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's file, or "no file" would depend on the order of the cases.
    // Removing a file that does not exist is not an error.
    std::filesystem::remove(files.pathForDocumentsFile(kCurCostumeStateFile));
    if (c.bytes) {
      WriteRaw(*c.bytes);
    }
    DeckInfo deck;
    deck.m_CostumeIndex = Iota(900, 33);
    EXPECT_EQ(LoadCurCostumeState(files, EditorShippedTables(), deck), c.result);
    EXPECT_EQ(deck.m_CostumeIndex, c.costume);
  }
}

}  // namespace
}  // namespace cv::test
