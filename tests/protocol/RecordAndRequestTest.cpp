// The request builder and the record writer and reader: names in the command's order, and a clear
// error for a key out of place or a field left unset.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "protocol/CommandIndex.h"
#include "protocol/Commands.h"
#include "protocol/RecordView.h"
#include "protocol/RecordWriter.h"
#include "protocol/RequestBuilder.h"

namespace cv::protocol {
namespace {

TEST(MakeRequest, PutsSelectFirstThenTheKeysInTheCommandsOrder) {
  // A key given as nullopt is not dropped: it keeps its name and place in the result, with no
  // value.
  const RequestMembers members = MakeRequest<BuyItem>({{"UserID", "7"}, {"Ads", "1"}, {"BuyItemIndex", std::nullopt}});
  EXPECT_EQ(members,
            (RequestMembers{{"select", "buyitem"}, {"UserID", "7"}, {"Ads", "1"}, {"BuyItemIndex", std::nullopt}}));
}

TEST(MakeRequest, NamesAKeyGivenOutOfPlace) {
  // Caught by hand rather than with EXPECT_THROW because the message matters too: it must name the
  // command, the key found and the key expected in that position.
  try {
    MakeRequest<BuyItem>({{"UserID", "7"}, {"BuyItemIndex", "3"}, {"Ads", "1"}});
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "buyitem request: key BuyItemIndex given where Ads belongs");
  }
}

TEST(RecordWriter, WritesByNameInTheRecordsOrderAndNamesAFieldLeftUnset) {
  RecordWriter<LobbyAdsReward::Record> record;
  // The fields are set out of order and one is left out, so the result below can only be right if
  // names decide the position. The value 9000000000 does not fit in 32 bits, which checks that the
  // writer keeps the full 64.
  record.Set("TodayLobbyShowAdsCnt", 1).Set("HaveJewel", std::int64_t{9000000000}).Set("JewelsGranted", "200");
  try {
    (void)record.Fields();
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "answer record: field 2 (LobbyShowAdsCnt) is not set");
  }
  // The failed Fields call leaves the values already set in place, so filling the gap is enough.
  record.Set("LobbyShowAdsCnt", 4);
  EXPECT_EQ(record.Fields(), (std::vector<std::string>{"200", "9000000000", "4", "1"}));
}

TEST(RecordView, ReadsByNameAndGivesEmptyForAFieldTheRecordLacks) {
  const std::vector<std::string_view> fields = {"12", "700"};
  const RecordView<BuyItem::Record> full(fields);
  EXPECT_TRUE(full.IsComplete());
  EXPECT_EQ(full["HaveJewel"], "700");
  // The same two fields cut down to one. The name missing from the short record reads as empty
  // text instead of reaching past the end of the span.
  const RecordView<BuyItem::Record> shortOne(std::span<const std::string_view>(fields).first(1));
  EXPECT_FALSE(shortOne.IsComplete());
  EXPECT_EQ(shortOne["ItemIndex"], "12");
  EXPECT_EQ(shortOne["HaveJewel"], "");
}

TEST(CommandIndex, HoldsEveryCommandOnceAndFindsThemByName) {
  std::set<std::string_view> names;
  for (const CommandInfo& command : AllCommands()) {
    // The second member of insert's result is false when the name was already there, so a
    // duplicate is reported by name.
    EXPECT_TRUE(names.insert(command.m_Name).second) << command.m_Name;
    // Compares addresses: the lookup must return the index's own entry, not an equal copy.
    EXPECT_EQ(FindCommand(command.m_Name), &command);
    EXPECT_FALSE(command.m_Keys.empty()) << command.m_Name;
  }
  EXPECT_EQ(names.size(), kCommandCount);
  EXPECT_EQ(FindCommand("getcharinfo")->m_Records[0][1], "CostumeIndex");
  EXPECT_EQ(FindCommand("login")->m_Records[0].size(), 40u);
  // "select" is the member that carries a command's name in a request, not a command, so the
  // lookup gives null.
  EXPECT_EQ(FindCommand("select"), nullptr);
}

}  // namespace
}  // namespace cv::protocol
