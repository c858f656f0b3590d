// The blink of a drawn character: its closed-eyes drawing shows for 0.15 s, first after 4 s and
// then every 7 s.
#pragma once

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;

class EyeClose : public Component {
 public:
  static constexpr float kFirstBlinkSeconds = 4.0f;
  static constexpr float kBlinkIntervalSeconds = 7.0f;
  static constexpr float kClosedSeconds = 0.15f;

  Node* m_EyeObj = nullptr;  // the closed eyes, set by the scene
  float m_EyeCloseTime = kFirstBlinkSeconds;
  float m_EyeOpenTime = kClosedSeconds;
  int m_iStep = 0;  // 0 eyes open, 1 eyes closed

  void Update() override;
  void Bind(LayoutBinder& b);
};

}  // namespace cv
