// The lobby on the game scene: opening and closing with the room states, the countdowns, the daily
// limits and their refusals, the room entries and their modes, the options, and the advertisement
// reward with its button rules.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "LobbyTestApp.h"
#include "core/ErrorList.h"
#include "core/FileIO.h"
#include "core/MessageBoxManager.h"
#include "core/PauseWindow.h"
#include "core/UserData.h"
#include "economy/GoldPanel.h"
#include "economy/LobbyAdsReward.h"
#include "economy/RewardAds.h"
#include "editor/Costume.h"
#include "editor/DeckListWindow.h"
#include "editor/SelectCharWindow.h"
#include "platform/engine/Format.h"
#include "platform/json/FlatJsonReader.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "protocol/Commands.h"
#include "protocol/RecordWriter.h"
#include "protocol/RequestBuilder.h"

namespace cv::test {
namespace {

// Prefix for a lobby button's path; tests append the button's name and pass the result to Click or
// IsVisible.
const std::string kButtons = std::string(kLobbyPanel) + "/";

// One lobbyadsreward answer record, its fields written by name.
std::string RewardRecord(std::string_view granted, std::string_view total, std::string_view count,
                         std::string_view today) {
  // Setting the fields by name keeps the callers free of the record's field order.
  const std::vector<std::string> fields = protocol::RecordWriter<protocol::LobbyAdsReward::Record>()
                                              .Set("JewelsGranted", granted)
                                              .Set("HaveJewel", total)
                                              .Set("LobbyShowAdsCnt", count)
                                              .Set("TodayLobbyShowAdsCnt", today)
                                              .Fields();
  // Joins the fields with backticks and ends the record with an ampersand. The separator is left
  // out while the record is still empty, so the first field must not be empty. Granted 200 and
  // total 900 begin the record as 200`900.
  std::string record;
  for (const std::string& field : fields) {
    record += (record.empty() ? "" : "`") + field;
  }
  return record + "&";
}
// A whole answer line as the transport delivers it, with result code 1. Tests that call the answer
// handler directly pass the code and the record separately instead.
std::string RewardAnswer(const std::string& record) {
  return std::string(protocol::LobbyAdsReward::kName) + "?1&" + record;
}

// Signs in before every test and swaps the voting and evaluation hooks for recorders, so a test
// reads from `opened` which entry was reached and whether an advertisement came first.
class Lobby : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene must be built before LogIn steps it, and the pointers below are taken once the
    // login has opened the lobby.
    ASSERT_TRUE(app.Built()) << app.BuildError();
    ASSERT_TRUE(app.LogIn());
    user = Main::m_UserData;
    lobby = &app.Lobby();
    // The flag passed to the hook tells a direct entry from one earned by watching an
    // advertisement; the recorded text keeps the two apart.
    lobby->m_OpenVoting = [this](bool ads) { opened.push_back(ads ? "voting after ads" : "voting"); };
    lobby->m_OpenEvaluation = [this](bool ads) { opened.push_back(ads ? "evaluation after ads" : "evaluation"); };
  }

  std::string Text(int number) const { return ErrorList::GetErrorText(number); }
  // Compares the first toast on screen, so a toast left from an earlier step can hide the expected
  // one or stand in for it. Tests that loop let the old ones fade first.
  bool Toasted(int number) const { return !app.Toasts().empty() && app.Toasts().front() == Text(number); }
  // Back from the dress-up room, past the loading overlay.
  void BackToLobby() {
    // Sets the room state directly rather than through a button; the state change is what opens
    // the lobby and closes the room.
    Main::m_Stage->SetState(GAMEROOMSTATE::LOBBY);
    app.StepSeconds(2.0);
  }
  // True while a box is open whose type and text both match, so a box of the right kind with
  // another message fails.
  bool BoxShows(GameMessageType kind, const std::string& text) const {
    const MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    return boxes.isShow() && boxes.m_CurWindowInfo.WindowType == kind && boxes.m_Exp->Text() == text;
  }
  bool AdsButtonShown() { return app.IsVisible(kButtons + "AdsRuby"); }

