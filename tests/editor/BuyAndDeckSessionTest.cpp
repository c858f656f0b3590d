// The dress-up window's purchases, try counters and saved costumes: the client's code against the
// server's code in one process (SQLite), with a scripted advertising service.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../server/ServerHarness.h"
#include "ShippedTables.h"
#include "core/DayMissionCounter.h"
#include "core/ErrorList.h"
#include "core/GameRoomState.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/Stage.h"
#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "economy/EconomyFeature.h"
#include "economy/IconAdsTry.h"
#include "economy/ScreenAd.h"
#include "editor/CharSlot.h"
#include "editor/Costume.h"
#include "editor/DeckListWindow.h"
#include "editor/EditorFeature.h"
#include "editor/SelectCharBuyItem.h"
#include "editor/SelectCharWindow.h"
#include "net/NetFeature.h"
#include "net/PHPServerLayer.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/engine/Format.h"
#include "platform/engine/Random.h"
#include "platform/http/InProcessHttpClient.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/SortingGroup.h"
#include "platform/ui/SpriteMask.h"
#include "platform/ui/UILabel.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

using protocol::BuyType;

// Runs the real client against the real server in one process and checks that both sides agree
// after each purchase, try or save. Set-up builds the server, hands its in-process HTTP client to
// the scene, waits for the lobby and then moves to the dress-up room. A test usually prepares
// counters or jewels, clicks a control, calls Settle so that the exchange finishes, and compares
// client state with a database query or a fresh login. Advertisements advance just when the test
// fills, completes and closes them.
class BuyAndDeckSession : public testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<ServerHarness>(Backend::Sqlite);
    http = server->ClientHttp();
    BuildInfo build;
    build.m_CompanyName = "Corvinelle Games";
    build.m_ProductName = "Corvinelle";
    build.m_Identifier = "com.corvinelle.game";
    build.m_Version = "0.1.0";
    build.m_BuildGuid = "editor";
    GameTestOptions options;
    options.features.push_back(MakeNetFeature({*http, "http://127.0.0.1/", std::string(kTestKey), kTestIv, build}));
    options.features.push_back(MakeEconomyFeature({ads, {}, {}, {}}));
    options.features.push_back(MakeEditorFeature());
    app = std::make_unique<GameTestApp>(std::move(options));
    ASSERT_TRUE(app->Built()) << app->BuildError();
    // Waiting here lets the start-up requests finish, so their answers cannot overwrite what is
    // set next.
    ASSERT_TRUE(Settle(GAMEROOMSTATE::LOBBY, 6.0));
    Main::m_GameTableManager->m_SHT[ScreenAd::kNoAdsShopPosition]->m_BuyCnt = 1;
    Room().SetRoomType(RoomType::Avatar);
    Main::m_Stage->SetState(GAMEROOMSTATE::SELECTCHAR);
    Room().ShowRoomTypeButtons();
    ASSERT_TRUE(Settle(GAMEROOMSTATE::SELECTCHAR, 3.0));
    app->StepSeconds(2.0);
  }

  // Steps until the room state is `state` and no request is in flight or waiting.
  bool Settle(GAMEROOMSTATE state, double seconds) {
    // Time is counted at 30 frames per second, so the default 3 s allows 90 frames before giving
    // up.
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      app->StepFrames(1);
      // The counter rises only on frames that pass both earlier tests, and the seventh such frame
      // ends the wait. One idle frame is not enough, since a follow-up request may start a few
      // frames after an answer.
      if (Main::m_Stage->GetState() == state && !Main::m_PHPServerLayer->isSending() && ++quiet > 6) {
        quiet = 0;
        return true;
      }
      if (Main::m_PHPServerLayer->isSending()) {
        quiet = 0;
      }
    }
    return false;
  }
  // The room state is read once, at the call, so this waits for the present room and fails if the
  // action moves the game elsewhere for good.
  bool Settle() { return Settle(Main::m_Stage->GetState(), 3.0); }

  std::int64_t ServerJewels() {
    // Takes the first row without naming a player, which relies on the test's database holding a
    // single account; at(0) throws if there is none.
    return server->Db().Transact(
        TxMode::Read, [](Transaction& tx) { return tx.Query("SELECT jewels FROM players", {}).at(0).Integer(0); });
  }
  void SetServerJewels(std::int64_t jewels) {
    server->Db().Transact(TxMode::Write, [jewels](Transaction& tx) {
      // No WHERE clause: every player row is changed, which is fine for the single account. The
      // client is not told, so tests can make the two totals differ.
      tx.Query("UPDATE players SET jewels = $1", {jewels});
      return 0;
    });
  }
  std::int64_t ServerCostumeCount() {
    // Logs in again with the client's own device identifier and asks for the list, so the count
    // comes from the server and not from the client's copy.
    return static_cast<std::int64_t>(
        server->GetCharInfo(server->Login(app->Device().DeviceUniqueIdentifier())).m_Records.size());
  }

  // Shows the item's list and touches its entry.
  bool Touch(ItemTable& item) {
    Room().ClickItemTab(*Main::m_GameTableManager->Find_CAT_Table(item.Category));
    for (const auto& colour : Main::m_GameTableManager->m_SCA) {
      // The sub-tab must match in both its index and its main category; the index alone does not
      // identify it here.
      if (colour->m_Index == item.m_iSubCATIndex && colour->m_MainCatIndex == item.Category) {
        Room().ClickSubItemTab(*colour);
      }
    }
    app->StepFrames(2);
    // An item without a list entry, or whose entry is not in use, gives false before Click could
    // follow a null pointer.
    return item.m_pItemListSlot != nullptr && item.m_pItemListSlot->m_isUse &&
           app->Click(item.m_pItemListSlot->GetNode());
  }

  template <class Pick>
  ItemTable* FirstItem(Pick pick) {
    for (const auto& item : Main::m_GameTableManager->m_ITM) {
      // Skips hidden items and those with a nonzero m_iSTOIndex. The result is the first match in
      // table order, still owned by the table, or null, so callers assert on it.
      if (item->m_isShow != 0 && item->m_iSTOIndex == 0 && pick(*item)) {
        return item.get();
      }
    }
    return nullptr;
  }

  SelectCharWindow& Room() { return *Main::m_SelectCharWindow; }
  UserData& User() { return *Main::m_UserData; }
  DeckListWindow& Decks() { return *Main::m_DeckListWindow; }

  ScriptedAdService ads;  // outlives the scene
  // Members are destroyed in reverse order: the app goes first, then the HTTP client it uses, then
  // the server. Reordering these lines would leave the app with dangling references.
  std::unique_ptr<ServerHarness> server;
  std::unique_ptr<InProcessHttpClient> http;
  std::unique_ptr<GameTestApp> app;
  int quiet = 0;
};

