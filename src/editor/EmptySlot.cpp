/*
 * Turns a tap into ClickItem with null, which stands for wearing no item; while the dress-up
 * window is hidden, a tap gives only the touch feedback.
 */
#include "editor/EmptySlot.h"

#include "core/Main.h"
#include "editor/SelectCharWindow.h"

namespace cv {

void EmptySlot::ClickBtn() {
  SelectCharWindow::TouchFeedback();
  if (SelectCharWindow& window = *Main::m_SelectCharWindow; window.m_isVisible) {
    window.ClickItem(nullptr);
  }
}

const HandlerTable<EmptySlot>& EmptySlot::Handlers() {
  static const HandlerTable<EmptySlot> handlers = {{"ClickBtn", &EmptySlot::ClickBtn}};
  return handlers;
}

}  // namespace cv
