// The dress-up window's modes and frame: what entering each room does (background tabs, costume,
// buttons), the room states opening and closing it, the tab arrows at their ends, the help and talk
// buttons, and the four once-a-second labels.
#include <gtest/gtest.h>

#include <string>

#include "DressUpTestApp.h"
#include "ShippedTables.h"
#include "core/CountdownText.h"
#include "core/ErrorList.h"
#include "core/TutorialWindow.h"
#include "core/UserData.h"
#include "economy/ScreenAd.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace cv::test {
namespace {

TEST(SelectCharMode, EachRoomSetsItsBackgroundTabsCostumeAndButtons) {
  DressUpTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  SelectCharWindow& window = app.Window();
  std::vector<int> dressed = DefaultCostume();
  // One slot differs from the defaults, so a kept costume can be told from a reset one.
  dressed[2] = 2005;
  window.SetChar(dressed);
  // Avatar comes first and last: the final pass shows that the background tabs, the costume and
  // the talk button recover after rooms that hide or reset them.
  const struct {
    RoomType mode;
    float bgAlpha;
    bool keepsCostume;
    bool chat;
  } cases[] = {
      {RoomType::Avatar, 1.0f, true, true},   {RoomType::Contest, 0.0f, false, false},
      {RoomType::Battle, 0.0f, false, false}, {RoomType::Cosplay, 0.0f, false, false},
      {RoomType::Avatar, 1.0f, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("room type " + std::to_string(static_cast<int>(c.mode)));
    // Dressed again on every pass, because Contest, Battle and Cosplay leave the default costume
    // behind and the last Avatar pass would have nothing of its own to keep.
    window.SetChar(dressed);
    app.EnterRoom(c.mode);
    ASSERT_TRUE(window.m_isVisible);
    EXPECT_TRUE(app.IsVisible(SelectCharWindow::kMainPanelId));
    EXPECT_EQ(window.m_RoomType, c.mode);
    ASSERT_NE(window.m_pBGItemTabSlot, nullptr);
    ASSERT_NE(window.m_pBGSolidItemTabSlot, nullptr);
    EXPECT_EQ(window.m_pBGItemTabSlot->m_pCAT->m_Index, 28);
    EXPECT_EQ(window.m_pBGSolidItemTabSlot->m_pCAT->m_Index, 29);
    // Alpha can be compared exactly, as 0 and 1 have exact float values.
    EXPECT_EQ(window.m_pBGItemTabSlot->m_Widget->Alpha(), c.bgAlpha);
    EXPECT_EQ(window.m_pBGSolidItemTabSlot->m_Widget->Alpha(), c.bgAlpha);
    EXPECT_EQ(window.m_CurDeckInfo.m_CostumeIndex, c.keepsCostume ? dressed : DefaultCostume());
    EXPECT_EQ(app.IsVisible(SelectCharWindow::kTalkId), c.chat);
    EXPECT_FALSE(app.IsVisible(SelectCharWindow::kTalkRootId));
    EXPECT_EQ(window.m_pCurCAT->m_Index, SelectCharWindow::kFirstTabRow);

    // Goes back through the lobby so that the next pass opens a closed window instead of switching
    // the mode of an open one.
    Main::m_Stage->SetState(GAMEROOMSTATE::LOBBY);
    app.StepFrames(2);
    EXPECT_FALSE(window.m_isVisible) << "the lobby closes the room";
    EXPECT_FALSE(app.IsVisible(SelectCharWindow::kMainPanelId));
  }
}

TEST(SelectCharMode, TheCategoryTabsAreTheShownRowsInSortOrder) {
  DressUpTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  app.EnterRoom(RoomType::Avatar);
  int lastSort = -1;
  int tabs = 0;
  for (const ItemTabSlot* tab : app.Window().m_SlotList_R.Rows()) {
    // Every row must be in use here, unlike the colour tabs, whose list may hold spare slots.
    ASSERT_TRUE(tab->m_isUse);
    EXPECT_NE(tab->m_pCAT->m_isShow, 0);
    // Equal sort values are allowed; only a step backwards fails.
    EXPECT_GE(tab->m_pCAT->m_Sort, lastSort);
    EXPECT_EQ(tab->m_ItemImageBackSprite->SpriteName(), tab->m_pCAT->m_BackSpriteName);
    EXPECT_EQ(tab->m_ItemImageFrontSprite->SpriteName(), tab->m_pCAT->m_FrontSpriteName);
    EXPECT_EQ(tab->m_ItemImageFrontSprite->GetNode().ActiveSelf(), tab->m_pCAT == app.Window().m_pCurCAT);
    lastSort = tab->m_pCAT->m_Sort;
    ++tabs;
  }
  // The loop above proves that each tab belongs there; comparing the counts proves that no shown
  // category is missing.
  int shown = 0;
  for (const auto& row : app.Tables().m_CAT) {
    shown += row->m_isShow != 0 ? 1 : 0;
  }
  EXPECT_EQ(tabs, shown);

  // Touching a tab selects its category.
  ItemTabSlot& second = *app.Window().m_SlotList_R.Rows()[1];
  // Goes through a real click on the node, where ClickTab calls the window directly, so this also
  // covers the wiring of the tab.
  ASSERT_TRUE(app.Click(second.GetNode()));
  EXPECT_EQ(app.Window().m_pCurCAT, second.m_pCAT);
  EXPECT_TRUE(second.m_ItemImageFrontSprite->GetNode().ActiveSelf());
}

TEST(SelectCharMode, TheTabArrowsStopAtTheirEndsWithoutAnAdvertisementChance) {
  DressUpTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  app.EnterRoom(RoomType::Battle);
  SelectCharWindow& window = app.Window();
  // Each element is the scroll bar value for one stop of the arrows, and m_CurItemTabStep is the
  // index into it.
  const std::vector<float>& steps = window.m_fItemTabStep;
  ASSERT_GE(steps.size(), 2u);
  UIScrollBar& bar = *window.m_SlotList_R.View()->ScrollBar();
  // A reference, so it follows the live counter, while before keeps a copy taken ahead of each
  // click.
  const int& chances = Main::m_ScreenAd->m_AdsShowCnt;
  ASSERT_EQ(window.m_CurItemTabStep, 0);

  int before = chances;
  ASSERT_TRUE(app.Click(SelectCharWindow::kLeftTabId));
  EXPECT_EQ(window.m_CurItemTabStep, 0);
  EXPECT_EQ(chances, before) << "the left arrow at the start offers no advertisement";

  // Walks from step 1 to the last, each move counting exactly one chance. With three steps that is
  // two counted clicks, and the third, after the loop, must change neither the step nor the count.
  for (std::size_t step = 1; step < steps.size(); ++step) {
    before = chances;
    ASSERT_TRUE(app.Click(SelectCharWindow::kRightTabId));
    EXPECT_EQ(window.m_CurItemTabStep, static_cast<int>(step));
    EXPECT_EQ(chances, before + 1);
    // The bar scrolls over time, so its value is read only once the movement has had 0.6 s to
    // finish. The step index changes at once and is checked before the wait.
    app.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar.Value(), steps[step]) << "scrolled to step " << step;
  }
  before = chances;
  ASSERT_TRUE(app.Click(SelectCharWindow::kRightTabId));
  EXPECT_EQ(window.m_CurItemTabStep, static_cast<int>(steps.size()) - 1);
  EXPECT_EQ(chances, before);
  app.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(bar.Value(), steps.back());

  // One step back from the end shows that the left arrow counts a chance too when it really moves.
  before = chances;
  ASSERT_TRUE(app.Click(SelectCharWindow::kLeftTabId));
  EXPECT_EQ(window.m_CurItemTabStep, static_cast<int>(steps.size()) - 2);
  EXPECT_EQ(chances, before + 1);
}

TEST(SelectCharMode, HelpOpensTheTutorialAndTalkTogglesTheTalkBox) {
  DressUpTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  app.EnterRoom(RoomType::Avatar);
  ASSERT_TRUE(app.Click(SelectCharWindow::kHelpId));
  EXPECT_TRUE(Main::m_TutorialWindow->m_isVisible);
  // The tutorial is closed again so that the talk button is tried with only the room open.
  ASSERT_TRUE(app.Click(TutorialWindow::kCloseId));

  ASSERT_TRUE(app.Click(SelectCharWindow::kTalkId));
  EXPECT_TRUE(app.IsVisible(SelectCharWindow::kTalkRootId));
  EXPECT_EQ(app.Window().m_TalkLabel->Text(), "Text");
  ASSERT_TRUE(app.Click(SelectCharWindow::kTalkId));
  EXPECT_FALSE(app.IsVisible(SelectCharWindow::kTalkRootId));
  EXPECT_FALSE(app.Window().m_isShowTalkBox);
}

TEST(SelectCharLabels, CountdownsAndTheClockReadAsHoursMinutesSeconds) {
  const struct {
    std::int64_t left;
    const char* text;
  } countdowns[] = {{3725, "01:02:05"}, {360000, "100:00:00"}, {59, "00:00:59"}, {0, ""}, {-40, ""}};
  // 3725 s is 1 h 2 min 5 s, and 100 hours are written out in full instead of wrapping at a day.
  // Nothing left, or an end already past, gives an empty text. With the clock at 999.6 each
  // difference carries an extra 0.4 s, which must be cut off.
  for (const auto& c : countdowns) {
    EXPECT_EQ(CountdownText::LeftText(1000 + c.left, 999.6), c.text) << c.left;
  }
  // The difference of 9.1 is truncated, not the clock: cutting 1000.9 to 1000 first would give 10.
  EXPECT_EQ(CountdownText::SecondsLeft(1010, 1000.9), 9) << "truncated toward zero";
  // The clock runs nine hours ahead of server time on a twelve-hour dial without a zero hour. 4 h
  // 61 s becomes 13:01:01 and reads "01:01", 15 h is midnight and reads "12:00", and 23:59:59.9
  // still reads "11:59" because seconds are dropped, not rounded.
  const struct {
    double serverTime;
    const char* text;
  } clocks[] = {{0.0, "09:00"},
                {3 * 3600.0, "12:00"},
                {4 * 3600.0 + 61.0, "01:01"},
                {15 * 3600.0, "12:00"},
                {14 * 3600.0 + 59 * 60.0 + 59.9, "11:59"}};
  for (const auto& c : clocks) {
    EXPECT_EQ(CountdownText::ClockText(c.serverTime), c.text) << c.serverTime;
  }
}

TEST(SelectCharLabels, TheWindowRefreshesItsFourLabelsOnceASecond) {
  DressUpTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  app.EnterRoom(RoomType::Avatar);
  SelectCharWindow& window = app.Window();
  UserData& user = *Main::m_UserData;
  // Sets the server clock and lets the next frame refresh every label.
  const auto refresh = [&](double serverTime) {
    Main::m_ServerTime = serverTime;
    window.fUpdateAlbaTime = window.fUpdateUploadTime = window.fUpdateBattleTime = window.fUpdateRealTime = 0.0f;
    app.StepFrames(1);
  };
  const auto texts = [&] {
    return std::vector<std::string>{window.m_LeftTimeLabel->Text(), window.m_UploadLockLeftTimeLabel->Text(),
                                    window.m_BattleLeftTimeLabel->Text(), window.m_RealTimeLabel->Text()};
  };

  // Nothing running; the clock at server time 0 reads nine o'clock.
  user.m_AlbaIndex = -1;
  refresh(0.0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", "09:00"}));

  // A job, an upload lock and a battle cooldown running.
  user.m_AlbaIndex = 3;
  user.m_AlbaEndTime = 5000 + 3725;
  user.m_UploadLockEndTime = 5000 + 360000;
  user.m_BattleEndTime = 5000 + 61;
  // The half second below 5000 leaves room for the clock to advance during the frame: 3725.5 s
  // left still reads as 3725. The clock text is 9:00 plus 4999 s, or 1 h 23 min, hence "10:23".
  refresh(4999.5);
  EXPECT_EQ(texts(), (std::vector<std::string>{"01:02:05", "100:00:00", "00:01:01", "10:23"}));

  // Once a second, not every frame.
  user.m_BattleEndTime += 100;
  app.StepSeconds(0.5);
  EXPECT_EQ(window.m_BattleLeftTimeLabel->Text(), "00:01:01");
  app.StepSeconds(0.6);
  EXPECT_EQ(window.m_BattleLeftTimeLabel->Text(), "00:02:40");

  // All over: the job says it is done, the others are empty.
  refresh(5000.0 + 400000);
  EXPECT_EQ(texts(), (std::vector<std::string>{ErrorList::GetErrorText(SelectCharWindow::kJobDoneText), "", "",
                                               CountdownText::ClockText(Main::m_ServerTime)}));
  // If the error texts were not loaded, both sides of the comparison above could be empty and
  // still match; this rules that out.
  EXPECT_FALSE(ErrorList::GetErrorText(SelectCharWindow::kJobDoneText).empty());
}

}  // namespace
}  // namespace cv::test