TEST_F(BuyAndDeckSession, APricedItemSellsForExactlyItsPriceAndTheServersTotalIsApplied) {
  ItemTable* item =
      FirstItem([](const ItemTable& i) { return HasBuyType(i, BuyType::Jewels) && i.m_isBuy == 0 && i.m_isPrice > 1; });
  ASSERT_NE(item, nullptr);
  struct Case {
    const char* name;
    std::int64_t clientJewels;  // what the client believes
    std::int64_t serverJewels;
    bool offered;  // the confirmation box appears
    bool bought;
  };
  const std::int64_t price = item->m_isPrice;
  // With a price of 100 the cases are client 99 and server 99, client 100 and server 99, client
  // 107 and server 100. The purchase must come last, because it leaves the item owned.
  for (const Case& c : {Case{"one short on the client", price - 1, price - 1, false, false},
                        Case{"one short on the server", price, price - 1, true, false},
                        Case{"exactly the price", price + 7, price, true, true}}) {
    SCOPED_TRACE(c.name);
    SetServerJewels(c.serverJewels);
    User().SetJewel(c.clientJewels);
    const std::size_t sent = http->Sent().size();
    ASSERT_TRUE(Touch(*item));
    app->StepFrames(2);
    ASSERT_EQ(Main::m_MessageBoxManager->isShow(), c.offered);
    if (!c.offered) {
      EXPECT_EQ(app->Toasts().at(0), ErrorList::GetErrorText(SelectCharBuyItem::kNotEnoughJewelsText));
      // The client turned the purchase down by itself, so no request may have gone out.
      EXPECT_EQ(http->Sent().size(), sent);
      continue;
    }
    ASSERT_TRUE(app->Click(MessageBoxManager::kYesId));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(item->m_isBuy, c.bought ? 1 : 0);
    // A refused purchase leaves the server's jewels as they were; the accepted one spends exactly
    // the price and ends at 0.
    EXPECT_EQ(ServerJewels(), c.bought ? 0 : c.serverJewels);
    if (c.bought) {
      EXPECT_EQ(User().m_HaveJewel, 0);  // the server's figure, not the client's
      EXPECT_FALSE(item->m_pItemListSlot->m_PriceRoot->ActiveInHierarchy());
      EXPECT_FALSE(item->m_pItemListSlot->m_CheckObj->ActiveInHierarchy());
    } else {
      app->StepSeconds(1.0);                             // the confirmation box closes, the refusal's box opens
      EXPECT_TRUE(Main::m_MessageBoxManager->isShow());  // the empty box of a refusal
      ASSERT_TRUE(app->Click(MessageBoxManager::kOkId));
      // The box has to be gone before the next case, which checks whether touching the item opens
      // one.
      app->StepSeconds(1.0);
    }
  }
}

