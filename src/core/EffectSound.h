// The sound of an effect: the effect set plays it each time it starts the effect, unless muted.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;

class EffectSound : public Component {
 public:
  std::string m_Clip;  // content/sounds/<m_Clip>.wav
  float m_Volume = 1.0f;
  bool m_Mute = false;

  void Play() const;
  void Bind(LayoutBinder& b);
};

}  // namespace cv
