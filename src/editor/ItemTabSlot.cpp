/*
 * Shows one category as a tab and passes a tap on it to the dress-up window. SetData keeps the
 * row's address, not a copy, so the row must stay in place while the tab uses it. Click does
 * nothing while the window is hidden or before a row has been set.
 */
#include "editor/ItemTabSlot.h"

#include "core/Main.h"
#include "data/CategoryTable.h"
#include "editor/SelectCharWindow.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIWidget.h"

namespace cv {

void ItemTabSlot::SetData(const CategoryTable& category) {
  m_pCAT = &category;
  if (m_ItemImageBackSprite != nullptr) {
    m_ItemImageBackSprite->SetSpriteName(category.m_BackSpriteName);
  }
  if (m_ItemImageFrontSprite != nullptr) {
    m_ItemImageFrontSprite->SetSpriteName(category.m_FrontSpriteName);
  }
  // The button has a normal sprite of its own, so it is given the same picture as the back sprite.
  if (m_Btn != nullptr) {
    m_Btn->SetNormalSprite(category.m_BackSpriteName);
  }
}

void ItemTabSlot::SetSelected(bool selected) {
  if (m_ItemImageFrontSprite != nullptr) {
    m_ItemImageFrontSprite->GetNode().SetActive(selected);
  }
}

void ItemTabSlot::Click() {
  SelectCharWindow& window = *Main::m_SelectCharWindow;
  if (window.m_isVisible && m_pCAT != nullptr) {
    window.ClickItemTab(*m_pCAT);
  }
}

void ItemTabSlot::Bind(LayoutBinder& b) {
  b.Ref("m_ItemImageBackSprite", m_ItemImageBackSprite);
  b.Ref("m_ItemImageFrontSprite", m_ItemImageFrontSprite);
  b.Ref("m_Btn", m_Btn);
  b.Ref("m_Toggle", m_Toggle);
  b.Ref("m_Widget", m_Widget);
}

const HandlerTable<ItemTabSlot>& ItemTabSlot::Handlers() {
  static const HandlerTable<ItemTabSlot> handlers = {{"Click", &ItemTabSlot::Click}};
  return handlers;
}

}  // namespace cv
