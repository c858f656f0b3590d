// savecostume and deletecostume on SQLite and PostgreSQL: the costume string checked against the item
// table, the slots' categories and the player's items, the capacity and its purchase, and costumes
// deleted by their owner only.
#include <gtest/gtest.h>

#include "PlayerSession.h"
#include "server/commands/SaveCostumeCommand.h"

namespace cv {
namespace {

using protocol::GetCharInfo;
using protocol::SaveCostume;
using test::Backend;
using test::PlayerSession;
using test::ServerHarness;

// The category defaults: a costume every new player may wear.
std::vector<std::string> DefaultSlots() {
  std::vector<std::string> slots;
  // Slot i takes its value from row i of m_CAT, so a slot number and a position in the category
  // table mean the same thing in all these tests.
  for (const auto& category : test::ShippedTables().m_CAT) {
    slots.push_back(std::to_string(category->m_DefaultItemIndex));
  }
  return slots;
}

std::string Join(const std::vector<std::string>& slots) {
  std::string out;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The comma goes before every value but the first, and an empty value still keeps its place:
    // "1", "", "3" gives "1,,3". The refused strings below rely on that to hold an empty slot
    // without changing the count.
    out += (i > 0 ? "," : "") + slots[i];
  }
  return out;
}

// The defaults with slot `slot` holding `value`.
std::string CostumeWith(std::size_t slot, const std::string& value) {
  std::vector<std::string> slots = DefaultSlots();
  // at() throws on a slot past the end, so an item whose Category is no slot ends the test instead
  // of writing outside the vector. A negative Category, cast to size_t, is a huge number and
  // throws too.
  slots.at(slot) = value;
  return Join(slots);
}

// Each test runs once per backend on its own server with one player session. The helpers send
// whatever costume or id text they are given, so malformed values reach the server as written.
class Costumes : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // The skip stands before the harness is built, so a machine without PostgreSQL still runs the
    // SQLite half.
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
    // The shipped table and the protocol constant must agree. If they drifted apart, every default
    // costume would have the wrong length and the tests would fail for a misleading reason; a
    // fatal failure here keeps the test body from running.
    ASSERT_EQ(DefaultSlots().size(), kCostumeSlotCount);
    m_server = std::make_unique<ServerHarness>(GetParam());
    m_player = std::make_unique<PlayerSession>(*m_server, "closet-device");
  }

  test::ParsedAnswer Save(PlayerSession& player, const std::string& costume) {
    return player.Send<SaveCostume>({{"UserID", player.Account()}, {"CostumeIndex", costume}});
  }
  test::ParsedAnswer Save(const std::string& costume) { return Save(*m_player, costume); }
  test::ParsedAnswer Delete(PlayerSession& player, const std::string& id) {
    return player.Send<protocol::DeleteCostume>({{"UserID", player.Account()}, {"DeleteCostumeIndex", id}});
  }

  // Writes the purchase count straight into the table, without paying for it in the shop. The
  // count replaces an earlier one and is not added to it, so calling this twice with 1 leaves 1.
  // The row must be the index of an m_SHT entry.
  void SetShopBuys(std::int64_t row, std::int64_t count) {
    m_player->Exec(
        "INSERT INTO player_shop_buys (player_id, shop_index, buy_count) VALUES ($1, $2, $3) "
        "ON CONFLICT (player_id, shop_index) DO UPDATE SET buy_count = $3",
        {m_player->Id(), row, count});
  }

  // The session is built on the server, so the server is declared first: members are destroyed in
  // reverse order, and the session goes before the server it uses.
  std::unique_ptr<ServerHarness> m_server;
  std::unique_ptr<PlayerSession> m_player;
};

TEST_P(Costumes, ASavedCostumeComesBackInItsPlainFormWithItsId) {
  std::vector<std::string> slots = DefaultSlots();
  slots[6] = "-1";
  const test::ParsedAnswer saved = Save(Join(slots));
  ASSERT_EQ(saved.m_Command, "savecostume");
  ASSERT_EQ(saved.m_Code, "1");
  // Fatal, because the next lines index the first record.
  ASSERT_EQ(saved.m_Records.size(), 1u);
  ASSERT_EQ(saved.m_Records[0].size(), SaveCostume::Record::kSize);
  const auto record = test::Fields<SaveCostume::Record>(saved.m_Records[0]);
  EXPECT_EQ(record["UserID"], m_player->Account());
  EXPECT_EQ(record["CostumeIndex"], CostumeWith(6, "-1"));

  // The listing is compared with the reply to the save, not with the request, so the id handed out
  // on saving must be the one the player can later list and delete.
  const test::ParsedAnswer listed = m_player->Send<GetCharInfo>();
  ASSERT_EQ(listed.m_Records.size(), 1u);
  EXPECT_EQ(listed.m_Records[0], protocol::RecordWriter<GetCharInfo::Record>()
                                     .Set("Id", record["Id"])
                                     .Set("CostumeIndex", record["CostumeIndex"])
                                     .Fields());
}

