// Message boxes on the game scene: the queue, the buttons of each kind, the item row and the
// actions of "Yes", "OK" and "No".
#include <gtest/gtest.h>

#include <string>

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "platform/base/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

// Puts messages into the box's queue, presses its buttons and checks what is shown, what is left
// in the queue and what the device was asked to do. A message goes in through Add_Message, becomes
// visible over a show effect, and leaves by a button or by ShowMessage(false), after which the
// next one appears. Both effects take time, so the tests step the clock before they click or look.
// SetUp runs one frame first so that the managers have started.
class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    box = Main::m_MessageBoxManager;
    app.StepFrames(1);
  }
  // Queues a message and lets its show effect finish.
  void Show(GameMessageType kind, std::string text, int item = -1) {
    box->Add_Message(kind, std::move(text), item);
    app.StepSeconds(0.5);
  }
  // Closes the box without pressing a button, so no action of its kind runs. The wait of 0.6 s
  // outlasts the 0.5 s hide.
  void DismissAndWait() {
    box->ShowMessage(false);
    app.StepSeconds(0.6);
  }

  GameTestApp app;
  MessageBoxManager* box = nullptr;
};

TEST_F(MessageBoxTest, QueuedMessagesShowOneAtATimeHalfASecondApart) {
  for (const char* text : {"first", "second", "third"}) {
    box->Add_Message(GameMessageType::NorMessage, text, -1);
  }
  app.StepSeconds(0.5);
  for (const char* text : {"first", "second", "third"}) {
    EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), text);
    ASSERT_TRUE(app.Click(MessageBoxManager::kOkId)) << text;
    // 14 frames of 1/30 s are 0.47 s, just short of the hide time, so the old text must still be
    // there. The 2 frames further down make 0.53 s, just past it.
    app.StepFrames(14);  // the hide takes 0.5 s
    EXPECT_TRUE(box->isShow());
    EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), text);
    app.StepFrames(2);
    if (std::string(text) != "third") {
      EXPECT_TRUE(box->isShow());
      // Gives the next message time to finish its show effect before the loop clicks its button.
      app.StepSeconds(0.5);
    }
  }
  EXPECT_FALSE(box->isShow());
  EXPECT_FALSE(app.IsVisible(MessageBoxManager::kRootId));
  EXPECT_TRUE(box->m_YesNoWindows.empty());
}

TEST_F(MessageBoxTest, EachKindShowsItsButtonsEvenWithAnEmptyText) {
  for (int k = 0; k < static_cast<int>(kGameMessageTypeCount); ++k) {
    // Walks the kinds by number, which relies on their values running from 0 without gaps. A new
    // kind is covered at once and is expected to have Yes and No unless it is added to `okOnly`.
    const auto kind = static_cast<GameMessageType>(k);
    const bool okOnly =
        kind == GameMessageType::NorMessage || kind == GameMessageType::ExitApp || kind == GameMessageType::UpdateApp;
    Show(kind, ErrorList::GetErrorText(99999));  // no table yet: the empty text
    EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), "") << k;
    EXPECT_EQ(app.IsVisible(MessageBoxManager::kYesId), !okOnly) << k;
    EXPECT_EQ(app.IsVisible(MessageBoxManager::kNoId), !okOnly) << k;
    EXPECT_EQ(app.IsVisible(MessageBoxManager::kOkId), okOnly) << k;
    // Empties the box, so that the next kind is not queued behind this one.
    DismissAndWait();
  }
}

TEST_F(MessageBoxTest, ExitPromptAndTheQuittingKinds) {
  box->MsgAddExitGame();
  // Read from the queue at once, before the box has been shown. The comparison is exact, including
  // the space at the end.
  EXPECT_EQ(box->m_YesNoWindows.back().exp, "게임을 종료하시겠습니까? ");
  app.StepSeconds(0.5);
  ASSERT_TRUE(app.Click(MessageBoxManager::kNoId));
  app.StepSeconds(0.6);
  EXPECT_FALSE(app.Device().QuitRequested());
  Show(GameMessageType::NorMessage, "hello");
  ASSERT_TRUE(app.Click(MessageBoxManager::kOkId));
  app.StepSeconds(0.6);
  // OK is also the button of UpdateApp, which does quit; the kind of the message decides, not the
  // button.
  EXPECT_FALSE(app.Device().QuitRequested());

  Show(GameMessageType::ExitGame, "bye?");
  ASSERT_TRUE(app.Click(MessageBoxManager::kYesId));
  EXPECT_TRUE(app.Device().QuitRequested());
  EXPECT_TRUE(app.Device().OpenedUrls().empty());
}

