// The fixed first entry of the item grid: wearing no item of the selected category (its default).
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class EmptySlot : public Component {
 public:
  bool m_isUse = false;

  // The selected slot takes its category default in the dress-up window.
  void ClickBtn();

  static const HandlerTable<EmptySlot>& Handlers();
};

}  // namespace cv
