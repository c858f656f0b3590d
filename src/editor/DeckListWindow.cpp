#include "editor/DeckListWindow.h"

#include <algorithm>
#include <string>

#include "core/ErrorList.h"
#include "core/LoadingWindow.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/UserData.h"
#include "core/WidgetIDManager.h"
#include "economy/GoldPanel.h"
#include "economy/ScreenAd.h"
#include "editor/SelectCharWindow.h"
#include "net/AnswerPayload.h"
#include "net/PHPServerLayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"

namespace cv {
namespace {

void OpenLoadingOverlay() {
  if (Main::m_LoadingWindow != nullptr) {
    Main::m_LoadingWindow->OpenWindow(DeckListWindow::kLoadingStepTime);
  }
}

}  // namespace

void DeckListWindow::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kMainPanelId);
  m_DeckCntLabel = WidgetIDManager::FindInID<UILabel>(kCountLabelId);
  m_UIScrollView = WidgetIDManager::FindInID<UIScrollView>(kListId);
  Node* rowTemplate = WidgetIDManager::FindNodeInID(kTemplateId);
  if (rowTemplate != nullptr) {
    rowTemplate->SetActive(false);
  }
  m_SlotList.Setup(rowTemplate, WidgetIDManager::FindInID<UIGrid>(kGridId));
  WidgetIDManager::SetButtonEvent(kCloseId, GetNode(), "CloseWindow");
  if (Main::m_PHPServerLayer != nullptr) {
    Main::m_PHPServerLayer->SetResponse("deletecostume", [this](const std::string& code, const std::string& payload) {
      return RES_deletecostume(code, payload);
    });
  } else {
    Log::Error(GetNode().Path() + ": no transport; saved costumes cannot be deleted");
  }
  if (MessageBoxManager* boxes = Main::m_MessageBoxManager) {
    boxes->SetYesAction(GameMessageType::LoadDeck, [this] {
      LoadDeck();
      EnterAvatarRoom();
    });
    boxes->SetYesAction(GameMessageType::DeleteDeck, [this] { DeleteDeck(); });
  }
}

void DeckListWindow::OpenWindow() {
  if (m_isVisible) {
    return;
  }
  OpenLoadingOverlay();
  WindowBase::OpenWindow();
  m_UpdateInvenLefeTime = kListRefreshDelay;
  if (GoldPanel* panel = Main::m_GoldPanel.Get()) {
    panel->CloseWindow();
  }
}

void DeckListWindow::UpdateWindow() { UpdateDeckList(); }

void DeckListWindow::CloseWindow() {
  if (!m_isVisible) {
    return;
  }
  OpenLoadingOverlay();
  if (Main::m_ScreenAd != nullptr) {
    Main::m_ScreenAd->ShowInitAds(kCloseAdsWeight);
  }
  HideWindow();
  if (GoldPanel* panel = Main::m_GoldPanel.Get()) {
    panel->OpenWindow();
  }
}

void DeckListWindow::UpdateDeckList() {
  m_SortingCnt = 0;
  const UserData* user = Main::m_UserData;
  const int count = user != nullptr ? static_cast<int>(user->m_DeckList.size()) : 0;
  if (m_DeckCntLabel != nullptr) {
    m_DeckCntLabel->SetText(Format(ErrorList::GetErrorText(kCountText), count, SelectCharWindow::DeckCapacity()));
  }
  m_SlotList.ClearList();
  UIGrid* grid = m_SlotList.Grid();
  for (Node* spacer : {m_Spacer1, m_Spacer2}) {
    if (spacer != nullptr && m_MainPanel != nullptr) {
      spacer->SetParent(*m_MainPanel);
    }
  }
  for (int position = 0; position < count; ++position) {
    DeckListSlot* entry = m_SlotList.GetEmptySlot();
    if (entry == nullptr) {
      break;
    }
    entry->GetNode().SetName(std::to_string(position));
    entry->SetData(user->m_DeckList[static_cast<std::size_t>(position)]);
  }
  for (Node* spacer : {m_Spacer1, m_Spacer2}) {
    if (spacer != nullptr && grid != nullptr) {
      spacer->SetParent(grid->GetNode());
    }
  }
  m_SlotList.Reposition();
  m_UpdateInvenLefeTime = kListRefreshDelay;
}

void DeckListWindow::LoadDeck() {
  SelectCharWindow* room = Main::m_SelectCharWindow.Get();
  if (room != nullptr && m_LoadDeckInfo != nullptr) {
    room->SetChar(*m_LoadDeckInfo);
  }
  CloseWindow();
}

void DeckListWindow::EnterAvatarRoom() const {
  if (m_EnterAvatarRoom) {
    m_EnterAvatarRoom();
  } else {
    Log::Error("DeckListWindow: no avatar entry was set; the dress-up room is not entered");
  }
}

void DeckListWindow::DeleteDeck() { StartRoutine(REQ_deletecostume(m_DeleteDeckID)); }

Routine DeckListWindow::REQ_deletecostume(int id) {
  if (Main::m_PHPServerLayer == nullptr || Main::m_UserData == nullptr) {
    Log::Error("deletecostume: no transport");
    co_return;
  }
  RequestBuilder build = [id] {
    return RequestDictionary{
        {"select", "deletecostume"}, {"UserID", Main::m_UserData->m_ID}, {"DeleteCostumeIndex", std::to_string(id)}};
  };
  co_await Main::m_PHPServerLayer->SendRequest(std::move(build));
}

std::string DeckListWindow::RES_deletecostume(const std::string& code, const std::string& payload) {
  if (code == "0") {
    if (Main::m_MessageBoxManager != nullptr) {
      Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "", -1);
    }
    return code;
  }
  if (code != "1" || Main::m_UserData == nullptr) {
    return code;
  }
  auto& decks = Main::m_UserData->m_DeckList;
  for (const AnswerRecord& record : SplitPayload(payload)) {
    int id = 0;
    if (record.size() < 2 || !ParseAnswerInt(record[1], id)) {
      Log::Warn("deletecostume answer: a record without an identifier; skipped");
      continue;
    }
    const auto found = std::find_if(decks.begin(), decks.end(), [id](const auto& deck) { return deck->m_id == id; });
    if (found != decks.end()) {
      decks.erase(found);
    }
  }
  UpdateDeckList();
  return code;
}

void DeckListWindow::Update() {
  m_UpdateInvenLefeTime -= GetTime().deltaTime;
  if (m_UpdateInvenLefeTime >= 0.0f) {
    return;
  }
  m_UpdateInvenLefeTime = kIdleTime;
  if (m_UIScrollView != nullptr) {
    m_UIScrollView->ResetPosition();
    if (UIScrollBar* bar = m_UIScrollView->ScrollBar()) {
      bar->SetValue(0.0f);
    }
  }
}

void DeckListWindow::Bind(LayoutBinder& b) {
  WindowBase::Bind(b);
  b.Ref("m_Spacer1", m_Spacer1);
  b.Ref("m_Spacer2", m_Spacer2);
}

const HandlerTable<DeckListWindow>& DeckListWindow::Handlers() {
  static const HandlerTable<DeckListWindow> handlers = {
      {"CloseWindow", &DeckListWindow::CloseWindow},
  };
  return handlers;
}

}  // namespace cv