TEST_F(MessageBoxTest, UpdateAppOpensTheStorePageThenQuits) {
  app.LoadErrorTexts();
  const std::string store = ErrorList::GetErrorText(MessageBoxManager::kStoreAddressText);
  // Without this check, an empty table entry could pass the comparison below by matching an empty
  // address.
  ASSERT_FALSE(store.empty());
  Show(GameMessageType::UpdateApp, "update");
  ASSERT_TRUE(app.Click(MessageBoxManager::kOkId));
  EXPECT_EQ(app.Device().OpenedUrls(), std::vector<std::string>{store});
  EXPECT_TRUE(app.Device().QuitRequested());
}

TEST_F(MessageBoxTest, YesRunsTheRegisteredActionOnceAndNoRunsNothing) {
  int purchases = 0;
  // The counter is captured by reference, so it must outlive the clicks made in this test.
  box->SetYesAction(GameMessageType::BuyItem, [&purchases] { ++purchases; });
  Show(GameMessageType::BuyItem, "buy?", 1);
  ASSERT_TRUE(app.Click(MessageBoxManager::kNoId));
  app.StepSeconds(0.6);
  EXPECT_EQ(purchases, 0);

  Show(GameMessageType::BuyItem, "buy?", 1);
  ASSERT_TRUE(app.Click(MessageBoxManager::kYesId));
  // Calls the handler directly, since the closing box may no longer take a click. The count must
  // stay at 1.
  box->ClickYes();  // a second click while the box closes
  EXPECT_EQ(purchases, 1);
  app.StepSeconds(0.6);
  EXPECT_FALSE(box->isShow());

  // A kind nobody registered yet only closes its box.
  LogCapture log;
  Show(GameMessageType::SaveDeck, "save?");
  ASSERT_TRUE(app.Click(MessageBoxManager::kYesId));
  app.StepSeconds(0.6);
  EXPECT_FALSE(box->isShow());
  // The number in the log line is the value of SaveDeck in the enum, so moving that entry changes
  // the expected text.
  EXPECT_TRUE(log.Contains("no action for message kind 7"));
}

TEST_F(MessageBoxTest, ItemRowShowsTheItemAndKeepsItForAnUnknownId) {
  Show(GameMessageType::BuyItem, "buy?", 1);
  ASSERT_TRUE(app.IsVisible(MessageBoxManager::kItemSlotId));
  EXPECT_EQ(box->m_ItemIcon->SpriteName(), "icon_1");
  EXPECT_EQ(box->m_ItemName->Text(), "Fair Skin");
  DismissAndWait();

  // The message itself is shown as usual; the row keeps the picture and name of the item before
  // it.
  Show(GameMessageType::NorMessage, "unknown item", 987654);
  EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), "unknown item");
  EXPECT_TRUE(app.IsVisible(MessageBoxManager::kItemSlotId));
  EXPECT_EQ(box->m_ItemIcon->SpriteName(), "icon_1");
  EXPECT_EQ(box->m_ItemName->Text(), "Fair Skin");
  DismissAndWait();

  // Uses the default item of -1, which hides the row, unlike the unknown id above.
  Show(GameMessageType::NorMessage, "no item");
  EXPECT_FALSE(app.IsVisible(MessageBoxManager::kItemSlotId));
}

TEST(MessageBoxLanguage, ButtonsSpeakThePlayersLanguage) {
  for (const auto& [language, yes, ok] :
       {std::tuple{SystemLanguage::Korean, "예", "확인"}, std::tuple{SystemLanguage::English, "Yes", "OK"}}) {
    GameTestOptions options;
    options.language = language;
    // A new app per language, since the language is passed in at construction. The labels are read
    // without running a frame, so the build itself has to fill them.
    GameTestApp app(std::move(options));
    ASSERT_TRUE(app.Built()) << app.BuildError();
    EXPECT_EQ(app.LabelText(MessageBoxManager::kYesId), yes);
    EXPECT_EQ(app.LabelText(MessageBoxManager::kOkId), ok);
  }
}

}  // namespace
}  // namespace cv::test
