// The guest login on the game scene: the request two seconds after the title opens, the 40-field
// answer applied to the player state, the version gate, refusals and malformed answers, and the
// saved costumes.
#include <gtest/gtest.h>

#include "NetTestApp.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/Stage.h"
#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "net/LoginAnswer.h"
#include "net/LoginWindow.h"
#include "net/UserDataRequests.h"
#include "platform/base/Log.h"
#include "platform/json/FlatJsonReader.h"
#include "platform/ui/UISprite.h"
#include "protocol/Commands.h"

namespace cv::test {
namespace {

// The position of a login record field, for editing the test record.
consteval std::size_t Field(std::string_view name) { return protocol::Login::Record::IndexOf(name); }

// Each test gets its own app, with the login hooks replaced by recorders. Usual order:
// RunToLoginRequest steps the scene until the login is posted, then AnswerLogin queues the replies
// and steps on. Tests that need no request call the server or the response function directly.
class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so a failed build never gets as far
    // as the pointers taken from Main below.
    ASSERT_TRUE(app.Built()) << app.BuildError();
    user = Main::m_UserData;
    stage = Main::m_Stage;
    // The recorders share one list, which therefore shows the order across hooks. The two string
    // hooks add the text they were given, so one comparison covers both order and arguments.
    LoginHooks& hooks = app.Server().m_LoginHooks;
    hooks.m_UpdateBuyState = [this] { hookCalls.push_back("UpdateBuyState"); };
    hooks.m_LoadDayMissionCntStateString = [this](const std::string& s) { hookCalls.push_back("missions " + s); };
    hooks.m_LoadCosPercentStateString = [this](const std::string& s) { hookCalls.push_back("cosplay " + s); };
    hooks.m_StartContestRanking = [this] { hookCalls.push_back("contestranking"); };
  }
  // The title opens after the machine's first steps; the login request goes two seconds later and
  // waits for the answer the test queues next.
  void RunToLoginRequest() {
    // The bound of 30 frames turns a title that never appears into a failed state check below
    // instead of an endless loop.
    for (int frame = 0; frame < 30 && !app.IsVisible(LoginWindow::kTitleSpriteId); ++frame) {
      app.StepFrames(1);
    }
    ASSERT_EQ(stage->GetState(), GAMEROOMSTATE::TITLE);
    // The clock is read on the first frame that shows the title, so the measured delay can be off
    // by about a frame; the 0.1 tolerance covers that. The 3.0 s limit leaves room beyond the
    // two-second delay.
    const double opened = app.Now();
    ASSERT_TRUE(app.StepUntilSent(1, 3.0));
    EXPECT_NEAR(app.Now() - opened, LoginWindow::kGuestLoginDelay, 0.1);
    ASSERT_EQ(stage->GetState(), GAMEROOMSTATE::LOGIN);
  }
  // Call this after RunToLoginRequest: the request is already posted and takes its reply from the
  // queue at the next frame. The second answer is for the getcharinfo request that follows a login
  // past the version gate; its empty payload adds no costumes.
  void AnswerLogin(const std::vector<std::string>& fields) {
    app.QueueAnswer(LoginAnswer(fields));
    app.QueueAnswer("getcharinfo?1&");
    app.StepFrames(2);
  }
  // JSON null and an absent key give different marker texts, so a failed comparison shows which of
  // the two happened. The first member with the key wins.
  std::string Text(const FlatJsonMembers& members, std::string_view key) {
    for (const auto& [name, value] : members) {
      if (name == key) {
        return value.value_or("(null)");
      }
    }
    return "(missing)";
  }

  NetTestApp app;
  UserData* user = nullptr;
  Stage* stage = nullptr;
  std::vector<std::string> hookCalls;
};

TEST(GuestNickName, IsNoNameAndTheFirstFourCharactersOfTheDevice) {
  EXPECT_EQ(LoginWindow::GuestNickName("a1b2c3d4e5"), "NoNamea1b2");
  // The cut counts characters, not bytes. Each of these syllables takes three bytes in UTF-8, so
  // the four that are kept are twelve bytes; a cut after four bytes would split the second
  // syllable.
  EXPECT_EQ(LoginWindow::GuestNickName("한국어기기"), "NoName한국어기");
}

