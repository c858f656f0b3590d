// The loading overlay shown when the client changes screens: a gauge that fills in three eased
// steps, then a fade. It covers every window, and ignores openings less than 1 s apart.
#pragma once

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;
class UIPanel;
class UIProgressBar;

class LoadingWindow : public Component {
 public:
  static constexpr float kMinOpenInterval = 1.0f;
  static constexpr int kDrawOrderRaise = 410;
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kHideDelay = 0.5f;

  Node* m_MainPanel = nullptr;
  UIPanel* m_WindowPanel = nullptr;
  UIProgressBar* m_Gauge = nullptr;
  bool m_isVisible = false;
  int m_OpenCnt = 0;
  float m_LastOpenTime = 0.0f;

  // Shows the overlay and fills the gauge in three steps of `stepTime` seconds each.
  void OpenWindow(float stepTime);
  // Fades the overlay out; hides it 0.5 s later.
  void CloseWindow();
  void HideWindow();

  // Lifts every panel and sprite renderer below it by 410 so the overlay covers all windows.
  void Start() override;
  void Bind(LayoutBinder& b);

 private:
  void SetGauge(float value);
};

}  // namespace cv
