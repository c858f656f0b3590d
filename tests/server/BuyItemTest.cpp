// buyitem on SQLite and PostgreSQL: the server's own prices and buy types, one purchase per item, the
// advertisement unlock's jewels, concurrent purchases, and the ledger.
#include <gtest/gtest.h>

#include "PlayerSession.h"
#include "protocol/GameRules.h"

namespace cv {
namespace {

using test::Backend;
using test::ItemOfBuyType;
using test::PlayerSession;
using test::ServerHarness;

// An item sold for jewels at a price above zero, so that a balance one jewel short of it is still
// not negative.
const ItemTable& PricedItem() {
  return test::ShippedItem([](const ItemTable& item) { return item.m_BuyType == 1 && item.m_isPrice > 0; });
}

class BuyItem : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
    m_server = std::make_unique<ServerHarness>(GetParam());
    m_player = std::make_unique<PlayerSession>(*m_server, "buyer-device");
  }

  // The extra keys go after the two regular ones, which lets a test add fields that the server
  // should ignore.
  test::ParsedAnswer Buy(const ItemTable& item, const char* ads, FlatJsonMembers extra = {}) {
    FlatJsonMembers keys{{std::string(protocol::BuyItem::Key("Ads")), ads},
                         {std::string(protocol::BuyItem::Key("BuyItemIndex")), std::to_string(item.index)}};
    keys.insert(keys.end(), extra.begin(), extra.end());
    return m_player->SendAsIs(protocol::BuyItem::kName, keys);
  }

  // The jewels in the ledger row the request wrote, with its reason.
  std::pair<std::string, std::string> LastLedgerRow() {
    return m_server->Db().Transact(TxMode::Read, [&](Transaction& tx) {
      // The highest id is the newest row. With no row for the player, at(0) throws and the test
      // fails.
      const SqlRow row =
          tx.Query("SELECT delta, reason FROM jewel_ledger WHERE player_id = $1 ORDER BY id DESC", {m_player->Id()})
              .at(0);
      return std::pair(row.Text(0), row.Text(1));
    });
  }

  std::unique_ptr<ServerHarness> m_server;
  // Declared after the server it is opened on, so it is destroyed first.
  std::unique_ptr<PlayerSession> m_player;
};

TEST_P(BuyItem, ExactlyThePriceBuysAndOneJewelShortIsRefused) {
  const ItemTable& priced = PricedItem();
  // One jewel short: a comparison that is off by one would sell the item here.
  m_player->SetJewels(priced.m_isPrice - 1);
  const std::string before = m_player->State();
  const test::ParsedAnswer shortOne = Buy(priced, "0");
  EXPECT_EQ(shortOne.m_Command, "buyitem");
  EXPECT_EQ(shortOne.m_Code, "0");
  EXPECT_TRUE(shortOne.m_Records.empty());
  EXPECT_EQ(m_player->State(), before);

  m_player->SetJewels(priced.m_isPrice);
  const test::ParsedAnswer bought = Buy(priced, "0");
  ASSERT_EQ(bought.m_Code, "1");
  // The record holds the item's index and the jewels left, which is 0 after paying the exact
  // price.
  EXPECT_EQ(bought.m_Records, (std::vector<std::vector<std::string>>{{std::to_string(priced.index), "0"}}));
  EXPECT_EQ(m_player->Jewels(), 0);
  // Spending is stored as a negative amount: a price of 300 would give "-300", with the item's
  // index in the reason.
  EXPECT_EQ(LastLedgerRow(), std::pair(std::to_string(-priced.m_isPrice), "buyitem:" + std::to_string(priced.index)));
}

TEST_P(BuyItem, TheTablesPriceIsChargedWhateverTheRequestClaims) {
  // The price must be above 1, because the request claims a price of 1 and an item that really
  // costs 1 would prove nothing.
  const ItemTable& priced =
      test::ShippedItem([](const ItemTable& item) { return item.m_BuyType == 1 && item.m_isPrice > 1; });
  const test::ParsedAnswer bought =
      Buy(priced, "0", {{"Price", "1"}, {"m_isPrice", "1"}, {"HaveJewel", "999999"}, {"BuyType", "0"}});
  ASSERT_EQ(bought.m_Code, "1");
  // A new account starts with 500 jewels, so the balance follows from the table's price and not
  // from the 999999 sent.
  EXPECT_EQ(test::Fields<protocol::BuyItem::Record>(bought.m_Records.at(0))["HaveJewel"],
            std::to_string(500 - priced.m_isPrice));
  EXPECT_EQ(m_player->Jewels(), 500 - priced.m_isPrice);
}