  // The scene behind `user` and `lobby` belongs to this member; both pointers stay null until
  // SetUp has signed in.
  LobbyTestApp app;
  UserData* user = nullptr;
  LobbyWindow* lobby = nullptr;
  std::vector<std::string> opened;
};

TEST_F(Lobby, OpensOnTheLobbyStateWithVersionAndProfilePictureAndClosesForTheRoom) {
  EXPECT_TRUE(lobby->m_isVisible);
  EXPECT_EQ(lobby->m_VersionLabel->Text(), "v0.1.0");
  // The 5 comes from the ProfileImgIndex field of the login answer in LobbyLoginFields.
  EXPECT_EQ(lobby->m_ProfileImgSprite->SpriteName(), "ui_profile_5");
  EXPECT_TRUE(app.IsVisible(Main::m_GoldPanel->m_MainPanel));
  for (const char* button : {"Avatar", "Contest", "Battle", "Option", "AdsRuby"}) {
    EXPECT_TRUE(app.IsVisible(kButtons + button)) << button;
  }

  ASSERT_TRUE(app.Click(kButtons + "Avatar"));
  app.StepSeconds(0.5);
  EXPECT_FALSE(lobby->m_isVisible);
  EXPECT_FALSE(app.IsVisible(kLobbyPanel));
  EXPECT_TRUE(app.Room().m_isVisible);

  // Changed while the lobby is closed, so the sprite checked below shows that reopening picks up
  // the current index.
  user->m_ProfileImgIndex = 12;
  BackToLobby();
  EXPECT_TRUE(app.IsVisible(kLobbyPanel));
  EXPECT_FALSE(app.Room().m_isVisible);
  EXPECT_EQ(lobby->m_ProfileImgSprite->SpriteName(), "ui_profile_12");
}

TEST_F(Lobby, CountdownsReadHoursMinutesAndSecondsOnceASecondOpenOrNot) {
  const struct {
    std::int64_t left;
    const char* text;
  } cases[] = {{3725, "01:02:05"}, {360000, "100:00:00"}, {0, ""}, {-50, ""}};
  for (const auto& c : cases) {
    // A whole second plus a quarter on the clock, so one frame later exactly `left` whole seconds remain.
    Main::m_ServerTime = 1766448000.25;
    // With `left` at 3725, about 3725.7 seconds remain after one frame, and the fraction is
    // dropped to read 01:02:05.
    user->m_VoteLockEndTime = 1766448001 + c.left;
    user->m_EvaluationEndTime = 1766448001 + c.left;
    // Zeroing the refresh timers makes the next frame rewrite the labels; otherwise the old text
    // could stay for up to a second.
    lobby->fUpdateVoteTime = 0.0f;
    lobby->fUpdateEvaluationTime = 0.0f;
    app.StepFrames(1);
    EXPECT_EQ(lobby->m_VoteLockLeftTimeLabel->Text(), c.text) << c.left;
    EXPECT_EQ(lobby->m_EvaluationLeftTimeLabel->Text(), c.text) << c.left;
  }

  Main::m_ServerTime = 1766448000.25;
  user->m_VoteLockEndTime = 1766448001 + 3725;
  lobby->fUpdateVoteTime = 0.0f;
  app.StepFrames(1);
  app.StepSeconds(0.9);
  EXPECT_EQ(lobby->m_VoteLockLeftTimeLabel->Text(), "01:02:05");  // not refreshed within the second
  // Now 1.1 seconds have passed since the last refresh, so the label is rewritten with about
  // 3724.6 seconds left.
  app.StepSeconds(0.2);
  EXPECT_EQ(lobby->m_VoteLockLeftTimeLabel->Text(), "01:02:04");

  // In the dress-up room the lobby is closed and its countdowns still run.
  ASSERT_TRUE(app.Click(kButtons + "Avatar"));
  app.StepSeconds(1.0);
  ASSERT_FALSE(lobby->m_isVisible);
  // 7205 seconds is 2 hours and 5 seconds. After 1.1 seconds the hours still read 02, and
  // comparing just that part keeps the check independent of the exact frame.
  user->m_EvaluationEndTime = static_cast<std::int64_t>(Main::m_ServerTime) + 7205;
  app.StepSeconds(1.1);
  EXPECT_EQ(lobby->m_EvaluationLeftTimeLabel->Text().substr(0, 3), "02:");
}

