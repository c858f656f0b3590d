// The dress-up window's three lists: the category tabs (built once, on the first opening), the
// colour tabs of the selected category and the items of the selected category and colour, and the
// arrows that step the category strip.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "editor/SelectCharWindow.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"
#include "protocol/GameRules.h"

namespace cv {

// Rebuilds the strip from the category table. The two background pointers are dropped along with
// the entries they pointed to, and are set again only if those rows get a tab.
void SelectCharWindow::UpdateItemTabList_R() {
  m_SlotList_R.ClearList();
  m_pBGItemTabSlot = nullptr;
  m_pBGSolidItemTabSlot = nullptr;
  std::vector<const CategoryTable*> shown;
  for (const auto& row : Main::m_GameTableManager->m_CAT) {
    if (row != nullptr && row->m_isShow != 0) {
      shown.push_back(row.get());
    }
  }
  // Sorts pointers, leaving the table itself in order; the stable sort keeps rows with equal
  // m_Sort in table order.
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
  // Has to follow the loop, since the fresh background tabs are known only then.
  ApplyBGTabAlpha();
  m_SlotList_R.Rebuilt();
}

// Selects a category and fills the item list once. m_pCurSCA is cleared first; if the category has
// colours, UpdateColorTabList picks the first one and that fills the list. If it is still null
// afterwards there was no colour tab, and the list is filled here without a colour filter.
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
  if (m_pCurCAT == nullptr) {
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
    // The first colour that gets a tab becomes the selected one, on each rebuild. This runs before
    // SetSelected below, which compares with the m_pCurSCA it has just set.
    if (std::exchange(first, false)) {
      ClickSubItemTab(*row);
    }
    tab->SetSelected(row.get() == m_pCurSCA);
  }
  m_SlotList_Color.Reposition();
  // Each rebuild arms the timer again, but Update acts on it a single time, guarded by
  // m_UpdateColorTabFirstTime.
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
  if (m_pCurCAT == nullptr) {
    return;
  }
  for (const auto& item : Main::m_GameTableManager->m_ITM) {
    // An owned item passes the third test whatever its source. One not owned is listed only with
    // m_iSTOIndex 0 and no pack buy type, so an item with m_iSTOIndex 12 stays hidden until
    // m_isBuy is set.
    const bool listed = item != nullptr && item->m_isShow != 0 &&
                        (m_pCurSCA == nullptr || item->m_iSubCATIndex == m_pCurSCA->m_Index) &&
                        (item->m_isBuy != 0 || (item->m_iSTOIndex == 0 && !protocol::IsPackBuyType(item->m_BuyType))) &&
                        item->Category == m_pCurCAT->m_CategoryIndex;
    if (!listed) {
      continue;
    }
    ItemListSlot* entry = m_SlotList2.GetEmptySlot();
    if (entry == nullptr) {
      break;
    }
    // MoveCheckMark follows this link from the worn item to its entry. Items left out of this pass
    // keep their old link, which is why it verifies the entry.
    item->m_pItemListSlot = entry;
    entry->SetData(*item);
  }
  m_SlotList2.Rebuilt();
}

int SelectCharWindow::TabArrowAdsWeight() const {
  return m_RoomType == RoomType::Contest || m_RoomType == RoomType::Battle ? kTabArrowAdsWeightCompetition
                                                                           : kTabArrowAdsWeight;
}

// Starts from the bar's present value, so a press during a running scroll carries on from there.
// The step must be a valid index of m_fItemTabStep; both arrow handlers clamp it before calling.
void SelectCharWindow::ScrollItemTabTo(int step) {
  UIScrollBar* bar = m_SlotList_R.View() != nullptr ? m_SlotList_R.View()->ScrollBar() : nullptr;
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

// At the first step the press is undone and returns early, with neither a scroll nor an
// advertisement.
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
    // With four steps the last index is 3: a press there gives 4 and is set back to 3. With no
    // steps at all, max turns -1 into 0.
    m_CurItemTabStep = std::max(steps - 1, 0);
    return;
  }
  ScrollItemTabTo(m_CurItemTabStep);
  OfferInterstitial(TabArrowAdsWeight());
}

}  // namespace cv
