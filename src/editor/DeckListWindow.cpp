/*
 * Lists the player's saved costumes and carries out loading and deleting them. The entries write
 * their choice into m_LoadDeckInfo or m_DeleteDeckID and then call LoadDeck or DeleteDeck, which
 * read it. A load goes to the dress-up window at once, while a deletion goes through the server
 * and changes m_DeckList only in RES_deletecostume, which then rebuilds the list.
 */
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
#include "net/AnswerResult.h"
#include "net/PHPServerLayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "protocol/Commands.h"
#include "protocol/RecordView.h"
#include "protocol/RequestBuilder.h"

namespace cv {
namespace {

using protocol::DeleteCostume;

void OpenLoadingOverlay() { Main::m_LoadingWindow->OpenWindow(DeckListWindow::kLoadingStepTime); }

}  // namespace

void DeckListWindow::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kMainPanelId);
  m_DeckCntLabel = WidgetIDManager::FindInID<UILabel>(kCountLabelId);
  m_SlotList.Find(kListId, kGridId, kTemplateId);
  // The event is given by name, the same one under which Handlers lists the method.
  WidgetIDManager::SetButtonEvent(kCloseId, GetNode(), "CloseWindow");
}

void DeckListWindow::OpenWindow() {
  if (m_isVisible) {
    return;
  }
  OpenLoadingOverlay();
  WindowBase::OpenWindow();
  m_SlotList.StartRefresh();
  Main::m_GoldPanel->CloseWindow();
}

void DeckListWindow::UpdateWindow() { UpdateDeckList(); }

void DeckListWindow::CloseWindow() {
  // LoadDeck calls this too. On a hidden window it neither shows the overlay nor takes another
  // chance at an advertisement.
  if (!m_isVisible) {
    return;
  }
  OpenLoadingOverlay();
  Main::m_ScreenAd->ShowInitAds(kCloseAdsWeight);
  HideWindow();
  Main::m_GoldPanel->OpenWindow();
}

void DeckListWindow::UpdateDeckList() {
  // Each rebuild starts the rotation again, so five entries get the orders 23, 24, 25, 26 and 23.
  m_SortingCnt = 0;
  const UserData& user = *Main::m_UserData;
  const int count = static_cast<int>(user.m_DeckList.size());
  if (m_DeckCntLabel != nullptr) {
    m_DeckCntLabel->SetText(Format(ErrorList::GetErrorText(kCountText), count, SelectCharWindow::DeckCapacity()));
  }
  m_SlotList.ClearList();
  UIGrid* grid = m_SlotList.Grid();
  // The spacers leave the grid before the entries are added and come back afterwards, which puts
  // them behind the last entry.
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
    // The node is named after the place in the list, while the entry's label shows the costume's
    // m_id.
    entry->GetNode().SetName(std::to_string(position));
    entry->SetData(user.m_DeckList[static_cast<std::size_t>(position)]);
  }
  for (Node* spacer : {m_Spacer1, m_Spacer2}) {
    if (spacer != nullptr && grid != nullptr) {
      spacer->SetParent(grid->GetNode());
    }
  }
  m_SlotList.Rebuilt();
}

void DeckListWindow::LoadDeck() {
  if (m_LoadDeckInfo != nullptr) {
    Main::m_SelectCharWindow->SetChar(*m_LoadDeckInfo);
  }
  CloseWindow();
}

void DeckListWindow::EnterAvatarRoom() const { m_EnterAvatarRoom(); }

// The id is passed by value, so a later change of m_DeleteDeckID does not affect a request already
// started.
void DeckListWindow::DeleteDeck() { StartRoutine(REQ_deletecostume(m_DeleteDeckID)); }

Routine DeckListWindow::REQ_deletecostume(int id) {
  RequestBuilder build = [id] {
    return protocol::MakeRequest<DeleteCostume>(
        {{"UserID", Main::m_UserData->m_ID}, {"DeleteCostumeIndex", std::to_string(id)}});
  };
  co_await Main::m_PHPServerLayer->SendRequest(std::move(build));
}

std::string DeckListWindow::RES_deletecostume(const std::string& code, const std::string& payload) {
  if (!AcceptAnswer(code)) {
    return code;
  }
  auto& decks = Main::m_UserData->m_DeckList;
  for (const AnswerRecord& fields : SplitPayload(payload)) {
    const protocol::RecordView<DeleteCostume::Record> record(fields);
    int id = 0;
    if (!record.IsComplete() || !ParseAnswerInt(record["Id"], id)) {
      Log::Warn("deletecostume answer: a record without an identifier; skipped");
      continue;
    }
    // Only the first match is removed, and an id that is not in the list changes nothing. The
    // list's pointers must be non-null, since the comparison reads through them.
    const auto found = std::find_if(decks.begin(), decks.end(), [id](const auto& deck) { return deck->m_id == id; });
    if (found != decks.end()) {
      decks.erase(found);
    }
  }
  // One rebuild after the loop covers all the records of the answer, so the entries are not
  // redrawn for each removal.
  UpdateDeckList();
  return code;
}

void DeckListWindow::Update() { m_SlotList.Update(GetTime().deltaTime); }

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
