// One category tab of the dress-up window's tab strip (also the town store's): the category's
// off and on pictures, the on picture showing while the tab is the selected one.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class LayoutBinder;
class UIButton;
class UISprite;
class UIToggle;
class UIWidget;
struct CategoryTable;

class ItemTabSlot : public Component {
 public:
  bool m_isUse = false;
  UISprite* m_ItemImageBackSprite = nullptr;
  UISprite* m_ItemImageFrontSprite = nullptr;
  UIButton* m_Btn = nullptr;
  UIToggle* m_Toggle = nullptr;  // the town store's tabs
  const CategoryTable* m_pCAT = nullptr;
  UIWidget* m_Widget = nullptr;  // its opacity hides the whole tab

  void SetData(const CategoryTable& category);
  // The on picture shows only on the selected tab.
  void SetSelected(bool selected);
  // Selects the category in the dress-up window when it is open.
  void Click();

  void Bind(LayoutBinder& b);
  static const HandlerTable<ItemTabSlot>& Handlers();
};

}  // namespace cv
