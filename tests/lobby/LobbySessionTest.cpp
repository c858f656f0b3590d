// A whole session of the client's code against the server's code in one process, on SQLite and on
// PostgreSQL: title, login, lobby, the avatar room, three items worn by touch, home, the room again
// with the same costume, a restart that finds it in the current-costume file, and a watched lobby
// advertisement that ends with 200 more jewels on the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "../server/ServerHarness.h"
#include "LobbyTestApp.h"
#include "core/MessageBoxManager.h"
#include "core/UserData.h"
#include "editor/CharSlot.h"
#include "editor/Costume.h"
#include "editor/CurCostumeState.h"
#include "platform/http/InProcessHttpClient.h"
#include "protocol/GameRules.h"

namespace cv::test {
namespace {

using protocol::BuyType;

class LobbySession : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
    server = std::make_unique<ServerHarness>(GetParam());
    http = server->ClientHttp();
  }

  // A run of the client on the same device, with the local files it finds at start; true once the
  // lobby is open and settled.
  bool StartClient(std::map<std::string, std::string> localFiles = {}) {
    app.reset();
    ads = std::make_unique<ScriptedAdService>();
    GameTestOptions options;
    options.localFiles = std::move(localFiles);
    options.features.push_back(
        MakeNetFeature({*http, "http://127.0.0.1/", std::string(kTestKey), kTestIv, NetTestBuild()}));
    app = std::make_unique<GameTestApp>(WithLobby(std::move(options), *ads));
    if (!app->Built()) {
      ADD_FAILURE() << app->BuildError();
      return false;
    }
    if (!StepUntil(GAMEROOMSTATE::LOBBY, 6.0)) {
      return false;
    }
    // No interstitials in between the touches: the no-advertisement product counts as bought.
    Main::m_GameTableManager->m_SHT[ScreenAd::kNoAdsShopPosition]->m_BuyCnt = 1;
    app->StepSeconds(2.0);
    return app->IsVisible(kLobbyPanel);
  }

  bool StepUntil(GAMEROOMSTATE state, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      if (Main::m_Stage->GetState() == state && Main::m_Stage->m_StateChangeOnceAction &&
          !Main::m_PHPServerLayer->isSending()) {
        return true;
      }
      app->StepFrames(1);
    }
    return false;
  }

  bool EnterAvatarRoom() {
    if (!app->Click(std::string(kLobbyPanel) + "/Avatar") || !StepUntil(GAMEROOMSTATE::SELECTCHAR, 1.0)) {
      return false;
    }
    app->StepSeconds(2.0);  // the loading overlay and the delayed colour-tab rebuild
    return Room().m_isVisible && Room().m_RoomType == RoomType::Avatar;
  }

  // Touches the tab, then the first entry near the top of the list whose item is the player's and not
  // worn; returns that item's index (-1 when there is none).
  int WearAnotherItem(ItemTabSlot& tab) {
    if (!app->Click(tab.GetNode())) {
      return -1;
    }
    app->StepSeconds(0.3);
    const std::size_t slot = static_cast<std::size_t>(tab.m_pCAT->m_Index);
    int checked = 0;
    for (ItemListSlot* entry : Room().m_SlotList2.Rows()) {
      if (!entry->m_isUse || ++checked > 4) {
        continue;
      }
      const ItemTable& item = *entry->m_pITM;
      if ((item.m_BuyType == static_cast<int>(BuyType::Free) || item.m_isBuy == 1) &&
          Room().m_CurDeckInfo.m_CostumeIndex[slot] != item.index && app->Click(entry->GetNode())) {
        app->StepSeconds(0.2);
        return Room().m_CurDeckInfo.m_CostumeIndex[slot] == item.index ? item.index : -1;
      }
    }
    return -1;
  }

  SelectCharWindow& Room() { return *Main::m_SelectCharWindow; }
  std::vector<int> Costume() { return Room().m_CurDeckInfo.m_CostumeIndex; }

  std::unique_ptr<ServerHarness> server;
  std::unique_ptr<InProcessHttpClient> http;
  std::unique_ptr<ScriptedAdService> ads;  // made before each client run, so it outlives it
  std::unique_ptr<GameTestApp> app;
};

