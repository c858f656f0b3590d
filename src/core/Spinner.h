// Turns its node at a steady speed on unscaled time: the wheel of the loading and busy indicators.
#pragma once

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;

class Spinner : public Component {
 public:
  float m_DegreesPerSecond = -270.0f;  // negative: clockwise

  void Update() override;
  void Bind(LayoutBinder& b);
};

}  // namespace cv
