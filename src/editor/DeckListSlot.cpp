/*
 * Shows one saved costume in the list and passes its button clicks on to the list window. SetData
 * stores the shared costume that both click handlers read, so they do nothing until a non-null one
 * is set. The drawing order comes from m_SortingCnt in the window, which SetData moves on by one
 * step for the next entry.
 */
#include "editor/DeckListSlot.h"

#include <string>
#include <utility>

#include "core/Main.h"
#include "core/SFXManager.h"
#include "editor/CharSlot.h"
#include "editor/DeckListWindow.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/SortedRenderer.h"
#include "platform/ui/SortingGroup.h"
#include "platform/ui/SpriteMask.h"
#include "platform/ui/UILabel.h"

namespace cv {
namespace {

constexpr std::string_view kDeleteSound = "a14";

}  // namespace

void DeckListSlot::SetData(std::shared_ptr<DeckInfo> deck) {
  m_DeckInfo = std::move(deck);
  if (m_DeckInfo == nullptr) {
    return;
  }
  if (m_CharSlot != nullptr) {
    m_CharSlot->SetCostume(*m_DeckInfo);
    // This follows SetCostume so that it reaches the renderers as the new costume leaves them.
    for (SortedRenderer* renderer : m_CharSlot->GetNode().GetComponentsInChildren<SortedRenderer>(true)) {
      renderer->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    }
  }
  if (m_IndexLabel != nullptr) {
    m_IndexLabel->SetText(std::to_string(m_DeckInfo->m_id));
  }
  DeckListWindow& window = *Main::m_DeckListWindow;
  // With m_SortingCnt at 3 the order is 26, the mask gets 26 and 25, and the count goes back to 0,
  // so the next entry gets 23.
  const int order = window.m_SortingCnt + kFirstSortingOrder;
  if (m_SortingGroup != nullptr) {
    m_SortingGroup->SetSortingOrder(order);
  }
  if (m_SpriteMask != nullptr) {
    m_SpriteMask->SetFrontSortingOrder(order);
    m_SpriteMask->SetBackSortingOrder(order - 1);
  }
  window.m_SortingCnt = window.m_SortingCnt + 1 > kLastSortingStep ? 0 : window.m_SortingCnt + 1;
}

void DeckListSlot::ClickLoadBtn() {
  if (m_DeckInfo == nullptr) {
    return;
  }
  DeckListWindow& window = *Main::m_DeckListWindow;
  // LoadDeck reads m_LoadDeckInfo, so it is set first. LoadDeck also closes the list before the
  // avatar room is entered.
  window.m_LoadDeckInfo = m_DeckInfo;
  window.LoadDeck();
  window.EnterAvatarRoom();
}

void DeckListSlot::ClickDeleteBtn() {
  if (m_DeckInfo == nullptr) {
    return;
  }
  DeckListWindow& window = *Main::m_DeckListWindow;
  // DeleteDeck hands this id to its request, so it has to be set before the call.
  window.m_DeleteDeckID = m_DeckInfo->m_id;
  window.DeleteDeck();
  Main::m_SFXManager->PlaySound(kDeleteSound, false, 1.0f);
}

void DeckListSlot::Bind(LayoutBinder& b) {
  b.Ref("m_CharSlot", m_CharSlot);
  b.Ref("m_IndexLabel", m_IndexLabel);
  b.Ref("m_SortingGroup", m_SortingGroup);
  b.Ref("m_SpriteMask", m_SpriteMask);
}

const HandlerTable<DeckListSlot>& DeckListSlot::Handlers() {
  static const HandlerTable<DeckListSlot> handlers = {
      {"ClickLoadBtn", &DeckListSlot::ClickLoadBtn},
      {"ClickDeleteBtn", &DeckListSlot::ClickDeleteBtn},
  };
  return handlers;
}

}  // namespace cv