TEST_P(LobbySession, DressTheAvatarComeBackToItAndWatchTheLobbyAdvertisement) {
  ASSERT_TRUE(StartClient());
  EXPECT_EQ(Main::m_UserData->m_HaveJewel, 500);
  ASSERT_TRUE(EnterAvatarRoom());

  std::vector<int> worn;
  for (ItemTabSlot* tab : Room().m_SlotList_R.Rows()) {
    if (tab->m_isUse && worn.size() < 3) {
      const int item = WearAnotherItem(*tab);
      ASSERT_NE(item, -1) << "category row " << tab->m_pCAT->m_Index;
      worn.push_back(item);
    }
  }
  ASSERT_EQ(worn.size(), 3u);
  const std::vector<int> dressed = Costume();
  for (const int item : worn) {
    EXPECT_NE(std::find(dressed.begin(), dressed.end(), item), dressed.end()) << item;
  }
  const std::string file = app->LocalFile(std::string(kCurCostumeStateFile));
  EXPECT_EQ(file, MakeCostumeString(dressed));

  // Home, and back in the room: the same costume.
  ASSERT_TRUE(app->Click(SelectCharWindow::kHomeId));
  ASSERT_TRUE(StepUntil(GAMEROOMSTATE::LOBBY, 1.0));
  app->StepSeconds(2.0);
  ASSERT_TRUE(EnterAvatarRoom());
  EXPECT_EQ(Costume(), dressed);

  // The next run of the client dresses the avatar from the file.
  ASSERT_TRUE(StartClient({{std::string(kCurCostumeStateFile), file}}));
  ASSERT_TRUE(EnterAvatarRoom());
  EXPECT_EQ(Costume(), dressed);
  for (std::size_t slot = 0; slot < kCostumeSlotCount; ++slot) {
    const ItemTable* drawn = Room().m_CharSlot->m_CurSetItemTable[slot];
    EXPECT_EQ(drawn != nullptr ? drawn->index : kEmptySlot, dressed[slot]) << "slot " << slot;
  }

  // The lobby's advertisement, watched to the end: the server pays 200 through its ledger.
  ASSERT_TRUE(app->Click(SelectCharWindow::kHomeId));
  ASSERT_TRUE(StepUntil(GAMEROOMSTATE::LOBBY, 1.0));
  app->StepSeconds(2.0);
  ASSERT_TRUE(ads->Fill(AdFormat::Rewarded));
  ASSERT_TRUE(app->Click(std::string(kLobbyPanel) + "/AdsRuby"));
  ASSERT_TRUE(ads->Complete());
  ads->Close();
  app->StepSeconds(3.0);
  EXPECT_FALSE(Main::m_MessageBoxManager->isShow());
  EXPECT_EQ(Main::m_UserData->m_HaveJewel, 700);
  EXPECT_EQ(Main::m_UserData->m_LobbyShowAdsCnt, 1);
  EXPECT_EQ(Main::m_UserData->m_TodayLobbyShowAdsCnt, 1);
  const auto [jewels, ledger] = server->Db().Transact(TxMode::Read, [](Transaction& tx) {
    return std::pair(tx.Query("SELECT jewels FROM players", {}).at(0).Integer(0),
                     tx.Query("SELECT SUM(delta) FROM jewel_ledger", {}).at(0).Integer(0));
  });
  EXPECT_EQ(jewels, 700);
  EXPECT_EQ(ledger, jewels);
}

INSTANTIATE_TEST_SUITE_P(Backends, LobbySession, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& backend) {
                           return backend.param == Backend::Sqlite ? std::string("Sqlite") : std::string("Postgres");
                         });

}  // namespace
}  // namespace cv::test