TEST_F(Lobby, DailyLimitsRefuseWithTheToastFromTheirEdge) {
  struct Case {
    const char* entry;
    // A pointer to member lets one loop set and reset a different counter for each case.
    int UserData::*counter;
    int value;
    std::function<void()> click;
    std::function<bool()> entered;
  };
  // These helpers return closures that take their argument by value, because they run later,
  // inside the loop, after the helper has returned.
  const auto roomEntered = [this](RoomType mode) {
    return [this, mode] { return app.State() == GAMEROOMSTATE::SELECTCHAR && app.Room().m_RoomType == mode; };
  };
  const auto clickButton = [this](const char* button) { return [this, button] { app.Click(kButtons + button); }; };
  const auto openedOnce = [this](const char* what) {
    // Comparing the whole list also fails on a second opening or on an entry marked as coming
    // after an advertisement.
    return [this, what] { return opened == std::vector<std::string>{what}; };
  };
  // Each limit is tried at its last allowed count and at the first refused one: 60 votes, 30
  // evaluations, 10 contest uploads and 30 battles.
  const Case cases[] = {
      {"vote 59", &UserData::m_TodayVoteCnt, 59, [this] { lobby->ClickVote(); }, openedOnce("voting")},
      {"vote 60", &UserData::m_TodayVoteCnt, 60, [this] { lobby->ClickVote(); }, openedOnce("voting")},
      {"evaluation 29", &UserData::m_TodayEvaluationCnt, 29, [this] { lobby->ClickEvaluationBtn(); },
       openedOnce("evaluation")},
      {"evaluation 30", &UserData::m_TodayEvaluationCnt, 30, [this] { lobby->ClickEvaluationBtn(); },
       openedOnce("evaluation")},
      {"upload 9", &UserData::m_TodayContestUploadCnt, 9, clickButton("Contest"), roomEntered(RoomType::Contest)},
      {"upload 10", &UserData::m_TodayContestUploadCnt, 10, clickButton("Contest"), roomEntered(RoomType::Contest)},
      {"battle 29", &UserData::m_TodayBattleCnt, 29, clickButton("Battle"), roomEntered(RoomType::Battle)},
      {"battle 30", &UserData::m_TodayBattleCnt, 30, clickButton("Battle"), roomEntered(RoomType::Battle)},
  };
  // With a lock still running, the vote and evaluation entries would offer an advertisement
  // instead of opening.
  user->m_VoteLockEndTime = 0;
  user->m_EvaluationEndTime = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // These three values are the counts just below a limit; the others in the table, 60, 30 and
    // 10, are the limits themselves.
    const bool allowed = c.value == 59 || c.value == 29 || c.value == 9;
    opened.clear();
    app.StepSeconds(2.5);  // earlier toasts fade
    ASSERT_TRUE(app.Toasts().empty());
    user->*c.counter = c.value;
    c.click();
    app.StepFrames(2);
    EXPECT_EQ(c.entered(), allowed);
    EXPECT_EQ(Toasted(LobbyWindow::kDailyLimitText), !allowed);
    // An allowed contest or battle click has left for the dress-up room, while voting and
    // evaluation stay in the lobby because their hooks are recorders.
    if (app.State() != GAMEROOMSTATE::LOBBY) {
      BackToLobby();
    }
    // Cleared so that a counter at its limit does not carry over into the cases that follow.
    user->*c.counter = 0;
  }
}