TEST_F(BuyAndDeckSession, AnAdvertisementUnlockAddsItsJewelsThroughTheJewelFlight) {
  ItemTable* item =
      FirstItem([](const ItemTable& i) { return HasBuyType(i, BuyType::Advertisement) && i.m_isBuy == 0; });
  ASSERT_NE(item, nullptr);
  const std::int64_t before = User().m_HaveJewel;
  // The advertisement must be loaded before the unlock is confirmed, as the scripted service has
  // nothing to play until it is filled.
  ASSERT_TRUE(ads.Fill(AdFormat::Rewarded));
  ASSERT_TRUE(Touch(*item));
  app->StepFrames(2);
  ASSERT_TRUE(app->Click(MessageBoxManager::kYesId));
  app->StepFrames(2);
  // Completing earns the reward and closing returns to the game; the unlock request follows from
  // these, so Settle comes after both.
  ASSERT_TRUE(ads.Complete());
  ads.Close();
  ASSERT_TRUE(Settle());
  app->StepSeconds(3.0);  // the jewels land
  EXPECT_EQ(item->m_isBuy, 1);
  EXPECT_EQ(User().m_HaveJewel, before + protocol::kAdsItemJewels);
  EXPECT_EQ(ServerJewels(), before + protocol::kAdsItemJewels);
}

TEST_F(BuyAndDeckSession, TouchesUnlocksAndSavesAdvanceTheirDailyMissions) {
  std::vector<int> counted;
  // Replaces the mission hook with a recorder, so the test sees which missions are advanced, in
  // what order and by how much.
  Main::m_AddMissionCnt = [&counted](int position, int count) {
    EXPECT_EQ(count, 1);
    counted.push_back(position);
  };
  ItemTable* item =
      FirstItem([](const ItemTable& i) { return HasBuyType(i, BuyType::Advertisement) && i.m_isBuy == 0; });
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(ads.Fill(AdFormat::Rewarded));
  ASSERT_TRUE(Touch(*item));
  app->StepFrames(2);
  ASSERT_TRUE(app->Click(MessageBoxManager::kYesId));
  app->StepFrames(2);
  ASSERT_TRUE(ads.Complete());
  ads.Close();
  ASSERT_TRUE(Settle());
  // Comparing whole vectors checks the order too, and a mission counted twice would fail.
  EXPECT_EQ(counted, (std::vector<int>{kMissionItemTouched, kMissionAdsItemUnlock, kMissionItemBought}));

  counted.clear();
  app->StepSeconds(3.0);  // the jewels land and the boxes have gone
  // One try is enough to save directly; at zero the button would offer an advertisement instead.
  User().m_SaveLeftCnt = 1;
  ASSERT_TRUE(app->Click(SelectCharWindow::kSaveId));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(counted, (std::vector<int>{kMissionCostumeSaved}));
}