TEST_P(Costumes, OnlyThirtyThreeValuesOfWearableItemsInTheirSlotsAreSaved) {
  constexpr std::size_t kBodySlot = 0;
  constexpr std::size_t kHairSlot = 2;
  constexpr std::size_t kBackHairSlot = 3;
  // This item is refused in the list below and accepted after BuyItem with the same costume
  // string, which shows that ownership alone made the difference.
  const ItemTable& priced = test::ItemOfBuyType(protocol::BuyType::Jewels);
  const int hairDefault = test::ShippedTables().m_CAT.at(kHairSlot)->m_DefaultItemIndex;
  // The default hair is left out, so that the accepted save further down proves a free item other
  // than the default may be worn.
  const ItemTable& freeHair = test::ShippedItem([&](const ItemTable& item) {
    return item.Category == static_cast<int>(kHairSlot) && item.m_BuyType == 0 && item.index != hairDefault;
  });
  // The dress-up room lets anyone wear reward and prize items that no store sells.
  const ItemTable& prize =
      test::ShippedItem([](const ItemTable& item) { return item.m_BuyType == 3 && item.m_iSTOIndex == 0; });
  // A buy type of 100 or more is itself the pack's index: the shop row that sells the pack is
  // looked up with it below.
  const ItemTable& pack = test::ShippedItem([](const ItemTable& item) { return item.m_BuyType >= 100; });
  std::vector<std::string> shortOne = DefaultSlots();
  shortOne.pop_back();
  std::vector<std::string> longOne = DefaultSlots();
  longOne.push_back("-1");
  // Most entries spoil a single slot and keep the defaults elsewhere, so the refusal can only come
  // from that slot. 4294967297 is 2^32 + 1, which would become 1 if it were cut to 32 bits, and
  // the trailing comma adds one empty value too many.
  const std::string refused[] = {
      Join(shortOne),
      Join(longOne),
      "",
      CostumeWith(4, "x"),
      CostumeWith(4, ""),
      CostumeWith(4, " 4001"),
      CostumeWith(4, "+4001"),
      CostumeWith(0, "0" + DefaultSlots()[0]),  // one spelling per number
      CostumeWith(6, "-01"),
      CostumeWith(4, "-2"),
      CostumeWith(4, "0"),
      CostumeWith(4, "999999"),
      CostumeWith(4, "4294967297"),
      Join(DefaultSlots()) + ",",
      CostumeWith(static_cast<std::size_t>(priced.Category), std::to_string(priced.index)),  // not bought
      CostumeWith(static_cast<std::size_t>(pack.Category), std::to_string(pack.index)),      // pack not bought
      // Free items, but outside their category's slot.
      Join(std::vector<std::string>(kCostumeSlotCount, std::to_string(hairDefault))),
      CostumeWith(kBodySlot, std::to_string(freeHair.index)),
      CostumeWith(kBackHairSlot, std::to_string(freeHair.index)),
  };
  const std::string before = m_player->State();
  for (const std::string& costume : refused) {
    const test::ParsedAnswer answer = Save(costume);
    EXPECT_EQ(answer.m_Command, "savecostume") << costume;
    EXPECT_EQ(answer.m_Code, "0") << costume;
    EXPECT_TRUE(answer.m_Records.empty());
  }
  // A request without its keys is answered "error", while a well-formed request with a bad costume
  // gets "savecostume" and code 0.
  EXPECT_EQ(m_player->SendAsIs(SaveCostume::kName).m_Command, "error");
  EXPECT_EQ(m_player->State(), before);

  EXPECT_EQ(Save(CostumeWith(static_cast<std::size_t>(prize.Category), std::to_string(prize.index))).m_Code, "1");
  EXPECT_EQ(Save(CostumeWith(kHairSlot, std::to_string(freeHair.index))).m_Code, "1");
  // Once bought (the item, or its pack) the same items may be saved.
  ASSERT_EQ(m_player
                ->Send<protocol::BuyItem>(
                    {{"UserID", m_player->Account()}, {"Ads", "0"}, {"BuyItemIndex", std::to_string(priced.index)}})
                .m_Code,
            "1");
  EXPECT_EQ(Save(CostumeWith(static_cast<std::size_t>(priced.Category), std::to_string(priced.index))).m_Code, "1");
  // A buy count of 1 on the pack's shop row is enough to own the items in it; no item is added to
  // the player.
  SetShopBuys(test::ShippedTables().Find_SHT_TableByPackIndex(pack.m_BuyType)->index, 1);
  EXPECT_EQ(Save(CostumeWith(static_cast<std::size_t>(pack.Category), std::to_string(pack.index))).m_Code, "1");
}