TEST(LoginTitle, PictureFollowsThePlayersLanguage) {
  // Japanese stands here for a language without a picture of its own, which gets the English one.
  // The language is an option given at construction, hence a new app per pass.
  for (const auto& [language, picture] : {std::pair{SystemLanguage::Korean, LoginWindow::kKoreanTitle},
                                          std::pair{SystemLanguage::Japanese, LoginWindow::kEnglishTitle}}) {
    GameTestOptions options;
    options.language = language;
    NetTestApp app(std::move(options));
    ASSERT_TRUE(app.Built()) << app.BuildError();
    // Long enough for the title to open, and well short of the two seconds after which the guest
    // login goes out.
    app.StepSeconds(0.3);
    const UISprite* title = Main::m_LoginWindow->m_TitleSprite;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->SpriteName(), picture);
    EXPECT_TRUE(app.IsVisible(LoginWindow::kTitleSpriteId));
  }
}

TEST_F(LoginTest, TheTitleSendsTheGuestLoginTwoSecondsAfterItOpens) {
  RunToLoginRequest();
  EXPECT_TRUE(app.IsVisible(LoginWindow::kRootId));

  // The reader returns a variant, so the alternative is asserted first; std::get on the wrong one
  // would throw.
  const auto parsed = ReadFlatJsonObject(app.SentJson(0));
  ASSERT_TRUE(std::holds_alternative<FlatJsonMembers>(parsed));
  const FlatJsonMembers& sent = std::get<FlatJsonMembers>(parsed);
  std::vector<std::string> keys;
  for (const auto& member : sent) {
    keys.push_back(member.first);
  }
  // Comparing whole key lists also catches an extra, missing or reordered key. The expected order
  // is the select key, then the login command's own keys, then the two login keys at the end.
  std::vector<std::string> expected{std::string(protocol::kSelectKey)};
  expected.insert(expected.end(), protocol::Login::KeyNames::kNames.begin(), protocol::Login::KeyNames::kNames.end());
  expected.insert(expected.end(), {std::string(protocol::kUserIdLoginKey), std::string(protocol::kLoginKey)});
  EXPECT_EQ(keys, expected);
  const std::string device = app.Device().DeviceUniqueIdentifier();
  EXPECT_EQ(Text(sent, "GoogleID"), device);
  EXPECT_EQ(Text(sent, "GoogleUserNickName"), "NoName" + device.substr(0, 4));
  EXPECT_EQ(Text(sent, "UserNickName"), "NoName" + device.substr(0, 4));
  EXPECT_EQ(Text(sent, "companyName"), "Corvinelle Games");
  EXPECT_EQ(Text(sent, "version"), "0.1.0");
  EXPECT_EQ(Text(sent, "buildGUID"), "test-build");
  EXPECT_EQ(Text(sent, "systemLanguage"), "English");
  // Nobody has logged in yet, so the id key is sent as JSON null and the login key as the text
  // "-1".
  EXPECT_EQ(Text(sent, "UserIDLoginKey"), "(null)");
  EXPECT_EQ(Text(sent, "LoginKey"), "-1");

  app.StepSeconds(5.0);  // the transfer broke: the title stays, no second attempt
  EXPECT_EQ(app.SentCount(), 1u);
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::LOGIN);
  EXPECT_TRUE(app.IsVisible(LoginWindow::kRootId));
}

