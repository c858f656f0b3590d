/*
 * Shows one sub-category as a tab and passes a tap on it to the dress-up window. SetData keeps a
 * pointer to the table row, which Click hands on, so the row has to outlive the tab's use of it. A
 * tab without a row ignores taps.
 */
#include "editor/ItemSubTabSlot.h"

#include "core/Main.h"
#include "data/SubCategoryTable.h"
#include "editor/SelectCharWindow.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UISprite.h"

namespace cv {

void ItemSubTabSlot::SetData(const SubCategoryTable& subCategory) {
  m_pSCA = &subCategory;
  if (m_ItemImageBackSprite != nullptr) {
    m_ItemImageBackSprite->SetSpriteName(subCategory.m_BackSpriteName);
  }
  if (m_ItemImageFrontSprite != nullptr) {
    m_ItemImageFrontSprite->SetSpriteName(subCategory.m_FrontSpriteName);
  }
}

void ItemSubTabSlot::SetSelected(bool selected) {
  // Only the front sprite's node is switched; the back sprite is left alone in both states.
  if (m_ItemImageFrontSprite != nullptr) {
    m_ItemImageFrontSprite->GetNode().SetActive(selected);
  }
}

void ItemSubTabSlot::Click() {
  if (m_pSCA != nullptr) {
    Main::m_SelectCharWindow->ClickSubItemTab(*m_pSCA);
  }
}

void ItemSubTabSlot::Bind(LayoutBinder& b) {
  b.Ref("m_ItemImageBackSprite", m_ItemImageBackSprite);
  b.Ref("m_ItemImageFrontSprite", m_ItemImageFrontSprite);
}

const HandlerTable<ItemSubTabSlot>& ItemSubTabSlot::Handlers() {
  static const HandlerTable<ItemSubTabSlot> handlers = {{"Click", &ItemSubTabSlot::Click}};
  return handlers;
}

}  // namespace cv
