// The client's code against the server's code in one process, on SQLite and on PostgreSQL: the
// guest login reaches the lobby; a second login of the same device ends the first session, whose
// next request is answered "keyerror"; a banned player is answered "banuser"; a server that is down
// at the first login is reached by the player's retry once it is up.
#include <gtest/gtest.h>

#include <memory>

#include "../server/ServerHarness.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/Stage.h"
#include "core/UserData.h"
#include "net/NetFeature.h"
#include "net/PHPServerLayer.h"
#include "net/UserDataRequests.h"
#include "platform/http/InProcessHttpClient.h"
#include "server/admin/AdminCommands.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

class ClientServer : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
    server = std::make_unique<ServerHarness>(GetParam());
  }

  // The client's scene, its transport posting to the server's endpoint (`http`, or one of its own).
  void StartClient(std::unique_ptr<InProcessHttpClient> client = nullptr) {
    http = client != nullptr ? std::move(client) : server->ClientHttp();
    BuildInfo build;
    build.m_CompanyName = "Corvinelle Games";
    build.m_ProductName = "Corvinelle";
    build.m_Identifier = "com.corvinelle.game";
    build.m_Version = "0.1.0";
    build.m_BuildGuid = "e2e";
    GameTestOptions options;
    options.features.push_back(MakeNetFeature({*http, "http://127.0.0.1/", std::string(kTestKey), kTestIv, build}));
    app = std::make_unique<GameTestApp>(std::move(options));
    ASSERT_TRUE(app->Built()) << app->BuildError();
  }

  // Steps until the room state is `state`; false after `seconds`.
  bool StepUntil(GAMEROOMSTATE state, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      if (Main::m_Stage->GetState() == state && !Main::m_PHPServerLayer->isSending()) {
        return true;
      }
      app->StepFrames(1);
    }
    return false;
  }

  std::string Device() { return app->Device().DeviceUniqueIdentifier(); }

  std::unique_ptr<ServerHarness> server;
  std::unique_ptr<InProcessHttpClient> http;
  std::unique_ptr<GameTestApp> app;
};

TEST_P(ClientServer, TheGuestLoginReachesTheLobbyWithTheServersState) {
  StartClient();
  ASSERT_TRUE(StepUntil(GAMEROOMSTATE::LOBBY, 5.0));
  const UserData& user = *Main::m_UserData;
  EXPECT_TRUE(user.m_isLoginEnd);
  EXPECT_FALSE(user.m_ID.empty());
  EXPECT_GT(user.iLoginKey, 0);
  EXPECT_EQ(user.m_NickName, "NoName" + Device().substr(0, 4));
  EXPECT_EQ(user.m_HaveJewel, 500);
  EXPECT_EQ(user.m_AlbaIndex, -1);
  EXPECT_NEAR(Main::m_ServerTime, static_cast<double>(kTestNow), 1.0);  // the server's clock, stepped since
  EXPECT_TRUE(user.m_DeckList.empty());                                 // getcharinfo answered: no saved costumes
  EXPECT_EQ(http->Sent().size(), 2u);                                   // login, getcharinfo
  app->StepSeconds(1.0);
  EXPECT_FALSE(Main::m_MessageBoxManager->isShow());
  EXPECT_EQ(server->PlayerCount(), 1);
}

TEST_P(ClientServer, ASecondLoginOfTheDeviceEndsTheFirstSession) {
  StartClient();
  ASSERT_TRUE(StepUntil(GAMEROOMSTATE::LOBBY, 5.0));
  const LoginResult other = server->Login(Device());  // the same device signs in elsewhere
  ASSERT_EQ(other.m_Account, Main::m_UserData->m_ID);

  Main::m_PHPServerLayer->StartRoutine(UserDataRequests::REQ_getcharinfo());
  app->StepSeconds(0.6);
  ASSERT_TRUE(Main::m_MessageBoxManager->isShow());
  EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.WindowType, GameMessageType::ExitApp);
  EXPECT_EQ(app->LabelText(MessageBoxManager::kTextId), "중복로그인");
  ASSERT_TRUE(app->Click(MessageBoxManager::kOkId));
  EXPECT_TRUE(app->Device().QuitRequested());
}

TEST_P(ClientServer, ABannedPlayerIsAnsweredBanuserAndStaysOnTheTitle) {
  StartClient();
  ASSERT_EQ(server->Login(Device()).m_Answer.m_Command, "login");
  ASSERT_TRUE(SetBanned(server->Db(), PlayerRef{std::nullopt, Device()}, true, "cheating"));
  ASSERT_TRUE(StepUntil(GAMEROOMSTATE::LOGIN, 5.0));
  app->StepSeconds(1.0);
  EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::LOGIN);
  EXPECT_FALSE(Main::m_UserData->m_isLoginEnd);
  ASSERT_TRUE(Main::m_MessageBoxManager->isShow());
  EXPECT_EQ(app->LabelText(MessageBoxManager::kTextId), "ban user  .cheating");
  EXPECT_TRUE(app->IsVisible(100));  // the title stays behind the box
}

TEST_P(ClientServer, AServerDownAtTheFirstLoginIsReachedByTheRetryOnceItIsUp) {
  bool up = false;
  Endpoint& endpoint = server->Server();
  StartClient(std::make_unique<InProcessHttpClient>([&up, &endpoint](const HttpSentRequest& request) {
    if (!up) {
      return HttpReply{0, {}, "Connection refused"};
    }
    const EndpointReply reply = endpoint.Handle(request.m_Body, "127.0.0.1");
    return HttpReply{reply.m_Status, reply.m_Body, {}};
  }));
  ASSERT_TRUE(StepUntil(GAMEROOMSTATE::LOGIN, 5.0));
  app->StepSeconds(1.0);
  ASSERT_TRUE(Main::m_MessageBoxManager->isShow());
  EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.WindowType, GameMessageType::LoginRetry);
  EXPECT_EQ(server->PlayerCount(), 0);

  up = true;
  ASSERT_TRUE(app->Click(MessageBoxManager::kYesId));
  ASSERT_TRUE(StepUntil(GAMEROOMSTATE::LOBBY, 5.0));
  EXPECT_TRUE(Main::m_UserData->m_isLoginEnd);
  EXPECT_EQ(Main::m_UserData->m_HaveJewel, 500);
  EXPECT_EQ(server->PlayerCount(), 1);
  EXPECT_EQ(http->Sent().size(), 3u);  // the failed login, the retry, getcharinfo
  app->StepSeconds(1.0);
  EXPECT_FALSE(Main::m_MessageBoxManager->isShow());
}

INSTANTIATE_TEST_SUITE_P(Backends, ClientServer, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& backend) {
                           return backend.param == Backend::Sqlite ? std::string("Sqlite") : std::string("Postgres");
                         });

}  // namespace
}  // namespace cv::test