TEST_F(BuyAndDeckSession, HairWornByHandBringsItsBackHairIsSavedAsAPairAndComesOffAsAPair) {
  constexpr std::size_t kHair = 2;
  constexpr std::size_t kBackHair = 3;
  ItemTable* blonde = FirstItem([](const ItemTable& i) {
    return i.Category == static_cast<int>(kHair) && HasBuyType(i, BuyType::Free) && i.ItemName.find("Blonde") == 0;
  });
  ASSERT_NE(blonde, nullptr);
  const int blondeBack = blonde->m_MatchItemIndex;
  // If the matching back hair were the category default, the checks below would pass even with no
  // pairing at all.
  ASSERT_NE(blondeBack, CategoryDefault(*Main::m_GameTableManager, kBackHair));
  const CharSlot& character = *Room().m_CharSlot;

  ASSERT_TRUE(Touch(*blonde));
  ASSERT_NE(character.m_CurSetItemTable[kBackHair], nullptr);
  EXPECT_EQ(character.m_CurSetItemTable[kBackHair]->index, blondeBack) << "blonde back hair is drawn";

  User().m_SaveLeftCnt = 1;
  ASSERT_TRUE(app->Click(SelectCharWindow::kSaveId));
  ASSERT_TRUE(Settle());
  // A fresh login reads the costume as the server stored it, so a pair completed only on the
  // client would show up here.
  const ParsedAnswer kept = server->GetCharInfo(server->Login(app->Device().DeviceUniqueIdentifier()));
  ASSERT_EQ(kept.m_Records.size(), 1u);
  std::vector<int> saved;
  // Field 1 of the record is the list of item indexes, one for each costume slot, hence the size
  // check that follows.
  UserData::DotSplit(saved, kept.m_Records[0].at(1));
  ASSERT_EQ(saved.size(), kCostumeSlotCount);
  EXPECT_EQ(saved[kHair], blonde->index);
  EXPECT_EQ(saved[kBackHair], blondeBack) << "the server keeps the matched pair";

  ASSERT_TRUE(Touch(*blonde));  // taken off
  // Touching the worn item again clears both halves of the pair; each slot falls back to its own
  // category's default, in the deck data and on the drawn character.
  for (const std::size_t slot : {kHair, kBackHair}) {
    const int fallback = CategoryDefault(*Main::m_GameTableManager, slot);
    EXPECT_EQ(Room().m_CurDeckInfo.m_CostumeIndex[slot], fallback) << "slot " << slot;
    ASSERT_NE(character.m_CurSetItemTable[slot], nullptr);
    EXPECT_EQ(character.m_CurSetItemTable[slot]->index, fallback) << "slot " << slot;
  }
}

TEST_F(BuyAndDeckSession, TheRandomCostumeUsesOwnedItemsAndTheCategoryRules) {
  GameTableManager& tables = *Main::m_GameTableManager;
  // Category row 2 always fills, and nothing of category 2 is owned: slot 2 and its partner 3 empty.
  tables.m_CAT[2]->m_RandomRandomShow = 0;
  for (const auto& item : tables.m_ITM) {
    if (item->Category == 2) {
      item->m_isBuy = 0;
    }
  }
  // A row marked -1 keeps what is worn; its position in m_CAT serves as the slot number.
  const auto kept = std::find_if(tables.m_CAT.begin(), tables.m_CAT.end(),
                                 [](const auto& row) { return row->m_RandomRandomShow == -1; });
  ASSERT_NE(kept, tables.m_CAT.end());
  const auto keptSlot = static_cast<std::size_t>(kept - tables.m_CAT.begin());
  // A marker value in the partner slot: finding it empty afterwards proves that the random costume
  // cleared it and did not just leave it alone.
  Room().m_CurDeckInfo.m_CostumeIndex[3] = 777;
  const int keptItem = Room().m_CurDeckInfo.m_CostumeIndex[keptSlot];
  // The seed is constant, so the twenty rounds draw the same costumes on each run and a failure
  // can be repeated.
  Random random(7);
  for (int round = 0; round < 20; ++round) {
    const std::vector<int> costume = Room().MakeRandomCostume(random);
    EXPECT_EQ(costume[2], kEmptySlot);
    EXPECT_EQ(costume[3], kEmptySlot);
    EXPECT_EQ(costume[keptSlot], keptItem);
    for (std::size_t slot = 0; slot < costume.size(); ++slot) {
      const ItemTable* worn = tables.Find_ITM_Table(costume[slot]);
      // Ownership is not asked of the kept slot, of empty slots, or of an item with a match
      // partner, since a partner is worn because of its source and not by its own purchase flag.
      if (slot != keptSlot && worn != nullptr && tables.Find_ITM_Table(worn->m_MatchItemIndex) == nullptr) {
        EXPECT_GE(worn->m_isBuy, 1) << "slot " << slot;
      }
    }
  }
}

