#include "editor/SelectCharWindow.h"

#include <algorithm>
#include <utility>

#include "core/OptionalWidgets.h"
#include "core/CountdownText.h"
#include "core/ErrorList.h"
#include "core/FileIO.h"
#include "core/GameRoomState.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/OptionTypeIndex.h"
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
#include "editor/Costume.h"
#include "editor/CurCostumeState.h"
#include "platform/engine/Format.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

namespace cv {
namespace {

void OfferInterstitial(int weight) {
  if (Main::m_ScreenAd != nullptr) {
    Main::m_ScreenAd->ShowInitAds(weight);
  }
}

// Counts a list timer down; true once when it runs out, leaving it idle.
bool ListTimerRanOut(float& timer, float deltaTime) {
  timer -= deltaTime;
  if (timer >= 0.0f) {
    return false;
  }
  timer = SelectCharWindow::kIdleTime;
  return true;
}

// A list: its scroll view and grid by id, its template hidden, and the pool on them.
template <class Row>
void FindList(int listId, int gridId, int templateId, UIScrollView*& view, UIGrid*& grid,
              RowPool<Row>& pool) {
  view = WidgetIDManager::FindInID<UIScrollView>(listId);
  grid = WidgetIDManager::FindInID<UIGrid>(gridId);
  Node* rowTemplate = WidgetIDManager::FindNodeInID(templateId);
  SetShown(rowTemplate, false);
  pool.Setup(rowTemplate, grid);
}

}  // namespace

void SelectCharWindow::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kMainPanelId);
  FindList(kTabListId, kTabGridId, kTabTemplateId, m_UIScrollView_R, m_Grid_R, m_SlotList_R);
  FindList(kItemListId, kItemGridId, kItemTemplateId, m_UIScrollView2, m_Grid2, m_SlotList2);
  FindList(kColorListId, kColorGridId, kColorTemplateId, m_UIScrollView_Color, m_Grid_Color,
           m_SlotList_Color);
  m_CharSlot = WidgetIDManager::FindInID<CharSlot>(kCharSlotId);
  m_LeftTimeLabel = WidgetIDManager::FindInID<UILabel>(kJobLabelId);
  m_RealTimeLabel = WidgetIDManager::FindInID<UILabel>(kClockLabelId);
  m_TalkRoot = WidgetIDManager::FindNodeInID(kTalkRootId);
  for (const auto& [id, handler] :
       {std::pair{kHelpId, "ClickHelpBtn"}, std::pair{kTalkId, "ClickTalkBtn"},
        std::pair{kLeftTabId, "ClickItemLeftTab"}, std::pair{kRightTabId, "ClickItemRightTab"},
        std::pair{kHomeId, "ClickHomeBtn"}, std::pair{kSaveId, "ClickSaveBtn"},
        std::pair{kResetId, "ClickResetBtn"}, std::pair{kShowAdsId, "ClickShowAdsBtn"}}) {
    WidgetIDManager::SetButtonEvent(id, GetNode(), handler);
  }
  InitBuyAndTries();
}

void SelectCharWindow::OpenWindow() {
  SetShown(m_MainPanel, true);
  m_isVisible = true;
  HideTalkBox();
  const GameTableManager* tables = Main::m_GameTableManager;
  const CategoryTable* firstTab = tables != nullptr ? tables->Find_CAT_Table(kFirstTabRow) : nullptr;
  if (m_FirstOpen) {
    m_FirstOpen = false;
    UpdateItemTabList_R();
    if (firstTab != nullptr) {
      ClickItemTab(*firstTab);
    }
  }
  if (m_RoomType != RoomType::Avatar) {
    ResetCostume();
  }
  UpdateAdsTry();
  LobbyAdsReward::ShowButton(WidgetIDManager::FindNodeInID(kShowAdsId));
  if (firstTab != nullptr) {
    ClickItemTab(*firstTab);
  }
  for (int press = 0; press < kOpenLeftTabPresses; ++press) {
    ClickItemLeftTab();
  }
}

void SelectCharWindow::CloseWindow() { HideWindow(); }

void SelectCharWindow::SetRoomType(RoomType roomType) {
  m_OldSameCnt = 0;
  SetShown(m_CosSuccessEffect, false);
  for (Node* button : {m_RegBtnObj, m_BattleBtnObj, m_CosPlayPanel, m_RandomBtnObj, m_ChatBtnObj}) {
    SetShown(button, false);
  }
  m_RoomType = roomType;
  ApplyBGTabAlpha();
}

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

void SelectCharWindow::ApplyBGTabAlpha() {
  const float alpha = m_RoomType == RoomType::Avatar ? 1.0f : 0.0f;
  for (const ItemTabSlot* tab : {m_pBGItemTabSlot, m_pBGSolidItemTabSlot}) {
    if (tab != nullptr && tab->m_Widget != nullptr) {
      tab->m_Widget->SetAlpha(alpha);
    }
  }
}

