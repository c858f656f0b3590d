/*
 * Runs the dress-up window itself: finding its widgets, opening it, switching between the four
 * room types and refreshing its labels each frame. Widgets arrive in two ways, by numeric id in
 * OnInitGUI and by layout name in Bind, and buttons reach their methods through the names in
 * Handlers. The room type is shared state that decides the visible buttons, the background tabs,
 * whether the costume is kept and how heavily advertisements are weighted. SetRoomType should
 * therefore run before OpenWindow and ShowRoomTypeButtons.
 */
#include "editor/SelectCharWindow.h"

#include <utility>

#include "core/CountdownText.h"
#include "core/ErrorList.h"
#include "core/GameRoomState.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/OptionTypeIndex.h"
#include "core/OptionalWidgets.h"
#include "core/PauseWindow.h"
#include "core/Stage.h"
#include "core/TutorialWindow.h"
#include "core/UserData.h"
#include "core/Vibration1.h"
#include "core/WidgetIDManager.h"
#include "data/GameTableManager.h"
#include "economy/IconAdsTry.h"
#include "economy/LobbyAdsReward.h"
#include "economy/RewardAds.h"
#include "economy/ScreenAd.h"
#include "editor/CharSlot.h"
#include "editor/SelectCharBuyItem.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"

namespace cv {
namespace {

// Counts a timer down; true once when it runs out, leaving it idle.
bool TimerRanOut(float& timer, float deltaTime) {
  timer -= deltaTime;
  // A timer at exactly 0 is still running; it runs out on the next step below 0.
  if (timer >= 0.0f) {
    return false;
  }
  // At a billion, neighbouring float values are 64 apart, so subtracting a frame's 0.016 rounds
  // back to the same number and the idle timer stands still.
  timer = SelectCharWindow::kIdleTime;
  return true;
}

}  // namespace

void SelectCharWindow::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kMainPanelId);
  m_SlotList_R.Find(kTabListId, kTabGridId, kTabTemplateId);
  m_SlotList2.Find(kItemListId, kItemGridId, kItemTemplateId);
  m_SlotList_Color.Find(kColorListId, kColorGridId, kColorTemplateId);
  m_CharSlot = WidgetIDManager::FindInID<CharSlot>(kCharSlotId);
  m_LeftTimeLabel = WidgetIDManager::FindInID<UILabel>(kJobLabelId);
  m_RealTimeLabel = WidgetIDManager::FindInID<UILabel>(kClockLabelId);
  m_TalkRoot = WidgetIDManager::FindNodeInID(kTalkRootId);
  // Each handler text must match a key in Handlers exactly. ClickRandomCostumeBtn is in that table
  // but is not wired to an id here.
  for (const auto& [id, handler] :
       {std::pair{kHelpId, "ClickHelpBtn"}, std::pair{kTalkId, "ClickTalkBtn"},
        std::pair{kLeftTabId, "ClickItemLeftTab"}, std::pair{kRightTabId, "ClickItemRightTab"},
        std::pair{kHomeId, "ClickHomeBtn"}, std::pair{kSaveId, "ClickSaveBtn"}, std::pair{kResetId, "ClickResetBtn"},
        std::pair{kShowAdsId, "ClickShowAdsBtn"}}) {
    WidgetIDManager::SetButtonEvent(id, GetNode(), handler);
  }
}

void SelectCharWindow::OpenWindow() {
  SetShown(m_MainPanel, true);
  m_isVisible = true;
  HideTalkBox();
  const CategoryTable* firstTab = Main::m_GameTableManager->Find_CAT_Table(kFirstTabRow);
  // The category strip is built on the first opening only and kept afterwards, while the colour
  // and item lists are rebuilt with each tab click.
  if (m_FirstOpen) {
    m_FirstOpen = false;
    UpdateItemTabList_R();
    if (firstTab != nullptr) {
      ClickItemTab(*firstTab);
    }
  }
  // Avatar keeps the costume in m_CurDeckInfo; the other modes start each opening from the
  // category defaults.
  if (m_RoomType != RoomType::Avatar) {
    ResetCostume();
  }
  UpdateAdsTry();
  LobbyAdsReward::ShowButton(WidgetIDManager::FindNodeInID(kShowAdsId));
  // Selects the first tab on every opening, so a reopened window does not stay on the category
  // left last time. On the first opening it also rebuilds the item list after the reset above.
  if (firstTab != nullptr) {
    ClickItemTab(*firstTab);
  }
  // Brings the arrow step back towards 0. From step 3, three presses move to 2, 1 and 0 and the
  // other three stop there; a step above 6 would not get all the way back.
  for (int press = 0; press < kOpenLeftTabPresses; ++press) {
    ClickItemLeftTab();
  }
}

