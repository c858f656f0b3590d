// One item entry of an item grid (the dress-up window's, later also the town store's and the
// preview's): the icon, its point value, a tag for items not owned yet (price, job, prize, pack or
// advertisement) and, in the dress-up window, a check mark on the item worn in the selected slot.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class LayoutBinder;
class UILabel;
class UISprite;
struct ItemTable;

class ItemListSlot : public Component {
 public:
  bool m_isUse = false;
  UISprite* m_ItemImageSprite = nullptr;
  Node* m_PriceRoot = nullptr;
  UILabel* m_BuyPriceLabel = nullptr;
  ItemTable* m_pITM = nullptr;
  UILabel* m_PointLabel = nullptr;
  Node* m_AdsRoot = nullptr;
  Node* m_RubyRoot = nullptr;
  Node* m_PackRoot = nullptr;  // the pack picture behind the "Pak" text
  Node* m_CheckObj = nullptr;

  // Shows the item: icon, tag and text by buy type while it is not owned, points, check mark.
  void SetData(ItemTable& item);
  void UpdateSelf();
  // Wears (or offers) the item in the dress-up window, then refreshes itself and offers an
  // interstitial advertisement.
  void ClickBtn();

  void Bind(LayoutBinder& b);
  static const HandlerTable<ItemListSlot>& Handlers();

 private:
  void UpdateCheckMark();
};

}  // namespace cv
