// The sound of an effect: plays its clip once each time its object is switched on, unless muted.
// An EffectPack sets the volume and the mute of the sounds below it.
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

  void OnEnable() override;
  void Bind(LayoutBinder& b);
};

}  // namespace cv