void SelectCharWindow::CloseWindow() { HideWindow(); }

// Hides every mode's buttons and clears the cosplay state. Nothing is shown again until
// ShowRoomTypeButtons is called.
void SelectCharWindow::SetRoomType(RoomType roomType) {
  m_OldSameCnt = 0;
  SetShown(m_CosSuccessEffect, false);
  for (Node* button : {m_RegBtnObj, m_BattleBtnObj, m_CosPlayPanel, m_RandomBtnObj, m_ChatBtnObj}) {
    SetShown(button, false);
  }
  // Set before ApplyBGTabAlpha, which reads it.
  m_RoomType = roomType;
  ApplyBGTabAlpha();
}

// Only switches things on, so it relies on SetRoomType having hidden the previous mode's buttons.
void SelectCharWindow::ShowRoomTypeButtons() {
  switch (m_RoomType) {
    case RoomType::Avatar:
      SetShown(m_RandomBtnObj, true);
      SetShown(m_ChatBtnObj, true);
      HideTalkBox();
      break;
    case RoomType::Contest:
      SetShown(m_RegBtnObj, true);
      SetShown(m_RandomBtnObj, true);
      break;
    case RoomType::Battle:
      SetShown(m_BattleBtnObj, true);
      SetShown(m_RandomBtnObj, true);
      break;
    case RoomType::Cosplay:
      SetShown(m_CosPlayPanel, true);
      break;
  }
}

// Makes the background tabs transparent instead of removing them, so the strip need not be rebuilt
// on a mode change. Both pointers are null until the strip is first built; UpdateItemTabList_R
// then calls this again.
void SelectCharWindow::ApplyBGTabAlpha() {
  const float alpha = m_RoomType == RoomType::Avatar ? 1.0f : 0.0f;
  for (const ItemTabSlot* tab : {m_pBGItemTabSlot, m_pBGSolidItemTabSlot}) {
    if (tab != nullptr && tab->m_Widget != nullptr) {
      tab->m_Widget->SetAlpha(alpha);
    }
  }
}

void SelectCharWindow::UpdateAdsTry() {
  const UserData& user = *Main::m_UserData;
  for (const auto& [badge, count] :
       {std::pair{m_RandomAdsTry, user.m_RandomLeftCnt}, std::pair{m_SaveAdsTry, user.m_SaveLeftCnt},
        std::pair{m_ResetAdsTry, user.m_ResetLeftCnt}}) {
    // A badge the scene does not supply stays null and is skipped.
    if (badge != nullptr) {
      badge->SetValue(count);
    }
  }
}

void SelectCharWindow::HideTalkBox() {
  m_isShowTalkBox = false;
  SetShown(m_TalkRoot, false);
}

void SelectCharWindow::ClickHomeBtn() {
  Main::m_Stage->SetState(GAMEROOMSTATE::LOBBY);
  switch (m_RoomType) {
    case RoomType::Avatar:
      // Random and reset change the costume without writing the file, unlike ClickItem, so leaving
      // the room is where their result is saved.
      SaveCurCostumeState();
      OfferInterstitial(kHomeAdsWeight);
      break;
    case RoomType::Contest:
    case RoomType::Battle:
      OfferInterstitial(kHomeAdsWeightCompetition);
      break;
    case RoomType::Cosplay:
      OfferInterstitial(kHomeAdsWeight);
      break;
  }
}

void SelectCharWindow::ClickHelpBtn() { Main::m_TutorialWindow->OpenWindow(); }

void SelectCharWindow::ClickShowAdsBtn() {
  // The message box appears only if Offer returns true; this method itself pays out nothing.
  if (LobbyAdsReward::Offer(WidgetIDManager::FindNodeInID(kShowAdsId))) {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ShowRewardAds, ErrorList::GetErrorText(kShowAdsTextId), -1);
  }
}

void SelectCharWindow::ClickTalkBtn() {
  if (m_isShowTalkBox) {
    HideTalkBox();
    return;
  }
  m_isShowTalkBox = true;
  SetShown(m_TalkRoot, true);
  SetText(m_TalkLabel, std::string(kTalkText));
}

void SelectCharWindow::TouchFeedback() {
  if (Main::m_PauseWindow->GetOptionOnOffState(OptionTypeIndex::Vibration)) {
    Vibration1::VibratePop();
  }
}

