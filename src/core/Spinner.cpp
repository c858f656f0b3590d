/*
 * Advances the node's angle each frame.
 */
#include "core/Spinner.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

void Spinner::Update() {
  Node& node = GetNode();
  // At -270 degrees per second a 0.5 s frame adds -135; fmod keeps the sign and the angle within
  // one turn.
  node.localRotation = std::fmod(node.localRotation + m_DegreesPerSecond * GetTime().unscaledDeltaTime, 360.0f);
}

void Spinner::Bind(LayoutBinder& b) { b.Value("m_DegreesPerSecond", m_DegreesPerSecond); }

}  // namespace cv