void SelectCharWindow::SetChar(std::span<const int> costume) {
  if (Main::m_GameTableManager == nullptr) {
    return;
  }
  ApplyCostume(m_CurDeckInfo, costume, *Main::m_GameTableManager);
  if (m_CharSlot != nullptr) {
    m_CharSlot->SetCostume(m_CurDeckInfo);
  }
  MoveCheckMark();
}

void SelectCharWindow::ResetCostume() {
  if (Main::m_GameTableManager == nullptr) {
    return;
  }
  cv::ResetCostume(m_CurDeckInfo, *Main::m_GameTableManager);
  if (m_CharSlot != nullptr) {
    m_CharSlot->SetCostume(m_CurDeckInfo);
  }
  MoveCheckMark();
}

std::string SelectCharWindow::GetCurDeckString() const { return MakeCostumeString(m_CurDeckInfo); }

void SelectCharWindow::SaveCurCostumeState() const {
  if (Main::m_FileIO != nullptr) {
    cv::SaveCurCostumeState(*Main::m_FileIO, m_CurDeckInfo);
  }
}

void SelectCharWindow::LoadCurCostumeStateFile() {
  if (Main::m_FileIO == nullptr || Main::m_GameTableManager == nullptr) {
    return;
  }
  if (LoadCurCostumeState(*Main::m_FileIO, *Main::m_GameTableManager, m_CurDeckInfo) !=
      CurCostumeLoad::Unchanged) {
    SetChar(m_CurDeckInfo);
  }
}

void SelectCharWindow::UpdateItemTabList_R() {
  m_SlotList_R.ClearList();
  m_pBGItemTabSlot = nullptr;
  m_pBGSolidItemTabSlot = nullptr;
  if (Main::m_GameTableManager == nullptr) {
    return;
  }
  std::vector<const CategoryTable*> shown;
  for (const auto& row : Main::m_GameTableManager->m_CAT) {
    if (row != nullptr && row->m_isShow != 0) {
      shown.push_back(row.get());
    }
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const CategoryTable* a, const CategoryTable* b) { return a->m_Sort < b->m_Sort; });
  for (const CategoryTable* row : shown) {
    ItemTabSlot* tab = m_SlotList_R.GetEmptySlot();
    if (tab == nullptr) {
      break;
    }
    tab->SetData(*row);
    tab->SetSelected(row == m_pCurCAT);
    if (row->m_Index == kBGTabRow) {
      m_pBGItemTabSlot = tab;
    } else if (row->m_Index == kBGSolidTabRow) {
      m_pBGSolidItemTabSlot = tab;
    }
  }
  ApplyBGTabAlpha();
  m_SlotList_R.Reposition();
  m_UpdateInvenLefeTime_R = kListRefreshDelay;
}

void SelectCharWindow::ClickItemTab(const CategoryTable& category) {
  m_pCurCAT = &category;
  m_pCurSCA = nullptr;
  for (ItemTabSlot* tab : m_SlotList_R.Rows()) {
    tab->SetSelected(tab->m_pCAT == &category);
  }
  UpdateColorTabList();
  if (m_pCurSCA == nullptr) {
    UpdateItemList();
  }
}

void SelectCharWindow::UpdateColorTabList() {
  m_SlotList_Color.ClearList();
  if (Main::m_GameTableManager == nullptr || m_pCurCAT == nullptr) {
    return;
  }
  bool first = true;
  for (const auto& row : Main::m_GameTableManager->m_SCA) {
    if (row == nullptr || row->m_isShow == 0 || row->m_MainCatIndex != m_pCurCAT->m_CategoryIndex) {
      continue;
    }
    ItemSubTabSlot* tab = m_SlotList_Color.GetEmptySlot();
    if (tab == nullptr) {
      break;
    }
    tab->SetData(*row);
    if (std::exchange(first, false)) {
      ClickSubItemTab(*row);
    }
    tab->SetSelected(row.get() == m_pCurSCA);
  }
  m_SlotList_Color.Reposition();
  m_UpdateInvenLefeTime_Color = kColorTabRebuildDelay;
}

void SelectCharWindow::ClickSubItemTab(const SubCategoryTable& subCategory) {
  m_pCurSCA = &subCategory;
  for (ItemSubTabSlot* tab : m_SlotList_Color.Rows()) {
    tab->SetSelected(tab->m_pSCA == &subCategory);
  }
  UpdateItemList();
}

