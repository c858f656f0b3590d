// The number by which the game's widget registry finds a widget (-1: not registered).
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

class WidgetID : public Component {
 public:
  WidgetID() = default;
  explicit WidgetID(int id) : m_ID(id) {}

  void Bind(LayoutBinder& b) { b.Value("id", m_ID); }

  int m_ID = -1;
};

}  // namespace cv
