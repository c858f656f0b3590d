// Requests that bring no usable answer: a login that does not sign in offers another attempt, which
// the player starts, and which plays on into the lobby when it succeeds; any other request tells the
// player the server could not be reached and leaves the state as the server last sent it.
#include <gtest/gtest.h>

#include "NetTestApp.h"
#include "core/BilingualText.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/Stage.h"
#include "core/UserData.h"
#include "net/LoginRetry.h"
#include "net/LoginWindow.h"
#include "net/UserDataRequests.h"

namespace cv::test {
namespace {

// A login answer whose record lacks its last field.
std::string ShortLoginAnswer() {
  std::vector<std::string> fields = LoginFields();
  fields.pop_back();
  return LoginAnswer(fields);
}

// Runs to the login request, which takes `reply`, then lets the boxes open.
void FailFirstLogin(NetTestApp& app, const HttpReply& reply) {
  app.QueueReply(reply);
  ASSERT_TRUE(app.StepUntilSent(1, 3.0));
  app.StepSeconds(0.6);
}

MessageBoxManager& Boxes() { return *Main::m_MessageBoxManager; }

bool RetryShown(NetTestApp& app) {
  return Boxes().isShow() && Boxes().m_CurWindowInfo.WindowType == GameMessageType::LoginRetry &&
         app.IsVisible(MessageBoxManager::kYesId) && app.IsVisible(MessageBoxManager::kNoId);
}

class LoginRetryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Built()) << app.BuildError(); }
  void FailFirstLogin(const HttpReply& reply) { test::FailFirstLogin(app, reply); }
  bool RetryShown() { return test::RetryShown(app); }
  // "Yes" on the retry box; the server is up again and signs the player in.
  void RetryAgainstAWorkingServer() {
    app.QueueAnswer(LoginAnswer(LoginFields()));
    app.QueueAnswer("getcharinfo?1&7`1,2&");
    ASSERT_TRUE(app.Click(MessageBoxManager::kYesId));
    ASSERT_TRUE(app.StepUntilSent(2, 1.0));
    app.StepSeconds(1.0);
  }
  void ExpectSignedInAtTheLobby() {
    const UserData& user = *Main::m_UserData;
    EXPECT_TRUE(user.m_isLoginEnd);
    EXPECT_EQ(user.m_ID, "42");
    EXPECT_EQ(user.m_HaveJewel, 1234567);
    EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::LOBBY);
    EXPECT_FALSE(app.IsVisible(LoginWindow::kRootId));
    EXPECT_EQ(app.SentCount(), 3u);  // the failed login, the retry, getcharinfo
    ASSERT_EQ(user.m_DeckList.size(), 1u);
    EXPECT_EQ(user.m_DeckList[0]->m_id, 7);
    EXPECT_FALSE(Boxes().isShow());
  }

  NetTestApp app;
};

TEST_F(LoginRetryTest, ADownServerOffersARetryThatOnlyThePlayerStartsAndThatPlaysOnIntoTheLobby) {
  FailFirstLogin({0, "", "Connection refused"});
  ASSERT_TRUE(RetryShown());
  EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), "We can't reach the server. Try again?");
  EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::LOGIN);
  EXPECT_FALSE(Main::m_UserData->m_isLoginEnd);
  EXPECT_TRUE(app.IsVisible(LoginWindow::kTitleSpriteId));  // the title stays behind the box
  EXPECT_TRUE(app.Toasts().empty());                        // the box says it; no toast as well

  app.StepSeconds(10.0);
  EXPECT_EQ(app.SentCount(), 1u);  // nothing is sent again until the player says so
  EXPECT_TRUE(RetryShown());

  RetryAgainstAWorkingServer();
  ExpectSignedInAtTheLobby();
}

TEST(LoginRetry, EveryWayALoginComesToNothingOffersTheRetry) {
  struct Case {
    std::string what;
    HttpReply reply;
    int text;
  };
  const std::vector<Case> cases = {
      {"time-out", {0, "", "Timeout was reached"}, LoginRetry::kUnreachableText},
      {"throttled address", {429, "too many requests", ""}, LoginRetry::kUnreachableText},
      {"server error", {500, Seal("login?1&"), ""}, LoginRetry::kUnreachableText},
      {"refusal", {200, Seal("login?0&"), ""}, LoginRetry::kNotSignedInText},
      {"malformed record", {200, Seal(ShortLoginAnswer()), ""}, LoginRetry::kNotSignedInText},
      {"no record", {200, Seal("login?1&"), ""}, LoginRetry::kNotSignedInText},
      {"not our cipher", {200, "bm90IGEgY2lwaGVy", ""}, LoginRetry::kNotSignedInText},
      {"no header", {200, Seal("login1&"), ""}, LoginRetry::kNotSignedInText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetTestApp run;
    ASSERT_TRUE(run.Built()) << run.BuildError();
    FailFirstLogin(run, c.reply);
    ASSERT_TRUE(RetryShown(run));
    EXPECT_EQ(run.LabelText(MessageBoxManager::kTextId), ErrorList::GetErrorText(c.text));
    EXPECT_FALSE(run.LabelText(MessageBoxManager::kTextId).empty());
    EXPECT_FALSE(Main::m_UserData->m_isLoginEnd);
    EXPECT_EQ(Main::m_UserData->m_HaveJewel, 0);

    run.QueueAnswer(LoginAnswer(LoginFields()));
    ASSERT_TRUE(run.Click(MessageBoxManager::kYesId));
    ASSERT_TRUE(run.StepUntilSent(2, 1.0));
    run.StepFrames(2);
    EXPECT_TRUE(Main::m_UserData->m_isLoginEnd);
    EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::LOBBY);
  }
}