TEST_F(LoginTest, TheFortyFieldAnswerFillsThePlayerStateAndOpensTheLobby) {
  GameTableManager& tables = *Main::m_GameTableManager;
  std::vector<std::string> fields = LoginFields();
  // Builds a comma list with one entry per table row: three rows and "7" give "7,0,0". LoginFields
  // leaves these lists blank because their length depends on the tables, which are at hand only
  // once the app is built.
  const auto states = [](std::size_t rows, const std::string& first) {
    std::string text = first;
    for (std::size_t i = 1; i < rows; ++i) {
      text += ",0";
    }
    return text;
  };
  fields[Field("BuyItemState")] = states(tables.m_ITM.size(), "7");
  fields[Field("ShopBuyState")] = states(tables.m_SHT.size(), "2");
  fields[Field("AlbaCntState")] = states(tables.m_ALB.size(), "5");
  RunToLoginRequest();
  AnswerLogin(fields);

  EXPECT_EQ(user->m_NickName, "Mina");
  EXPECT_EQ(user->m_ID, "42");
  EXPECT_EQ(user->m_RecomCode, 12345678);
  EXPECT_EQ(user->m_SecurityCode, "a1b2c3d4e5f60718");
  EXPECT_EQ(user->iLoginKey, 987654321);
  EXPECT_EQ(user->m_HaveJewel, 1234567);
  // Entry 0 of each list must land in row 0 of its table. The three marker values differ, so a
  // swap between the lists would show.
  EXPECT_EQ(tables.m_ITM[0]->m_isBuy, 7);
  EXPECT_EQ(tables.m_SHT[0]->m_BuyCnt, 2);
  EXPECT_EQ(tables.m_ALB[0]->m_iCnt, 5);
  EXPECT_EQ(user->m_AlbaIndex, 3);
  EXPECT_EQ(user->m_AlbaEndTime, 1766450000);
  EXPECT_EQ(user->m_ContestRewardIndex, 2);
  EXPECT_EQ(user->m_TodayAlbaCnt, 1);
  EXPECT_EQ(user->m_UploadLockEndTime, 1766449000);
  EXPECT_EQ(user->m_VoteLockEndTime, 1766449100);
  EXPECT_EQ(user->m_BattleEndTime, 1766449200);
  EXPECT_EQ(user->m_EvaluationEndTime, 1766449300);
  EXPECT_EQ(user->m_BirthYear, 2001);
  EXPECT_EQ(user->m_BirthMonth, 7);
  EXPECT_EQ(user->m_RandomLeftCnt, 4);
  EXPECT_EQ(user->m_SaveLeftCnt, 2);
  EXPECT_EQ(user->m_ResetLeftCnt, 5);
  EXPECT_EQ(user->m_RandomAdsShowCnt, 1);
  EXPECT_EQ(user->m_SaveAdsShowCnt, 2);
  EXPECT_EQ(user->m_ResetAdsShowCnt, 3);
  EXPECT_EQ(user->m_TodayVoteCnt, 6);
  EXPECT_EQ(user->m_TodayBattleCnt, 7);
  EXPECT_EQ(user->m_TodayContestUploadCnt, 8);
  EXPECT_EQ(user->m_TodayEvaluationCnt, 9);
  EXPECT_EQ(user->m_CurDay, 20445);
  EXPECT_EQ(user->m_DayRewardResetDay, 20444);
  EXPECT_EQ(user->m_Google5Star, 1);
  EXPECT_EQ(user->m_NameChangeTicketCnt, 2);
  EXPECT_EQ(user->m_LobbyShowAdsCnt, 11);
  EXPECT_EQ(user->m_TodayLobbyShowAdsCnt, 1);
  EXPECT_EQ(user->m_ProfileImgIndex, 5);
  EXPECT_NEAR(Main::m_ServerTime, 1766448000.5, 1.0);  // then advanced by the frames since
  // The mission and cosplay texts are the record's DayMissionCntState and CosPercentState, passed
  // on unchanged. The comparison fixes the order too: buy state first, contest ranking last.
  EXPECT_EQ(hookCalls,
            (std::vector<std::string>{"UpdateBuyState", "missions 0,1,2", "cosplay 0,-1,-1", "contestranking"}));
  EXPECT_FALSE(ErrorList::GetErrorText(MessageBoxManager::kStoreAddressText).empty());
  EXPECT_TRUE(user->m_isLoginEnd);
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::LOBBY);

  // The saved costumes go out at once, with the keys the answer handed out.
  ASSERT_EQ(app.SentCount(), 2u);
  // UserID and LoginKey come from the record just applied, so the player state must be filled
  // before this request is built; otherwise the keys would still be null and -1.
  EXPECT_EQ(app.SentJson(1), R"({"select":"getcharinfo","UserID":"42","UserIDLoginKey":"42","LoginKey":"987654321"})");
  app.StepFrames(2);
  EXPECT_FALSE(app.IsVisible(LoginWindow::kRootId));  // the lobby step closed the title
}

TEST(LoginVersionGate, ReadsTheFieldInSinglePrecision) {
  // 8.1 has no exact binary form; as a float it is about 8.1000004. The boundary is therefore
  // checked with float literals: 8.1f asks for an update, 8.09f does not. The loop below sends the
  // same boundary as text through a whole login.
  EXPECT_TRUE(LeastVersionNeedsUpdate(8.1f));
  EXPECT_FALSE(LeastVersionNeedsUpdate(8.09f));
  EXPECT_FALSE(LeastVersionNeedsUpdate(8.0f));
  for (const char* version : {"8.1", "8"}) {
    NetTestApp run;
    ASSERT_TRUE(run.Built()) << run.BuildError();
    bool contestRanking = false;
    run.Server().m_LoginHooks.m_StartContestRanking = [&contestRanking] { contestRanking = true; };
    ASSERT_TRUE(run.StepUntilSent(1, 3.0));
    std::vector<std::string> fields = LoginFields();
    fields[Field("LeastVersion")] = version;
    // Just the login is answered. In the "8" run the getcharinfo request then finds the queue
    // empty and its transfer breaks, and the check below also requires that no message box comes
    // of that.
    run.QueueAnswer(LoginAnswer(fields));
    run.StepFrames(2);
    const bool gated = std::string(version) == "8.1";
    EXPECT_EQ(run.SentCount(), gated ? 1u : 2u) << version;  // getcharinfo only past the gate
    // The gate does not hold back the lobby or the contest ranking. What differs between the runs
    // is the getcharinfo request and the update box.
    EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::LOBBY) << version;
    EXPECT_TRUE(contestRanking) << version;
    run.StepSeconds(0.6);
    EXPECT_EQ(Main::m_MessageBoxManager->isShow(), gated) << version;
    if (gated) {
      EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.WindowType, GameMessageType::UpdateApp);
      EXPECT_EQ(run.LabelText(MessageBoxManager::kTextId), kUpdateAppText);
    }
  }
}