void SelectCharWindow::UpdateItemList() {
  m_SlotList2.ClearList();
  // Freed entries carry no check mark; placing the worn item's entry records it again.
  m_LastClickItemSlot.fill(nullptr);
  if (Main::m_GameTableManager == nullptr || m_pCurCAT == nullptr) {
    return;
  }
  for (const auto& item : Main::m_GameTableManager->m_ITM) {
    const bool listed =
        item != nullptr && item->m_isShow != 0 &&
        (m_pCurSCA == nullptr || item->m_iSubCATIndex == m_pCurSCA->m_Index) &&
        (item->m_isBuy != 0 || (item->m_iSTOIndex == 0 && item->m_BuyType < ItemListSlot::kPackBuyType)) &&
        item->Category == m_pCurCAT->m_CategoryIndex;
    if (!listed) {
      continue;
    }
    ItemListSlot* entry = m_SlotList2.GetEmptySlot();
    if (entry == nullptr) {
      break;
    }
    item->m_pItemListSlot = entry;
    entry->SetData(*item);
  }
  m_SlotList2.Reposition();
  m_UpdateInvenLefeTime2 = kListRefreshDelay;
}

std::size_t SelectCharWindow::CurSlot() const {
  return m_pCurCAT != nullptr ? static_cast<std::size_t>(m_pCurCAT->m_Index) : kCostumeSlotCount;
}

void SelectCharWindow::ClickItem(ItemTable* item) {
  const std::size_t slot = CurSlot();
  if (Main::m_GameTableManager == nullptr || slot >= kCostumeSlotCount) {
    return;
  }
  if (item != nullptr && item->m_isBuy == 0) {
    if (item->m_BuyType == 4) {
      if (Main::m_RewardAds == nullptr || !Main::m_RewardAds->ShowAdsAble()) {
        return;
      }
      m_pBuyItemTable = item;
      Main::m_MessageBoxManager->Add_Message(GameMessageType::BuyItemAds,
                                             ErrorList::GetErrorText(kBuyItemAdsText), item->index);
      return;
    }
    if (item->m_BuyType == 1) {
      if (Main::m_UserData->m_HaveJewel < item->m_isPrice) {
        Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(kNotEnoughJewelsText));
        return;
      }
      m_pBuyItemTable = item;
      Main::m_MessageBoxManager->Add_Message(GameMessageType::BuyItem,
                                             Format(ErrorList::GetErrorText(kBuyItemText), item->m_isPrice),
                                             item->index);
      return;
    }
  }
  int& worn = m_CurDeckInfo.m_CostumeIndex[slot];
  if (item == nullptr || worn == item->index) {
    worn = CategoryDefault(*Main::m_GameTableManager, slot);
  } else {
    ShowChangeEffect(*m_pCurCAT);
    worn = item->index;
  }
  if (m_CharSlot != nullptr) {
    m_CharSlot->UpdateCharCostume(m_CurDeckInfo);
  }
  if (m_RoomType == RoomType::Avatar) {
    SaveCurCostumeState();
  }
  MoveCheckMark();
}

void SelectCharWindow::MoveCheckMark() {
  const std::size_t slot = CurSlot();
  if (slot >= kCostumeSlotCount || Main::m_GameTableManager == nullptr) {
    return;
  }
  if (ItemListSlot* marked = std::exchange(m_LastClickItemSlot[slot], nullptr); marked != nullptr) {
    SetShown(marked->m_CheckObj, false);
  }
  const ItemTable* worn = Main::m_GameTableManager->Find_ITM_Table(m_CurDeckInfo.m_CostumeIndex[slot]);
  ItemListSlot* entry = worn != nullptr ? worn->m_pItemListSlot : nullptr;
  if (entry != nullptr && entry->m_isUse && entry->m_pITM == worn) {
    entry->UpdateSelf();
  }
}

void SelectCharWindow::ShowChangeEffect(const CategoryTable& category) {
  if (m_ChangeEffectObj == nullptr) {
    return;
  }
  m_ChangeEffectObj->localPosition = {static_cast<float>(category.m_ChangeEffectXPos),
                                      static_cast<float>(category.m_ChangeEffectYPos), 0.0f};
  m_ChangeEffectObj->SetActive(false);
  m_ChangeEffectObj->SetActive(true);
}

void SelectCharWindow::UpdateAdsTry() {
  const UserData* user = Main::m_UserData;
  if (user == nullptr) {
    return;
  }
  for (const auto& [badge, count] :
       {std::pair{m_RandomAdsTry, user->m_RandomLeftCnt}, std::pair{m_SaveAdsTry, user->m_SaveLeftCnt},
        std::pair{m_ResetAdsTry, user->m_ResetLeftCnt}}) {
    if (badge != nullptr) {
      badge->SetValue(count);
    }
  }
}