TEST_P(BuyItem, OnlyJewelItemsAndAdvertisementItemsAreSoldTheirOwnWay) {
  const ItemTable& priced = ItemOfBuyType(protocol::BuyType::Jewels);
  const ItemTable& ads = ItemOfBuyType(protocol::BuyType::Advertisement);
  const ItemTable& pack = test::ShippedItem([](const ItemTable& item) { return item.m_BuyType >= 100; });
  struct Case {
    std::string m_Index;
    const char* m_Ads;
    const char* m_Command;
  };
  // Two kinds of refusal: a well-formed request that may not buy is answered as buyitem, and a
  // malformed one as error, both with code 0. 99999999999 is too large for 32 bits but still a
  // proper number, so it counts as an unknown item.
  const Case cases[] = {
      {std::to_string(ItemOfBuyType(protocol::BuyType::Free).index), "0", "buyitem"},    // free
      {std::to_string(ItemOfBuyType(protocol::BuyType::Reward).index), "0", "buyitem"},  // jobs and daily rewards only
      {std::to_string(ItemOfBuyType(protocol::BuyType::Reward).index), "1", "buyitem"},
      {std::to_string(ItemOfBuyType(protocol::BuyType::Prize).index), "0", "buyitem"},  // contest prize
      {std::to_string(pack.index), "0", "buyitem"},                                     // shop pack
      {std::to_string(priced.index), "1", "buyitem"},  // a jewel item for an advertisement
      {std::to_string(ads.index), "0", "buyitem"},     // an advertisement item for jewels
      {"999999", "0", "buyitem"},                      // not in the table
      {"99999999999", "0", "buyitem"},
      {"", "0", "error"},
      {"12abc", "0", "error"},
      {"0" + std::to_string(priced.index), "0", "error"},  // one spelling per number
      {"+" + std::to_string(priced.index), "0", "error"},
      {std::to_string(priced.index), "-0", "error"},
      {std::to_string(priced.index), "00", "error"},
      {std::to_string(priced.index), "2", "error"},
      {std::to_string(priced.index), "", "error"},
  };
  const std::string before = m_player->State();
  for (const Case& c : cases) {
    // Sent directly, because Buy takes a table row and could not send an index such as "12abc".
    const test::ParsedAnswer answer = m_player->Send<protocol::BuyItem>(
        {{"UserID", m_player->Account()}, {"Ads", c.m_Ads}, {"BuyItemIndex", c.m_Index}});
    EXPECT_EQ(answer.m_Command, c.m_Command) << c.m_Index << " Ads " << c.m_Ads;
    EXPECT_EQ(answer.m_Code, "0") << c.m_Index << " Ads " << c.m_Ads;
    EXPECT_TRUE(answer.m_Records.empty());
  }
  // The item index is left out altogether.
  EXPECT_EQ(m_player->SendAsIs(protocol::BuyItem::kName, {{std::string(protocol::BuyItem::Key("Ads")), "0"}}).m_Command,
            "error");
  // One comparison covers every refusal above, including the missing key.
  EXPECT_EQ(m_player->State(), before);
}

TEST_P(BuyItem, AnOwnedItemIsNotSoldAgain) {
  const ItemTable& priced = PricedItem();
  const ItemTable& ads = ItemOfBuyType(protocol::BuyType::Advertisement);
  // The first purchases must succeed, or the refusals below would prove nothing about ownership.
  ASSERT_EQ(Buy(priced, "0").m_Code, "1");
  ASSERT_EQ(Buy(ads, "1").m_Code, "1");
  const std::string before = m_player->State();
  EXPECT_EQ(Buy(priced, "0").m_Code, "0");
  EXPECT_EQ(Buy(ads, "1").m_Code, "0");
  // The second tries neither charge for the jewel item nor pay the advertisement jewels again.
  EXPECT_EQ(m_player->State(), before);
}

