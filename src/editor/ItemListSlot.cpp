/*
 * Draws one item of a grid and reports taps on it to the dress-up window. SetData keeps a pointer
 * to the table row, so UpdateSelf can draw the same row again after its owned flag or the worn
 * costume has changed. The check mark is worked out from the window's current category and
 * costume.
 */
#include "editor/ItemListSlot.h"

#include "core/DayMissionCounter.h"
#include "core/Main.h"
#include "core/OptionalWidgets.h"
#include "data/CategoryTable.h"
#include "data/ItemTable.h"
#include "editor/SelectCharWindow.h"
#include "platform/engine/Format.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "protocol/GameRules.h"

namespace cv {

using protocol::BuyType;

void ItemListSlot::SetData(ItemTable& item) {
  m_pITM = &item;
  if (m_ItemImageSprite != nullptr) {
    m_ItemImageSprite->SetSpriteName(item.IconFileName);
  }
  // An entry can be given another item, so the tags of the last one are cleared before those of
  // the new one are shown.
  SetShown(m_PriceRoot, false);
  SetShown(m_AdsRoot, false);
  SetShown(m_RubyRoot, false);
  SetShown(m_PackRoot, false);
  const auto type = static_cast<BuyType>(item.m_BuyType);
  // An owned item shows no tag whatever its buy type, and neither does an unowned one whose type
  // is not above Free.
  if (item.m_BuyType > static_cast<int>(BuyType::Free) && item.m_isBuy == 0) {
    SetShown(m_PriceRoot, true);
    if (protocol::IsPackBuyType(item.m_BuyType)) {
      SetShown(m_PackRoot, true);
      SetText(m_BuyPriceLabel, "Pak");
    } else if (type == BuyType::Jewels) {
      SetShown(m_RubyRoot, true);
      SetText(m_BuyPriceLabel, Format("{0}", item.m_isPrice));
    } else if (type == BuyType::Reward) {
      SetText(m_BuyPriceLabel, "Alb");
    } else if (type == BuyType::Prize) {
      SetText(m_BuyPriceLabel, "1st");
    } else if (type == BuyType::Advertisement) {
      // The advertisement tag covers the price tag; its text is left as it was.
      SetShown(m_AdsRoot, true);
    }
  }
  SetText(m_PointLabel, Format("{0}", item.m_iPoint));
  UpdateCheckMark();
}

// Reads through m_pITM, so it must run after SetData has stored the item. With the window hidden
// or no category selected, the check mark stays as it was.
void ItemListSlot::UpdateCheckMark() {
  SelectCharWindow& window = *Main::m_SelectCharWindow;
  if (!window.m_isVisible || window.m_pCurCAT == nullptr) {
    return;
  }
  // A negative m_Index would turn into a very large number here and fail the size tests below, so
  // nothing would be marked as worn.
  const std::size_t slot = static_cast<std::size_t>(window.m_pCurCAT->m_Index);
  const bool worn =
      slot < window.m_CurDeckInfo.m_CostumeIndex.size() && window.m_CurDeckInfo.m_CostumeIndex[slot] == m_pITM->index;
  SetShown(m_CheckObj, worn);
  // Only an empty place is filled, so an entry recorded earlier keeps it.
  if (worn && slot < window.m_LastClickItemSlot.size() && window.m_LastClickItemSlot[slot] == nullptr) {
    window.m_LastClickItemSlot[slot] = this;
  }
}

void ItemListSlot::UpdateSelf() {
  if (m_pITM != nullptr) {
    SetData(*m_pITM);
  }
}

void ItemListSlot::ClickBtn() {
  SelectCharWindow::TouchFeedback();
  if (SelectCharWindow& window = *Main::m_SelectCharWindow; window.m_isVisible) {
    // Without an item this passes null, the same call that EmptySlot makes.
    window.ClickItem(m_pITM);
    // The check mark follows the costume (ClickItem moved it); this entry is where purchase
    // effects start.
    window.m_LastClickItemSlot2 = this;
  }
  // Runs after ClickItem, so the redraw sees the costume and the owned flag as the tap left them.
  UpdateSelf();
  AddMissionCnt(kMissionItemTouched, 1);
  SelectCharWindow::OfferInterstitial(SelectCharWindow::kItemClickAdsWeight);
}

void ItemListSlot::Bind(LayoutBinder& b) {
  b.Ref("m_ItemImageSprite", m_ItemImageSprite);
  b.Ref("m_PriceRoot", m_PriceRoot);
  b.Ref("m_BuyPriceLabel", m_BuyPriceLabel);
  b.Ref("m_PointLabel", m_PointLabel);
  b.Ref("m_AdsRoot", m_AdsRoot);
  b.Ref("m_RubyRoot", m_RubyRoot);
  b.Ref("m_PackRoot", m_PackRoot);
  b.Ref("m_CheckObj", m_CheckObj);
}

const HandlerTable<ItemListSlot>& ItemListSlot::Handlers() {
  static const HandlerTable<ItemListSlot> handlers = {{"ClickBtn", &ItemListSlot::ClickBtn}};
  return handlers;
}

}  // namespace cv