TEST_F(LoginRetryTest, AThrottledPlayerReadsTheServersTextThenTheRetry) {
  FailFirstLogin({200, Seal("error?0&too many requests, try again later"), ""});
  ASSERT_TRUE(Boxes().isShow());
  EXPECT_EQ(Boxes().m_CurWindowInfo.WindowType, GameMessageType::NorMessage);
  EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), "too many requests, try again later");
  ASSERT_TRUE(app.Click(MessageBoxManager::kOkId));
  app.StepSeconds(1.2);
  ASSERT_TRUE(RetryShown());
  EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), "We couldn't sign you in. Try again?");
  RetryAgainstAWorkingServer();
  ExpectSignedInAtTheLobby();
}

TEST_F(LoginRetryTest, NoQuits) {
  FailFirstLogin({0, "", "Connection refused"});
  ASSERT_TRUE(RetryShown());
  ASSERT_TRUE(app.Click(MessageBoxManager::kNoId));
  EXPECT_TRUE(app.Device().QuitRequested());
  app.StepSeconds(3.0);
  EXPECT_EQ(app.SentCount(), 1u);
}

TEST(LoginRetry, AnswersThatEndTheSessionOfferNone) {
  for (const char* line : {"keyerror?0&", "banuser?0&cheating", "badinstall?0&"}) {
    SCOPED_TRACE(line);
    NetTestApp run;
    ASSERT_TRUE(run.Built()) << run.BuildError();
    FailFirstLogin(run, {200, Seal(line), ""});
    ASSERT_TRUE(Boxes().isShow());
    EXPECT_NE(Boxes().m_CurWindowInfo.WindowType, GameMessageType::LoginRetry);
    EXPECT_TRUE(Boxes().m_YesNoWindows.empty());
    EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::LOGIN);
  }
}

// Signed in, with one saved costume; then the saved costumes are asked for again.
class FailedRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    app.QueueAnswer(LoginAnswer(LoginFields()));
    app.QueueAnswer("getcharinfo?1&7`1,2&");
    ASSERT_TRUE(app.StepUntilSent(2, 3.0));
    app.StepSeconds(3.0);  // the lobby's toasts, if any, have faded
    ASSERT_TRUE(Main::m_UserData->m_isLoginEnd);
    ASSERT_EQ(Main::m_UserData->m_DeckList.size(), 1u);
  }

  NetTestApp app;
};

TEST_F(FailedRequestTest, SayTheServerCouldNotBeReachedAndChangeNothing) {
  const std::string unreachable(kUnreachableText.m_English);
  struct Case {
    std::string what;
    HttpReply reply;
    bool toast;
  };
  const std::vector<Case> cases = {
      {"down", {0, "", "Connection refused"}, true},
      {"time-out", {0, "", "Timeout was reached"}, true},
      {"throttled", {429, "too many requests", ""}, true},
      {"server error", {503, Seal("getcharinfo?1&8`3&"), ""}, true},
      {"empty answer", {200, "", ""}, true},
      {"no header", {200, Seal("getcharinfo1&8`3&"), ""}, true},
      {"refused by the server", {200, Seal("error?0&try again later"), ""}, false},  // its own box says it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t sent = app.SentCount();
    app.QueueReply(c.reply);
    Main::m_PHPServerLayer->StartRoutine(UserDataRequests::REQ_getcharinfo());
    app.StepFrames(2);
    EXPECT_EQ(app.SentCount(), sent + 1);
    EXPECT_FALSE(Main::m_PHPServerLayer->isSending());
    EXPECT_EQ(app.Toasts(), c.toast ? std::vector<std::string>{unreachable} : std::vector<std::string>{});
    ASSERT_EQ(Main::m_UserData->m_DeckList.size(), 1u);
    EXPECT_EQ(Main::m_UserData->m_DeckList[0]->m_id, 7);
    EXPECT_EQ(Main::m_UserData->m_HaveJewel, 1234567);
    EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::LOBBY);
    if (!c.toast) {
      app.StepSeconds(0.6);
      ASSERT_TRUE(Main::m_MessageBoxManager->isShow());
      ASSERT_TRUE(app.Click(MessageBoxManager::kOkId));
    }
    app.StepSeconds(3.0);
    EXPECT_FALSE(Main::m_MessageBoxManager->isShow());
  }

  app.QueueAnswer("getcharinfo?1&8`3&");  // the server is back: its answer applies, with no toast
  Main::m_PHPServerLayer->StartRoutine(UserDataRequests::REQ_getcharinfo());
  app.StepFrames(2);
  EXPECT_TRUE(app.Toasts().empty());
  EXPECT_EQ(Main::m_UserData->m_DeckList.size(), 2u);
}

}  // namespace
}  // namespace cv::test