TEST_P(BuyItem, AnAdvertisementUnlockPaysTwoHundredThroughTheLedgerAndTheItemIsOwned) {
  const ItemTable& ads = ItemOfBuyType(protocol::BuyType::Advertisement);
  const test::ParsedAnswer unlocked = Buy(ads, "1");
  ASSERT_EQ(unlocked.m_Code, "1");
  // The 500 starting jewels and 200 for the unlock make 700.
  EXPECT_EQ(unlocked.m_Records, (std::vector<std::vector<std::string>>{{std::to_string(ads.index), "700"}}));
  EXPECT_EQ(LastLedgerRow(), std::pair(std::string("200"), "buyitemads:" + std::to_string(ads.index)));
  EXPECT_EQ(m_player->Jewels(), 500 + protocol::kAdsItemJewels);

  // The next login reports the item owned in the buy-item state string.
  const test::LoginResult again = m_server->Login("buyer-device");
  const GameTableManager& tables = test::ShippedTables();
  std::vector<int> state;
  ASSERT_TRUE(GameTableManager::DotSplit(
      state, test::Fields<protocol::Login::Record>(again.m_Answer.m_Records.at(0))["BuyItemState"]));
  // The state string is read by an item's position in the table, not by its index value, so the
  // position has to be searched for.
  for (std::size_t i = 0; i < tables.m_ITM.size(); ++i) {
    if (tables.m_ITM[i]->index == ads.index) {
      EXPECT_EQ(state.at(i), 1);
    }
  }
}

TEST_P(BuyItem, ConcurrentPurchasesWithJewelsForOneChargeOnce) {
  // Clients race for the same item and for a second one; the jewels pay for one purchase only.
  const ItemTable& first = PricedItem();
  // The same price as the first item, so the final balance does not depend on which one is sold.
  // Comparing addresses rules out picking the first item again.
  const ItemTable& second = test::ShippedItem([&](const ItemTable& item) {
    return item.m_BuyType == 1 && item.m_isPrice == first.m_isPrice && &item != &first;
  });
  // One jewel short of two purchases: at a price of 100 the balance is 199, one sale leaves 99,
  // and a second sale would need jewels that are not there.
  m_player->SetJewels(first.m_isPrice * 2 - 1);
  const std::vector<test::ParsedAnswer> answers =
      test::Race(*m_player, [&](std::size_t i) { return Buy(i % 2 == 0 ? first : second, "0"); });
  int bought = 0;
  for (const test::ParsedAnswer& answer : answers) {
    EXPECT_EQ(answer.m_Command, "buyitem");
    bought += answer.m_Code == "1" ? 1 : 0;
  }
  // Exactly one: none would mean that the racing requests blocked each other, two that the same
  // jewels were spent twice.
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(m_player->Jewels(), first.m_isPrice - 1);
  EXPECT_EQ(m_player->LedgerSum(), m_player->Jewels());
}

TEST_P(BuyItem, TheLedgerSumsToTheBalanceAfterMixedPurchasesAndRewards) {
  const ItemTable& cheap = PricedItem();
  const ItemTable& dear = test::ShippedItem([&](const ItemTable& item) {
    // Costs more than the balance at the moment it is tried, after the cheap item is paid for and
    // the unlock has paid out. With a cheap price of 100 that is more than 600.
    return item.m_BuyType == 1 && item.m_isPrice > 500 - cheap.m_isPrice + protocol::kAdsItemJewels;
  });
  const ItemTable& ads = ItemOfBuyType(protocol::BuyType::Advertisement);
  EXPECT_EQ(Buy(cheap, "0").m_Code, "1");
  EXPECT_EQ(Buy(ads, "1").m_Code, "1");
  EXPECT_EQ(Buy(cheap, "0").m_Code, "0");
  EXPECT_EQ(Buy(dear, "0").m_Code, "0");  // more than the balance
  EXPECT_EQ(m_player->Send<protocol::LobbyAdsReward>().m_Code, "1");
  // A repeated unlock, refused because the item is already owned, so it adds nothing to the sum.
  EXPECT_EQ(Buy(ads, "1").m_Code, "0");
  // Only the accepted steps count: the cheap item, the unlock and the lobby reward of 200. A cheap
  // price of 100 would give 500 - 100 + 200 + 200 = 800.
  const std::int64_t expected = 500 - cheap.m_isPrice + protocol::kAdsItemJewels + 200;
  EXPECT_EQ(m_player->Jewels(), expected);
  // Balance and ledger are checked against the same number, so a change made to only one of them
  // shows up.
  EXPECT_EQ(m_player->LedgerSum(), expected);
}

// Runs the tests above once per backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, BuyItem, testing::Values(Backend::Sqlite, Backend::Postgres), test::BackendName);

}  // namespace
}  // namespace cv
