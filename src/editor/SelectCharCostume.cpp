// The dress-up window's costume: making a costume the current one, the current-costume file, and
// wearing or taking off the touched item, with the check mark and the change effect that follow.
#include <utility>

#include "core/FileIO.h"
#include "core/Main.h"
#include "core/OptionalWidgets.h"
#include "data/GameTableManager.h"
#include "editor/CharSlot.h"
#include "editor/Costume.h"
#include "editor/CurCostumeState.h"
#include "editor/SelectCharBuyItem.h"
#include "editor/SelectCharWindow.h"

namespace cv {

// The costume data changes first, because both the character and MoveCheckMark read m_CurDeckInfo.
// LoadCurCostumeStateFile passes m_CurDeckInfo itself, so the span can view the same values
// ApplyCostume is writing.
void SelectCharWindow::SetChar(std::span<const int> costume) {
  ApplyCostume(m_CurDeckInfo, costume, *Main::m_GameTableManager);
  if (m_CharSlot != nullptr) {
    m_CharSlot->SetCostume(m_CurDeckInfo);
  }
  MoveCheckMark();
}

void SelectCharWindow::ResetCostume() {
  // The cv:: prefix is needed: inside the class the plain name finds this member, which takes no
  // arguments. SaveCurCostumeState below does the same.
  cv::ResetCostume(m_CurDeckInfo, *Main::m_GameTableManager);
  if (m_CharSlot != nullptr) {
    m_CharSlot->SetCostume(m_CurDeckInfo);
  }
  MoveCheckMark();
}

std::string SelectCharWindow::GetCurDeckString() const { return MakeCostumeString(m_CurDeckInfo); }

void SelectCharWindow::SaveCurCostumeState() const { cv::SaveCurCostumeState(*Main::m_FileIO, m_CurDeckInfo); }

void SelectCharWindow::LoadCurCostumeStateFile() {
  if (LoadCurCostumeState(*Main::m_FileIO, *Main::m_GameTableManager, m_CurDeckInfo) != CurCostumeLoad::Unchanged) {
    SetChar(m_CurDeckInfo);
  }
}

// With no category selected the result is kCostumeSlotCount, one past the last slot, which callers
// take as "no slot". A negative m_Index turns into a huge value in the cast and fails the same
// test.
std::size_t SelectCharWindow::CurSlot() const {
  return m_pCurCAT != nullptr ? static_cast<std::size_t>(m_pCurCAT->m_Index) : kCostumeSlotCount;
}

void SelectCharWindow::ClickItem(ItemTable* item) {
  const std::size_t slot = CurSlot();
  if (slot >= kCostumeSlotCount) {
    return;
  }
  // Tested before anything is worn, so offering a purchase leaves the costume, the check mark and
  // the saved file as they were.
  if (item != nullptr && SelectCharBuyItem::MustBuy(*item)) {
    m_SelectCharBuyItem->OfferBuyItem(*item);
    return;
  }
  // With item 57 in the slot, touching 57 or passing null takes it off, while touching 60 wears
  // 60.
  const bool takeOff = item == nullptr || m_CurDeckInfo.m_CostumeIndex[slot] == item->index;
  if (!takeOff) {
    ShowChangeEffect(*m_pCurCAT);
  }
  WearItem(m_CurDeckInfo, slot, takeOff ? nullptr : item, *Main::m_GameTableManager);
  if (m_CharSlot != nullptr) {
    m_CharSlot->UpdateCharCostume(m_CurDeckInfo);
  }
  // The other modes dress the same m_CurDeckInfo, so saving there would overwrite the player's
  // Avatar costume.
  if (m_RoomType == RoomType::Avatar) {
    SaveCurCostumeState();
  }
  MoveCheckMark();
}

void SelectCharWindow::MoveCheckMark() {
  const std::size_t slot = CurSlot();
  if (slot >= kCostumeSlotCount) {
    return;
  }
  // The record is cleared even when the new item has no entry on screen; otherwise it would keep
  // pointing at the old one.
  if (ItemListSlot* marked = std::exchange(m_LastClickItemSlot[slot], nullptr); marked != nullptr) {
    SetShown(marked->m_CheckObj, false);
  }
  const ItemTable* worn = Main::m_GameTableManager->Find_ITM_Table(m_CurDeckInfo.m_CostumeIndex[slot]);
  ItemListSlot* entry = worn != nullptr ? worn->m_pItemListSlot : nullptr;
  // Entries are reused and an item keeps its link after its entry is freed, so the entry must be
  // in use and still show this very item.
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
  // Switching off first restarts an effect that is still active from the last change.
  m_ChangeEffectObj->SetActive(false);
  m_ChangeEffectObj->SetActive(true);
}

}  // namespace cv
