// One colour tab of the dress-up window: a swatch of the sub-category, ringed while selected.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class LayoutBinder;
class UISprite;
struct SubCategoryTable;

class ItemSubTabSlot : public Component {
 public:
  bool m_isUse = false;
  UISprite* m_ItemImageBackSprite = nullptr;
  UISprite* m_ItemImageFrontSprite = nullptr;
  const SubCategoryTable* m_pSCA = nullptr;

  void SetData(const SubCategoryTable& subCategory);
  // The on picture shows only on the selected tab.
  void SetSelected(bool selected);
  // Selects the colour in the dress-up window.
  void Click();

  void Bind(LayoutBinder& b);
  static const HandlerTable<ItemSubTabSlot>& Handlers();
};

}  // namespace cv
