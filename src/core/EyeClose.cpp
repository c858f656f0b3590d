/*
 * Counts one of two timers down by the frame time and toggles the closed-eyes node, reloading the
 * other phase's timer before m_iStep switches.
 */
#include "core/EyeClose.h"

#include "platform/engine/Time.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

void EyeClose::Update() {
  const float delta = GetTime().deltaTime;
  if (m_iStep == 0) {
    m_EyeCloseTime -= delta;
    if (m_EyeCloseTime < 0.0f) {
      if (m_EyeObj != nullptr) {
        m_EyeObj->SetActive(true);
      }
      // The overshoot below zero is not carried over, so a phase can last a frame longer.
      m_EyeOpenTime = kClosedSeconds;
      m_iStep = 1;
    }
  } else {
    m_EyeOpenTime -= delta;
    if (m_EyeOpenTime < 0.0f) {
      if (m_EyeObj != nullptr) {
        m_EyeObj->SetActive(false);
      }
      m_EyeCloseTime = kBlinkIntervalSeconds;
      m_iStep = 0;
    }
  }
}

void EyeClose::Bind(LayoutBinder& b) { b.Ref("m_EyeObj", m_EyeObj); }

}  // namespace cv
