/*
 * Ties the help window to its widgets by id and, when the window is updated, picks the picture for
 * the player's language.
 */
#include "core/TutorialWindow.h"

#include <string>

#include "core/BilingualText.h"
#include "core/WidgetIDManager.h"
#include "platform/ui/UISprite.h"

namespace cv {

const HandlerTable<TutorialWindow>& TutorialWindow::Handlers() {
  static const HandlerTable<TutorialWindow> table = {{"CloseWindow", &TutorialWindow::CloseWindow}};
  return table;
}

void TutorialWindow::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kRootId);
  m_Picture = WidgetIDManager::FindInID<UISprite>(kPictureId);
  // The name must match a key in Handlers(), because the button finds its call by that text.
  WidgetIDManager::SetButtonEvent(kCloseId, GetNode(), "CloseWindow");
}

void TutorialWindow::UpdateWindow() {
  if (m_Picture != nullptr) {
    m_Picture->SetSpriteName(std::string(PlayerLanguageIndex() == 0 ? kKoreanPicture : kEnglishPicture));
  }
}

}  // namespace cv