void SelectCharWindow::HideTalkBox() {
  m_isShowTalkBox = false;
  SetShown(m_TalkRoot, false);
}

int SelectCharWindow::TabArrowAdsWeight() const {
  return m_RoomType == RoomType::Contest || m_RoomType == RoomType::Battle ? kTabArrowAdsWeightCompetition
                                                                           : kTabArrowAdsWeight;
}

void SelectCharWindow::ScrollItemTabTo(int step) {
  UIScrollBar* bar = m_UIScrollView_R != nullptr ? m_UIScrollView_R->ScrollBar() : nullptr;
  if (bar == nullptr || GetScene() == nullptr) {
    return;
  }
  GetScene()
      ->Tweens()
      .Value(bar->Value(), m_fItemTabStep[static_cast<std::size_t>(step)], kTabScrollSeconds,
             [bar](float value) { bar->SetValue(value); })
      .SetEase(Ease::OutQuart)
      .SetOwner(GetNode());
}

void SelectCharWindow::ClickItemLeftTab() {
  --m_CurItemTabStep;
  if (m_CurItemTabStep < 0) {
    m_CurItemTabStep = 0;
    return;
  }
  ScrollItemTabTo(m_CurItemTabStep);
  OfferInterstitial(TabArrowAdsWeight());
}

void SelectCharWindow::ClickItemRightTab() {
  ++m_CurItemTabStep;
  const int steps = static_cast<int>(m_fItemTabStep.size());
  if (m_CurItemTabStep >= steps) {
    m_CurItemTabStep = std::max(steps - 1, 0);
    return;
  }
  ScrollItemTabTo(m_CurItemTabStep);
  OfferInterstitial(TabArrowAdsWeight());
}

void SelectCharWindow::ClickHomeBtn() {
  if (Main::m_Stage != nullptr) {
    Main::m_Stage->SetState(GAMEROOMSTATE::LOBBY);
  }
  switch (m_RoomType) {
    case RoomType::Avatar:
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

void SelectCharWindow::ClickHelpBtn() {
  if (Main::m_TutorialWindow != nullptr) {
    Main::m_TutorialWindow->OpenWindow();
  }
}

void SelectCharWindow::ClickShowAdsBtn() {
  if (LobbyAdsReward::Offer(WidgetIDManager::FindNodeInID(kShowAdsId)) &&
      Main::m_MessageBoxManager != nullptr) {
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
  if (Main::m_PauseWindow != nullptr &&
      Main::m_PauseWindow->GetOptionOnOffState(OptionTypeIndex::Vibration)) {
    Vibration1::VibratePop();
  }
}

void SelectCharWindow::RefreshScrollView(UIScrollView* view) {
  if (view == nullptr) {
    return;
  }
  view->ResetPosition();
  if (UIScrollBar* bar = view->ScrollBar()) {
    bar->SetValue(0.0f);
  }
}

void SelectCharWindow::Update() {
  const float dt = GetTime().deltaTime;
  if (ListTimerRanOut(m_UpdateInvenLefeTime_Color, dt) && std::exchange(m_UpdateColorTabFirstTime, false)) {
    UpdateColorTabList();
  }
  if (ListTimerRanOut(m_UpdateInvenLefeTime_R, dt)) {
    RefreshScrollView(m_UIScrollView_R);
  }
  if (ListTimerRanOut(m_UpdateInvenLefeTime2, dt)) {
    RefreshScrollView(m_UIScrollView2);
  }
  UpdateTimeLabels(dt, Main::m_ServerTime);
}

void SelectCharWindow::UpdateTimeLabels(float deltaTime, double serverTime) {
  const UserData* user = Main::m_UserData;
  if (user == nullptr) {
    return;
  }
  if (CountdownText::Due(fUpdateAlbaTime, deltaTime)) {
    const std::int64_t left = CountdownText::SecondsLeft(user->m_AlbaEndTime, serverTime);
    SetText(m_LeftTimeLabel, user->m_AlbaIndex == -1 ? std::string()
                             : left <= 0             ? ErrorList::GetErrorText(kJobDoneText)
                                                     : CountdownText::TimeText(left));
  }
  if (CountdownText::Due(fUpdateUploadTime, deltaTime)) {
    SetText(m_UploadLockLeftTimeLabel, CountdownText::LeftText(user->m_UploadLockEndTime, serverTime));
  }
  if (CountdownText::Due(fUpdateBattleTime, deltaTime)) {
    SetText(m_BattleLeftTimeLabel, CountdownText::LeftText(user->m_BattleEndTime, serverTime));
  }
  if (CountdownText::Due(fUpdateRealTime, deltaTime)) {
    SetText(m_RealTimeLabel, CountdownText::ClockText(serverTime));
  }
}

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
