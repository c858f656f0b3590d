/*
 * Queues messages and shows them one box at a time, in the order they were added. Update takes the
 * front message into m_CurWindowInfo only while no box is visible, and opening the window leads to
 * UpdateWindow, which fills the widgets from it. A click looks up the action stored for the
 * message's kind, runs it if there is one and starts the hide. The box counts as visible until
 * that hide ends, which is what holds back the next message.
 */
#include "core/MessageBoxManager.h"

#include <utility>

#include "core/BilingualText.h"
#include "core/ErrorList.h"
#include "core/GameRegistry.h"
#include "core/GameServices.h"
#include "core/Main.h"
#include "core/WidgetIDManager.h"
#include "data/GameTableManager.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace cv {
namespace {

constexpr NamedText kTexts[] = {
    {"YesLabel", {"예", "Yes"}},
    {"NoLabel", {"아니요", "No"}},
    {"OkLabel", {"확인", "OK"}},
    {"TitleLabel", {"알림", "Notice"}},
};

// The kind's number is its index in both action arrays. The setters and HasYesAction compare it
// with the array size, so an out-of-range kind is ignored there.
std::size_t Slot(GameMessageType kind) { return static_cast<std::size_t>(kind); }

bool OkOnly(GameMessageType kind) {
  return kind == GameMessageType::NorMessage || kind == GameMessageType::ExitApp || kind == GameMessageType::UpdateApp;
}

void SetShown(const UIButton* button, bool shown) {
  if (button != nullptr) {
    button->GetNode().SetActive(shown);
  }
}

}  // namespace

MessageBoxManager::MessageBoxManager() {
  // An empty action, not a missing one: a plain message only closes, and ClickYes would otherwise
  // log that its kind has no action.
  m_YesActions[Slot(GameMessageType::NorMessage)] = [] {};
  m_YesActions[Slot(GameMessageType::ExitGame)] = &QuitApplication;
  m_YesActions[Slot(GameMessageType::ExitApp)] = &QuitApplication;
  m_YesActions[Slot(GameMessageType::UpdateApp)] = &OpenStorePageAndQuit;
  // Not signing in again leaves nothing to play; the retry itself is the transport's.
  m_NoActions[Slot(GameMessageType::LoginRetry)] = &QuitApplication;
}

const HandlerTable<MessageBoxManager>& MessageBoxManager::Handlers() {
  static const HandlerTable<MessageBoxManager> table = {
      {"ClickYes", &MessageBoxManager::ClickYes},
      {"ClickNo", &MessageBoxManager::ClickNo},
  };
  return table;
}

void MessageBoxManager::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kRootId);
  m_YesBtn = WidgetIDManager::FindInID<UIButton>(kYesId);
  m_NoBtn = WidgetIDManager::FindInID<UIButton>(kNoId);
  m_OKBtn = WidgetIDManager::FindInID<UIButton>(kOkId);
  m_Exp = WidgetIDManager::FindInID<UILabel>(kTextId);
  m_ItemSlot = WidgetIDManager::FindNodeInID(kItemSlotId);
  if (m_ItemSlot != nullptr) {
    m_ItemIcon = WidgetIDManager::GetChildByName<UISprite>(*m_ItemSlot, "Icon");
    m_ItemName = WidgetIDManager::GetChildByName<UILabel>(*m_ItemSlot, "Name");
  }
  WidgetIDManager::SetButtonEvent(kYesId, GetNode(), "ClickYes");
  WidgetIDManager::SetButtonEvent(kNoId, GetNode(), "ClickNo");
  // OK shares the Yes handler, so a kind with one button finds its action in the same table as the
  // others.
  WidgetIDManager::SetButtonEvent(kOkId, GetNode(), "ClickYes");
  if (m_MainPanel != nullptr) {
    ApplyBilingualTexts(*m_MainPanel, kTexts, PlayerLanguageIndex());
  }
}

void MessageBoxManager::Add_Message(GameMessageType kind, std::string text, int itemIndex) {
  m_YesNoWindows.push_back({kind, std::move(text), itemIndex});
}

void MessageBoxManager::MsgAddExitGame() { Add_Message(GameMessageType::ExitGame, std::string(kExitGameText), -1); }