TEST_F(Lobby, ARunningLockOffersAnAdvertisementThatOpensTheEntry) {
  const struct {
    const char* entry;
    std::int64_t UserData::*lockEnd;
    std::function<void()> click;
    GameMessageType box;
    int text;
    const char* afterAds;
  } cases[] = {
      {"vote", &UserData::m_VoteLockEndTime, [this] { lobby->ClickVote(); }, GameMessageType::VoteAds,
       LobbyWindow::kVoteAdsText, "voting after ads"},
      {"evaluation", &UserData::m_EvaluationEndTime, [this] { lobby->ClickEvaluationBtn(); },
       GameMessageType::EvaluationAds, LobbyWindow::kEvaluationAdsText, "evaluation after ads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    opened.clear();
    // Ten minutes from the current server time, long enough to stay locked through the whole case.
    user->*c.lockEnd = static_cast<std::int64_t>(Main::m_ServerTime) + 600;

    // No advertisement ready: the toast, no box.
    c.click();
    app.StepFrames(1);
    EXPECT_TRUE(Toasted(RewardAds::kNotReadyText));
    EXPECT_FALSE(Main::m_MessageBoxManager->isShow());

    // Filled anew for each case: showing an advertisement uses it up, which is why the second case
    // can again begin with none ready.
    ASSERT_TRUE(app.FillRewarded());
    c.click();
    app.StepFrames(2);
    ASSERT_TRUE(BoxShows(c.box, Text(c.text)));
    // The offer alone must not open the entry; the hook is expected after the advertisement has
    // been completed and closed.
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(app.Click(MessageBoxManager::kYesId));
    ASSERT_TRUE(app.Ads().IsShowing());
    ASSERT_TRUE(app.Ads().Complete());
    app.Ads().Close();
    app.StepSeconds(1.0);
    EXPECT_EQ(opened, std::vector<std::string>{c.afterAds});
    // Ends the lock so the evaluation case runs without the vote lock still in force.
    user->*c.lockEnd = 0;
  }
}

TEST_F(Lobby, RoomEntriesSetTheDressUpModeAndItsButtons) {
  const GameTableManager& tables = *Main::m_GameTableManager;
  SelectCharWindow& room = app.Room();
  const struct {
    const char* entry;
    std::function<void()> enter;
    RoomType mode;
    bool chat;
  } cases[] = {
      {"Avatar", [this] { app.Click(kButtons + "Avatar"); }, RoomType::Avatar, true},
      {"Contest", [this] { app.Click(kButtons + "Contest"); }, RoomType::Contest, false},
      {"Battle", [this] { app.Click(kButtons + "Battle"); }, RoomType::Battle, false},
      {"Cosplay", [this] { lobby->StartCosPlay(); }, RoomType::Cosplay, false},
      {"Avatar without the file", [this] { lobby->ClickAvatarSub(); }, RoomType::Avatar, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    c.enter();
    app.StepSeconds(1.0);
    EXPECT_EQ(app.State(), GAMEROOMSTATE::SELECTCHAR);
    EXPECT_EQ(room.m_RoomType, c.mode);
    EXPECT_TRUE(room.m_isVisible);
    EXPECT_EQ(app.IsVisible(room.m_ChatBtnObj), c.chat);
    // The talk panel starts hidden in every mode, even where its button is shown.
    EXPECT_FALSE(app.IsVisible(room.m_TalkRoot));
    BackToLobby();
  }

  // The avatar button dresses the costume of the current-costume file; the entry after a saved
  // costume keeps what the room holds.
  std::vector<int> saved(kCostumeSlotCount, kEmptySlot);
  for (const auto& item : tables.m_ITM) {
    // Looks for a displayed category 2 item that is not the default, so finding it on the
    // character later cannot be the default costume passing by chance.
    if (item->Category == 2 && item->m_isShow != 0 && item->index != CategoryDefault(tables, 2)) {
      saved[2] = item->index;
      break;
    }
  }
  // Without such an item the comparison after the click would prove nothing, so the test stops
  // here.
  ASSERT_NE(saved[2], kEmptySlot);
  // Must be written before the click, since the avatar button reads the file on the way into the
  // room.
  ASSERT_TRUE(Main::m_FileIO->writeStringToFile(MakeCostumeString(saved), "CurCostumeState"));
  ASSERT_TRUE(app.Click(kButtons + "Avatar"));
  app.StepSeconds(1.0);
  EXPECT_EQ(room.m_CurDeckInfo.m_CostumeIndex[2], saved[2]);

  BackToLobby();
  // The room now holds the default while the file still names the other item. If ClickAvatarSub
  // read the file, slot 2 would come out as saved[2].
  room.SetChar(std::vector<int>{kEmptySlot, kEmptySlot, CategoryDefault(tables, 2)});
  lobby->ClickAvatarSub();
  app.StepSeconds(1.0);
  EXPECT_EQ(room.m_CurDeckInfo.m_CostumeIndex[2], CategoryDefault(tables, 2));
}

TEST_F(Lobby, TheOptionButtonOpensTheOptions) {
  ASSERT_TRUE(app.Click(kButtons + "Option"));
  app.StepSeconds(0.6);
  EXPECT_TRUE(Main::m_PauseWindow->m_isVisible);
  EXPECT_TRUE(app.IsVisible(PauseWindow::kRootId));
}

TEST_F(Lobby, TheLobbysAndTheRoomsAdvertisementButtonsShowOnlyBelowBothLimitsAtOpening) {
  const struct {
    int total;
    int today;
    bool shown;
  } cases[] = {{0, 0, true}, {9, 4, true}, {10, 0, false}, {0, 5, false}, {12, 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " in all, " + std::to_string(c.today) + " today");
    // Both counters are set before the lobby and the room open, because visibility is decided at
    // opening.
    user->m_LobbyShowAdsCnt = c.total;
    user->m_TodayLobbyShowAdsCnt = c.today;
    BackToLobby();
    EXPECT_EQ(AdsButtonShown(), c.shown);
    ASSERT_TRUE(app.Click(kButtons + "Avatar"));
    app.StepSeconds(2.5);
    EXPECT_EQ(app.IsVisible(SelectCharWindow::kShowAdsId), c.shown);
  }
}

TEST_F(Lobby, AWatchedAdvertisementAsksTheServerAndTwoHundredJewelsFlyToTheServersTotal) {
  // None ready: the toast, nothing shown or sent.
  const std::size_t sentBefore = app.SentCount();
  ASSERT_TRUE(app.Click(kButtons + "AdsRuby"));
  EXPECT_TRUE(Toasted(RewardAds::kNotReadyText));
  EXPECT_EQ(app.Ads().ShowCount(), 0);

  // Closing early pays nothing.
  ASSERT_TRUE(app.FillRewarded());
  ASSERT_TRUE(app.Click(kButtons + "AdsRuby"));
  ASSERT_TRUE(app.Ads().IsShowing());
  // Close without Complete stands for a player who leaves early, so no request may follow.
  app.Ads().Close();
  app.StepSeconds(0.5);
  EXPECT_EQ(app.SentCount(), sentBefore);

  // Watched to the end: one request; its answer's field 0 (150) is the toast's number, its field 1
  // the total the panel counts up to as 200 jewels fly, and its counters hide the button.
  ASSERT_TRUE(app.FillRewarded());
  ASSERT_TRUE(app.Click(kButtons + "AdsRuby"));
  // Queued before the advertisement completes, so the answer is waiting when the reward request
  // goes out.
  app.QueueAnswer(RewardAnswer(RewardRecord("150", "1234767", "10", "3")));
  ASSERT_TRUE(app.Ads().Complete());
  app.Ads().Close();
  ASSERT_TRUE(app.StepUntilSent(sentBefore + 1, 1.0));
  // The count taken at the start, login requests included, is also the zero-based index of the
  // first new request.
  const FlatJsonMembers request = std::get<FlatJsonMembers>(ReadFlatJsonObject(app.SentJson(sentBefore)));
  const FlatJsonMembers expected = protocol::MakeRequest<protocol::LobbyAdsReward>({{"UserID", "42"}});
  // The request may carry further members after the expected ones, so just the leading part is
  // compared, in order. The size check keeps the range below within bounds.
  ASSERT_GE(request.size(), expected.size());
  EXPECT_EQ(FlatJsonMembers(request.begin(), request.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  app.StepFrames(2);
  EXPECT_EQ(app.Toasts().front(), Format(Text(LobbyWindow::kAdsRewardText), 150));
  EXPECT_NE(app.Toasts().front().find("150"), std::string::npos);
  // The total of 10 reaches its limit and hides the button, although 3 today is still below 5.
  EXPECT_EQ(user->m_LobbyShowAdsCnt, 10);
  EXPECT_EQ(user->m_TodayLobbyShowAdsCnt, 3);
  EXPECT_FALSE(AdsButtonShown());
  // The stored balance takes the server's total at once, while the label still shows the login's
  // 1,234,567 and catches up as the jewels arrive.
  EXPECT_EQ(user->m_HaveJewel, 1234767);
  EXPECT_EQ(app.LabelText(GoldPanel::kJewelLabelId), "1,234,567") << "the 200 are flying";
  app.StepSeconds(3.0);
  EXPECT_EQ(user->m_HaveJewel, 1234767);
  EXPECT_EQ(app.LabelText(GoldPanel::kJewelLabelId), "1,234,767");
}

TEST_F(Lobby, TheAnswerDecidesTheButtonAndRefusalsShowAnEmptyBoxOrNothing) {
  const struct {
    const char* code;
    std::string payload;
    bool shown;
    bool box;
    std::int64_t total;  // -1: unchanged
  } cases[] = {
      {"1", RewardRecord("200", "900", "3", "2"), true, false, 900},
      {"1", RewardRecord("200", "900", "3", "5"), false, false, 900},
      {"1", RewardRecord("200", "900", "10", "0"), false, false, 900},
      {"1", RewardRecord("200", "many", "3", "2"), true, false, -1},
      {"0", "", true, true, -1},
      {"2", "", true, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.payload);
    // Reopening with zeroed counters brings the button back, so each case begins with it shown
    // whatever the previous one did.
    lobby->CloseWindow();
    user->m_LobbyShowAdsCnt = 0;
    user->m_TodayLobbyShowAdsCnt = 0;
    lobby->OpenWindow();
    app.StepSeconds(2.5);
    // Read again for each case, because earlier answers have already moved the balance to 900.
    const std::int64_t jewels = user->m_HaveJewel;
    EXPECT_EQ(lobby->RES_lobbyadsreward(c.code, c.payload), c.code);
    app.StepSeconds(3.0);
    EXPECT_EQ(AdsButtonShown(), c.shown);
    EXPECT_EQ(BoxShows(GameMessageType::NorMessage, ""), c.box);
    EXPECT_EQ(user->m_HaveJewel, c.total == -1 ? jewels : c.total);
    // After three seconds the displayed number must have caught up with the stored one.
    EXPECT_EQ(user->ShownJewel(), user->m_HaveJewel);
    if (c.box) {
      // Dismissed here because an open box would make the next case, which expects none, fail.
      ASSERT_TRUE(app.Click(MessageBoxManager::kOkId));
      app.StepSeconds(0.6);
    }
  }
}

TEST_F(Lobby, TheDressUpRoomsAdvertisementBoxPaysTheLobbyReward) {
  ASSERT_TRUE(app.FillRewarded());
  const std::size_t sentBefore = app.SentCount();
  // Puts the box up directly, with the type and text the room's own button uses, to test what
  // "yes" does apart from that button.
  Main::m_MessageBoxManager->Add_Message(GameMessageType::ShowRewardAds, Text(125), -1);
  app.StepFrames(2);
  ASSERT_TRUE(BoxShows(GameMessageType::ShowRewardAds, Text(125)));
  ASSERT_TRUE(app.Click(MessageBoxManager::kYesId));
  ASSERT_TRUE(app.Ads().IsShowing());
  app.QueueAnswer(RewardAnswer(RewardRecord("200", "1234767", "1", "1")));
  // The request is expected after completion alone; this test never closes the advertisement.
  ASSERT_TRUE(app.Ads().Complete());
  ASSERT_TRUE(app.StepUntilSent(sentBefore + 1, 1.0));
  app.StepFrames(2);
  EXPECT_EQ(user->m_LobbyShowAdsCnt, 1);
}

TEST_F(Lobby, TheSavedCostumesButtonOpensTheListAndALoadedCostumeIsDressedInTheAvatarRoom) {
  ASSERT_TRUE(app.Click(kButtons + "Deck"));
  app.StepSeconds(0.6);
  ASSERT_NE(Main::m_DeckListWindow, nullptr);
  EXPECT_TRUE(Main::m_DeckListWindow->m_isVisible);
  // The hook must be set before it is called. Calling it stands in for loading a saved costume,
  // and the checks cover the room and its mode, not the costume worn.
  ASSERT_TRUE(Main::m_DeckListWindow->m_EnterAvatarRoom);
  Main::m_DeckListWindow->m_EnterAvatarRoom();
  app.StepSeconds(1.0);
  EXPECT_EQ(app.State(), GAMEROOMSTATE::SELECTCHAR);
  EXPECT_EQ(app.Room().m_RoomType, RoomType::Avatar);
}

TEST_F(Lobby, TheDressUpRoomsAdvertisementButtonOffersTheLobbyReward) {
  ASSERT_TRUE(app.Click(kButtons + "Avatar"));
  app.StepSeconds(2.5);  // the loading overlay has gone
  ASSERT_TRUE(app.Click(SelectCharWindow::kShowAdsId));
  app.StepFrames(2);
  // No advertisement was filled, so this box opens without one ready, unlike the vote and
  // evaluation offers, which first show the not-ready toast.
  EXPECT_TRUE(BoxShows(GameMessageType::ShowRewardAds, Text(125)));
}

TEST_F(Lobby, AtTheLimitTheFreeJewelsOffersRefuseBeforeAnyAdvertisement) {
  // One is ready from the start, so the refusals below can come from the limit and not from a
  // missing advertisement.
  ASSERT_TRUE(app.FillRewarded());
  ASSERT_TRUE(app.Click(kButtons + "Avatar"));
  app.StepSeconds(2.5);
  ASSERT_TRUE(app.IsVisible(SelectCharWindow::kShowAdsId));

  // Below the limit the room's button offers the box.
  user->m_LobbyShowAdsCnt = 9;
  user->m_TodayLobbyShowAdsCnt = 4;
  ASSERT_TRUE(app.Click(SelectCharWindow::kShowAdsId));
  app.StepFrames(2);
  ASSERT_TRUE(BoxShows(GameMessageType::ShowRewardAds, Text(125)));

  // The limit is reached before the player says yes (a reward taken meanwhile): no advertisement.
  user->m_TodayLobbyShowAdsCnt = 5;
  ASSERT_TRUE(app.Click(MessageBoxManager::kYesId));
  app.StepFrames(2);
  EXPECT_FALSE(app.Ads().IsShowing());
  EXPECT_TRUE(Toasted(LobbyAdsReward::kLimitText));
  app.StepSeconds(1.0);

  // At the limit the room's button refuses and hides: no box, no advertisement.
  ASSERT_TRUE(app.IsVisible(SelectCharWindow::kShowAdsId));
  ASSERT_TRUE(app.Click(SelectCharWindow::kShowAdsId));
  app.StepFrames(2);
  EXPECT_FALSE(Main::m_MessageBoxManager->isShow());
  EXPECT_TRUE(Toasted(LobbyAdsReward::kLimitText));
  EXPECT_FALSE(app.IsVisible(SelectCharWindow::kShowAdsId));

  // So does the lobby's, were it touched.
  BackToLobby();
  ASSERT_FALSE(AdsButtonShown());
  // Called directly because the hidden button cannot be clicked; the handler must refuse by
  // itself.
  lobby->ClickAdsRuby();
  app.StepFrames(2);
  EXPECT_FALSE(app.Ads().IsShowing());
  // Counts the whole test, so it also covers both refusals in the room.
  EXPECT_EQ(app.Ads().ShowCount(), 0);
  EXPECT_TRUE(Toasted(LobbyAdsReward::kLimitText));
}

}  // namespace
}  // namespace cv::test