void SelectCharWindow::OfferInterstitial(int weight) { Main::m_ScreenAd->ShowInitAds(weight); }

void SelectCharWindow::Update() {
  const float dt = GetTime().deltaTime;
  // The order matters: the timer has to count on every frame, and the flag is used up only when it
  // runs out. The rebuild arms the timer once more, but that second run-out finds the flag false
  // and does nothing.
  if (TimerRanOut(m_UpdateInvenLefeTime_Color, dt) && std::exchange(m_UpdateColorTabFirstTime, false)) {
    UpdateColorTabList();
  }
  m_SlotList_R.Update(dt);
  m_SlotList2.Update(dt);
  UpdateTimeLabels(dt, Main::m_ServerTime);
}

// Each label has its own refresh timer, so one being due does not redraw the others.
void SelectCharWindow::UpdateTimeLabels(float deltaTime, double serverTime) {
  const UserData& user = *Main::m_UserData;
  if (CountdownText::Due(fUpdateAlbaTime, deltaTime)) {
    const std::int64_t left = CountdownText::SecondsLeft(user.m_AlbaEndTime, serverTime);
    // An m_AlbaIndex of -1 means there is no job and clears the label, whatever the end time says.
    // With a job, 0 seconds left already shows the finished text.
    SetText(m_LeftTimeLabel, user.m_AlbaIndex == -1 ? std::string()
                             : left <= 0            ? ErrorList::GetErrorText(kJobDoneText)
                                                    : CountdownText::TimeText(left));
  }
  if (CountdownText::Due(fUpdateUploadTime, deltaTime)) {
    SetText(m_UploadLockLeftTimeLabel, CountdownText::LeftText(user.m_UploadLockEndTime, serverTime));
  }
  if (CountdownText::Due(fUpdateBattleTime, deltaTime)) {
    SetText(m_BattleLeftTimeLabel, CountdownText::LeftText(user.m_BattleEndTime, serverTime));
  }
  if (CountdownText::Due(fUpdateRealTime, deltaTime)) {
    SetText(m_RealTimeLabel, CountdownText::ClockText(serverTime));
  }
}

// The base class binds its own fields first. The texts are the keys looked up in the layout, so
// renaming a member here means keeping its text or changing the layout too.
void SelectCharWindow::Bind(LayoutBinder& b) {
  WindowBase::Bind(b);
  b.Value("m_fItemTabStep", m_fItemTabStep);
  b.Ref("m_BattleBtnObj", m_BattleBtnObj);
  b.Ref("m_RegBtnObj", m_RegBtnObj);
  b.Ref("m_RandomBtnObj", m_RandomBtnObj);
  b.Ref("m_ChatBtnObj", m_ChatBtnObj);
  b.Ref("m_RandomAdsTry", m_RandomAdsTry);
  b.Ref("m_SaveAdsTry", m_SaveAdsTry);
  b.Ref("m_ResetAdsTry", m_ResetAdsTry);
  b.Ref("m_ChangeEffectObj", m_ChangeEffectObj);
  b.Ref("m_TalkLabel", m_TalkLabel);
  b.Ref("m_UploadLockLeftTimeLabel", m_UploadLockLeftTimeLabel);
  b.Ref("m_BattleLeftTimeLabel", m_BattleLeftTimeLabel);
  b.Ref("m_CosPlayPanel", m_CosPlayPanel);
  b.Ref("m_CosSuccessEffect", m_CosSuccessEffect);
}

// The table is built on the first call and shared by all later ones. A method named in OnInitGUI
// needs an entry here for its button to find it.
const HandlerTable<SelectCharWindow>& SelectCharWindow::Handlers() {
  static const HandlerTable<SelectCharWindow> handlers = {
      {"ClickItemLeftTab", &SelectCharWindow::ClickItemLeftTab},
      {"ClickItemRightTab", &SelectCharWindow::ClickItemRightTab},
      {"ClickHomeBtn", &SelectCharWindow::ClickHomeBtn},
      {"ClickHelpBtn", &SelectCharWindow::ClickHelpBtn},
      {"ClickTalkBtn", &SelectCharWindow::ClickTalkBtn},
      {"ClickRandomCostumeBtn", &SelectCharWindow::ClickRandomCostumeBtn},
      {"ClickResetBtn", &SelectCharWindow::ClickResetBtn},
      {"ClickSaveBtn", &SelectCharWindow::ClickSaveBtn},
      {"ClickShowAdsBtn", &SelectCharWindow::ClickShowAdsBtn},
  };
  return handlers;
}

}  // namespace cv