TEST_F(BuyAndDeckSession, TriesAreSpentThenBoughtWithAnAdvertisementAndReported) {
  User().m_RandomLeftCnt = 1;
  User().m_ResetLeftCnt = 0;
  // The counters were written directly, so the buttons need this call to show them.
  Room().UpdateAdsTry();
  ASSERT_TRUE(app->Click(*Room().m_RandomBtnObj));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(User().m_RandomLeftCnt, 0);
  EXPECT_TRUE(Room().m_RandomAdsTry->m_AdsRoot->ActiveInHierarchy());
  EXPECT_FALSE(Main::m_MessageBoxManager->isShow());

  // No tries left: the button offers the advertisement, which grants three.
  const std::vector<int> before = Room().m_CurDeckInfo.m_CostumeIndex;
  ASSERT_TRUE(ads.Fill(AdFormat::Rewarded));
  ASSERT_TRUE(app->Click(SelectCharWindow::kResetId));
  ASSERT_TRUE(ads.Complete());
  ads.Close();
  ASSERT_TRUE(Settle());
  // The click that found no tries left went to the advertisement, so the three granted tries are
  // all still there and the costume is unchanged.
  EXPECT_EQ(Room().m_CurDeckInfo.m_CostumeIndex, before);  // the advertisement resets nothing
  EXPECT_EQ(User().m_ResetLeftCnt, 3);
  EXPECT_EQ(User().m_ResetAdsShowCnt, 1);
  EXPECT_EQ(User().m_RandomLeftCnt, 0);
  EXPECT_EQ(User().m_RandomAdsShowCnt, 0);
  EXPECT_EQ(Room().m_ResetAdsTry->m_LeftCntLabel->Text(), "3");
  EXPECT_FALSE(Main::m_MessageBoxManager->isShow());  // the server took both reports
  // Logging in again returns the counters the server has kept, which shows that both reports were
  // stored and not merely accepted.
  const LoginResult again = server->Login(app->Device().DeviceUniqueIdentifier());
  ASSERT_EQ(again.m_Answer.m_Records.at(0).size(), 40u);
  EXPECT_EQ(again.m_Answer.m_Records[0][22], "0");  // random tries left
  EXPECT_EQ(again.m_Answer.m_Records[0][24], "3");  // reset tries left
  EXPECT_EQ(again.m_Answer.m_Records[0][27], "1");  // reset advertisements watched
}

TEST_F(BuyAndDeckSession, TriesTheServerDidNotGrantAreTakenBackFromItsAnswer) {
  // A count the server never granted: the report is held back ("2") and its kept counters win.
  User().m_RandomLeftCnt = 50;
  // The client spends one and reports 49, so the check below rejects exactly that number.
  ASSERT_TRUE(app->Click(*Room().m_RandomBtnObj));
  ASSERT_TRUE(Settle());
  const LoginResult again = server->Login(app->Device().DeviceUniqueIdentifier());
  ASSERT_EQ(again.m_Answer.m_Records.at(0).size(), 40u);
  const std::string kept = again.m_Answer.m_Records[0][22];  // random tries left, as the server keeps them
  EXPECT_NE(kept, "49");
  EXPECT_EQ(std::to_string(User().m_RandomLeftCnt), kept);
  // At zero the count label is blank and does not show "0".
  EXPECT_EQ(Room().m_RandomAdsTry->m_LeftCntLabel->Text(), User().m_RandomLeftCnt > 0 ? kept : "");
}

TEST_F(BuyAndDeckSession, TheFortiethSaveIsAcceptedTheFortyFirstRefusedFiftyAfterOnePurchase) {
  ASSERT_GE(User().m_SaveLeftCnt, 2) << "a new account's save tries, as the server granted them";
  // These 39 costumes exist in the client's list alone, which is where the capacity limit is
  // tested; the server sees just the saves that are clicked.
  for (int i = 0; i < 39; ++i) {
    auto deck = std::make_shared<DeckInfo>();
    deck->m_id = 100000 + i;
    User().m_DeckList.push_back(std::move(deck));
  }
  struct Case {
    int capacityPurchases;
    std::size_t listAfter;
    bool sent;
  };
  // The cases build on each other. 39 saved leaves room for one, giving 40; at 40 of 40 the next
  // is refused without a request; one purchase raises the capacity to 50, so the list grows to 41.
  for (const Case& c : {Case{0, 40, true}, Case{0, 40, false}, Case{1, 41, true}}) {
    Main::m_GameTableManager->m_SHT[7]->m_BuyCnt = c.capacityPurchases;
    const std::size_t sent = http->Sent().size();
    const int tries = User().m_SaveLeftCnt;
    ASSERT_TRUE(app->Click(SelectCharWindow::kSaveId));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(User().m_DeckList.size(), c.listAfter);
    // A refused save must not use up a try.
    EXPECT_EQ(User().m_SaveLeftCnt, c.sent ? tries - 1 : tries);
    EXPECT_EQ(http->Sent().size() > sent, c.sent);
    EXPECT_EQ(app->Toasts().at(0),
              ErrorList::GetErrorText(c.sent ? SelectCharWindow::kDeckSavedText : SelectCharWindow::kDeckFullText));
  }
  EXPECT_EQ(User().m_DeckList.back()->m_CostumeIndex, Room().m_CurDeckInfo.m_CostumeIndex);
  EXPECT_EQ(SelectCharWindow::DeckCapacity(), 50);
}