void MessageBoxManager::Update() {
  if (!m_isVisible && !m_YesNoWindows.empty()) {
    // The message is moved out before pop_front destroys its element, and it must be in place
    // before ShowMessage, because UpdateWindow reads it.
    m_CurWindowInfo = std::move(m_YesNoWindows.front());
    m_YesNoWindows.pop_front();
    ShowMessage(true);
  }
}

void MessageBoxManager::ShowMessage(bool show) {
  if (show) {
    OpenWindow();
  } else {
    CloseWindow();
  }
}

void MessageBoxManager::UpdateWindow() {
  // Makes the buttons count again; the flag is still set from the previous box's click.
  m_Answered = false;
  if (m_Exp != nullptr) {
    m_Exp->SetText(m_CurWindowInfo.exp);
  }
  ShowItem(m_CurWindowInfo.m_ShowItemIndex);
  // For example, UpdateApp gives okOnly true: Yes and No are hidden and OK is shown. ExitGame
  // gives the reverse.
  const bool okOnly = OkOnly(m_CurWindowInfo.WindowType);
  SetShown(m_YesBtn, !okOnly);
  SetShown(m_NoBtn, !okOnly);
  SetShown(m_OKBtn, okOnly);
}

void MessageBoxManager::ShowItem(int itemIndex) {
  if (m_ItemSlot == nullptr) {
    return;
  }
  if (itemIndex == -1) {
    m_ItemSlot->SetActive(false);
    return;
  }
  const ItemTable* item = Main::m_GameTableManager->Find_ITM_Table(itemIndex);
  if (item == nullptr) {
    return;  // the row keeps whatever it showed
  }
  if (m_ItemIcon != nullptr) {
    m_ItemIcon->SetSpriteName(item->IconFileName);
  }
  if (m_ItemName != nullptr) {
    m_ItemName->SetText(item->ItemName);
  }
  m_ItemSlot->SetActive(true);
}

void MessageBoxManager::ClickYes() {
  // Only the first click of a box counts: its action must not run twice while the box closes.
  if (!m_isVisible || m_Answered) {
    return;
  }
  // Set before the action runs, so a click arriving from within the action is already refused.
  m_Answered = true;
  const GameMessageType kind = m_CurWindowInfo.WindowType;
  if (const YesAction& action = m_YesActions[Slot(kind)]) {
    action();
  } else {
    Log::Info("MessageBoxManager: no action for message kind " + std::to_string(static_cast<int>(kind)) +
              "; the box only closes");
  }
  ShowMessage(false);
}

void MessageBoxManager::ClickNo() {
  if (!m_isVisible || m_Answered) {
    return;
  }
  m_Answered = true;
  // Unlike Yes, a missing No action is not logged, since just closing is its normal default.
  if (const NoAction& action = m_NoActions[Slot(m_CurWindowInfo.WindowType)]) {
    action();
  }
  ShowMessage(false);
}

// Setting an empty function removes the action, after which HasYesAction returns false.
void MessageBoxManager::SetYesAction(GameMessageType kind, YesAction action) {
  if (Slot(kind) < m_YesActions.size()) {
    m_YesActions[Slot(kind)] = std::move(action);
  }
}

void MessageBoxManager::SetNoAction(GameMessageType kind, NoAction action) {
  if (Slot(kind) < m_NoActions.size()) {
    m_NoActions[Slot(kind)] = std::move(action);
  }
}

bool MessageBoxManager::HasYesAction(GameMessageType kind) const {
  return Slot(kind) < m_YesActions.size() && m_YesActions[Slot(kind)];
}

void MessageBoxManager::ExpectYesAction(GameRegistry& registry, GameMessageType kind, std::string filledBy) const {
  // The check is passed as a function, so it sees the actions registered by the time it is called.
  // It holds this, so the manager must still exist then.
  registry.Expect("the Yes action of message box kind " + std::to_string(static_cast<int>(kind)), std::move(filledBy),
                  [this, kind] { return HasYesAction(kind); });
}

void MessageBoxManager::QuitApplication() { Main::m_GameServices->device.Quit(); }

void MessageBoxManager::OpenStorePageAndQuit() {
  // The page is requested before Quit, so the request does not depend on what still runs
  // afterwards.
  Main::m_GameServices->device.OpenURL(ErrorList::GetErrorText(kStoreAddressText));
  QuitApplication();
}

}  // namespace cv