TEST_P(Costumes, TheFortiethSaveFitsTheFortyFirstDoesNotUntilMoreSlotsAreBought) {
  const std::string costume = Join(DefaultSlots());
  // The same costume is saved every time: duplicates are not merged, and each takes a place of its
  // own.
  for (int i = 1; i <= 40; ++i) {
    ASSERT_EQ(Save(costume).m_Code, "1") << "save " << i;
  }
  std::string before = m_player->State();
  EXPECT_EQ(Save(costume).m_Code, "0");
  EXPECT_EQ(m_player->State(), before);

  // One purchase of this row adds ten places: 40 + 10 = 50, so saves 41 to 50 pass and the next is
  // refused.
  SetShopBuys(test::ShippedTables().m_SHT.at(rules::kCostumeSlotShopRow)->index, 1);
  for (int i = 41; i <= 50; ++i) {
    ASSERT_EQ(Save(costume).m_Code, "1") << "save " << i;
  }
  before = m_player->State();
  EXPECT_EQ(Save(costume).m_Code, "0");
  EXPECT_EQ(m_player->State(), before);
  EXPECT_EQ(m_player->Send<GetCharInfo>().m_Records.size(), 50u);
}

TEST_P(Costumes, ConcurrentSavesAtTheLastFreePlaceSaveOne) {
  const std::string costume = Join(DefaultSlots());
  // Starts at 1, so one place fewer than the base capacity is filled and exactly one stays free
  // for the race.
  for (int i = 1; i < rules::kCostumeBaseCapacity; ++i) {
    ASSERT_EQ(Save(costume).m_Code, "1");
  }
  int saved = 0;
  // If the count and the insert were not one atomic step, two racers could both see the last place
  // free and both save.
  for (const test::ParsedAnswer& answer : test::Race(*m_player, [&](std::size_t) { return Save(costume); })) {
    EXPECT_EQ(answer.m_Command, "savecostume");
    saved += answer.m_Code == "1" ? 1 : 0;
  }
  EXPECT_EQ(saved, 1);
  // The stored rows are counted as well, since the replies alone would not show a costume written
  // behind a refusal.
  EXPECT_EQ(m_player->Send<GetCharInfo>().m_Records.size(), static_cast<std::size_t>(rules::kCostumeBaseCapacity));
}

TEST_P(Costumes, OnlyTheOwnerDeletesACostume) {
  PlayerSession other(*m_server, "other-device");
  // The id is copied into a string of its own because the answer it is read from is a temporary.
  // at(0) throws if the save was refused.
  const std::string mine(test::Fields<SaveCostume::Record>(Save(Join(DefaultSlots())).m_Records.at(0))["Id"]);
  const std::string theirs(test::Fields<SaveCostume::Record>(Save(other, Join(DefaultSlots())).m_Records.at(0))["Id"]);

  const std::string before = other.State();
  // The request carries the sender's own account and a costume id that exists, so only the
  // ownership can be the reason for the refusal.
  const test::ParsedAnswer foreign = Delete(*m_player, theirs);
  EXPECT_EQ(foreign.m_Command, "deletecostume");
  EXPECT_EQ(foreign.m_Code, "0");
  EXPECT_TRUE(foreign.m_Records.empty());
  EXPECT_EQ(other.State(), before);
  EXPECT_EQ(other.Send<GetCharInfo>().m_Records.size(), 1u);

  const test::ParsedAnswer deleted = Delete(*m_player, mine);
  ASSERT_EQ(deleted.m_Code, "1");
  EXPECT_EQ(deleted.m_Records, (std::vector<std::vector<std::string>>{{m_player->Account(), mine}}));
  EXPECT_TRUE(m_player->Send<GetCharInfo>().m_Records.empty());
  // An id that is already deleted gets the same code as a costume of another player.
  EXPECT_EQ(Delete(*m_player, mine).m_Code, "0");

  const std::string unchanged = m_player->State();
  // Ids that are not plain integers are malformed requests, hence "error" and not code 0. The
  // twenty nines do not fit in 64 bits, and a leading zero or plus sign would be a second spelling
  // of a valid id.
  for (const std::string& id : {std::string(), std::string("abc"), std::string("1.5"),
                                std::string("99999999999999999999"), "0" + mine, "+" + mine}) {
    EXPECT_EQ(Delete(*m_player, id).m_Command, "error") << id;
  }
  EXPECT_EQ(m_player->State(), unchanged);
}

INSTANTIATE_TEST_SUITE_P(Backends, Costumes, testing::Values(Backend::Sqlite, Backend::Postgres), test::BackendName);

}  // namespace
}  // namespace cv