TEST_F(BuyAndDeckSession, DeletingRemovesTheEntryWithThatIdentifierAmongEqualCostumes) {
  User().m_SaveLeftCnt = 2;
  // Both saves hold the same costume, so the identifier is the one thing that tells the entries
  // apart.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(app->Click(SelectCharWindow::kSaveId));
    ASSERT_TRUE(Settle());
  }
  ASSERT_EQ(User().m_DeckList.size(), 2u);
  const int first = User().m_DeckList[0]->m_id;
  const int second = User().m_DeckList[1]->m_id;
  ASSERT_NE(first, second);
  Decks().OpenWindow();
  app->StepSeconds(3.0);  // the loading overlay
  EXPECT_EQ(app->LabelText(DeckListWindow::kCountLabelId),
            Format(ErrorList::GetErrorText(DeckListWindow::kCountText), 2, 40));
  std::vector<DeckListSlot*> entries;
  for (DeckListSlot* entry : Decks().m_SlotList.Rows()) {
    // Rows can include entries that are not in use, and those must not be counted.
    if (entry->m_isUse) {
      entries.push_back(entry);
    }
  }
  ASSERT_EQ(entries.size(), 2u);
  // Each entry draws one order above the one before it, and the back bound of the second mask sits
  // at 23, the first entry's order.
  EXPECT_EQ(entries[0]->m_SortingGroup->SortingOrder(), 23);
  EXPECT_EQ(entries[1]->m_SortingGroup->SortingOrder(), 24);
  EXPECT_EQ(entries[1]->m_SpriteMask->BackSortingOrder(), 23);
  // Deletes the second entry: a search by equal costume would hit the first one and leave the
  // wrong identifier behind.
  ASSERT_TRUE(app->Click(*entries[1]->GetNode().Find("Delete")));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(User().m_DeckList.size(), 1u);
  EXPECT_EQ(User().m_DeckList[0]->m_id, first);
  EXPECT_EQ(ServerCostumeCount(), 1);
}

TEST_F(BuyAndDeckSession, LoadingAShortCostumeChangesOnlyItsSlotsAndEntersTheAvatarRoom) {
  const std::vector<int> before = Room().m_CurDeckInfo.m_CostumeIndex;
  const ItemTable* item = FirstItem([](const ItemTable& i) { return i.Category == 1 && HasBuyType(i, BuyType::Free); });
  ASSERT_NE(item, nullptr);
  auto deck = std::make_shared<DeckInfo>();
  deck->m_id = 5;
  // Two values for a costume of many slots: -1 puts slot 0 on its category default, slot 1 gets
  // the item, and the slots from 2 onwards have no value and must stay as they were.
  UserData::DotSplit(deck->m_CostumeIndex, "-1," + std::to_string(item->index));
  User().m_DeckList.push_back(deck);
  int entered = 0;
  // Counts the calls, so entering the room twice would fail as well as not entering it.
  Decks().m_EnterAvatarRoom = [&entered] { ++entered; };
  Decks().OpenWindow();
  app->StepSeconds(3.0);  // the loading overlay
  ASSERT_TRUE(app->Click(*Decks().m_SlotList.Rows().at(0)->GetNode().Find("Load")));
  app->StepSeconds(1.0);
  const std::vector<int> after = Room().m_CurDeckInfo.m_CostumeIndex;
  EXPECT_EQ(after[0], CategoryDefault(*Main::m_GameTableManager, 0));
  EXPECT_EQ(after[1], item->index);
  EXPECT_TRUE(std::equal(after.begin() + 2, after.end(), before.begin() + 2));
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(Decks().m_isVisible);
}

}  // namespace
}  // namespace cv::test