TEST_F(LoginTest, RefusedOrMalformedAnswersChangeNothing) {
  std::vector<std::string> shortRecord = LoginFields();
  shortRecord.pop_back();
  std::vector<std::string> badJewels = LoginFields();
  // The value starts with valid digits, so a lenient parser would read 12. The whole field has to
  // be a number.
  badJewels[Field("HaveJewel")] = "12x";
  struct Case {
    std::string line;
    std::string logged;
  };
  // Two answers fail before any field is read: one by its result code, one by having no record
  // behind a good code. The other two fail on the record itself. Field numbers in the log count
  // from 0, which makes HaveJewel field 5.
  const Case cases[] = {
      {"login?0&", "result code 0"},
      {LoginAnswer(shortRecord), "39 fields, 40 expected"},
      {LoginAnswer(badJewels), "field 5 (HaveJewel): not a 64-bit integer"},
      {"login?1&", "no record could be applied"},
  };
  // At 0.3 s the title is open but the login has not been sent, so the answers handed over below
  // meet no request under way.
  app.StepSeconds(0.3);
  ASSERT_EQ(stage->GetState(), GAMEROOMSTATE::TITLE);
  for (const Case& c : cases) {
    // A transfer finished by hand skips the HTTP client and goes straight to the parser. The cases
    // can share one app because each must leave the player state at its starting values.
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->Finish(200, Seal(c.line));
    app.Server().www = transfer;
    LogCapture log;
    app.Server().ParseDownloadData();
    EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    // Both malformed records carry this login key, so their error messages have to describe the
    // problem without quoting the record.
    EXPECT_FALSE(log.Contains("987654321")) << "a login key reached the log";
    EXPECT_EQ(user->m_ID, "") << c.logged;
    EXPECT_EQ(user->m_HaveJewel, 0) << c.logged;
    EXPECT_FALSE(user->m_isLoginEnd) << c.logged;
    EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::TITLE) << c.logged;
  }
  EXPECT_TRUE(hookCalls.empty());
  app.StepFrames(2);
  EXPECT_TRUE(app.IsVisible(LoginWindow::kRootId));
}

TEST_F(LoginTest, SavedCostumesAppendInAnswerOrder) {
  app.StepFrames(1);
  struct Case {
    std::string payload;
    std::vector<std::pair<int, std::vector<int>>> decks;
  };
  // Records end with "&", the id and its list are split by "`", and list items by ",". In the
  // first case the gap between the commas becomes -1, giving 1, -1, 3 for id 7. A list that is
  // blank altogether, as for id 5, gives no items rather than a single -1.
  const Case cases[] = {
      {"7`1,,3&9`2&", {{7, {1, -1, 3}}, {9, {2}}}},
      {"", {}},
      {"x`1&5`&", {{5, {}}}},  // a record without an id is skipped
  };
  for (const Case& c : cases) {
    // The response function appends, so without this the decks of earlier cases would be counted
    // again.
    user->m_DeckList.clear();
    EXPECT_EQ(UserDataRequests::RES_getcharinfo("1", c.payload), "1");
    ASSERT_EQ(user->m_DeckList.size(), c.decks.size()) << c.payload;
    for (std::size_t i = 0; i < c.decks.size(); ++i) {
      EXPECT_EQ(user->m_DeckList[i]->m_id, c.decks[i].first) << c.payload;
      EXPECT_EQ(user->m_DeckList[i]->m_CostumeIndex, c.decks[i].second) << c.payload;
    }
  }
  UserDataRequests::RES_getcharinfo("1", "3`4&");
  // The last case left one deck, id 5, and this answer adds id 3.
  EXPECT_EQ(user->m_DeckList.size(), 2u);  // not cleared first

  EXPECT_EQ(UserDataRequests::RES_getcharinfo("0", ""), "0");
  // The refusal's box does not have to be up at once; these steps give it time to open before it
  // is checked.
  app.StepSeconds(0.5);
  EXPECT_TRUE(Main::m_MessageBoxManager->isShow());
  EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.WindowType, GameMessageType::NorMessage);
  EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), "");
}

}  // namespace
}  // namespace cv::test
