// One toast of the message-text manager: a text on a background that fits it, slid in from the
// right, raised as newer toasts arrive, faded out after 2 s.
#pragma once

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;
class UILabel;
class UIPanel;
class UISprite;

class RewardText : public Component {
 public:
  static constexpr float kStartX = 358.0f;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kBgPadding = 100.0f;

  bool m_Enable = false;  // in use
  int m_UpCnt = 0;        // toasts that arrived after it
  UIPanel* m_MainPanel = nullptr;
  UILabel* m_MessageLabel = nullptr;
  UISprite* m_Bg = nullptr;

  // Places a line (a toast or a feed line) fully opaque at (358, 0, 0) and slides it to x 0 over
  // 0.25 s, ease-out-quart, on unscaled time.
  static void SlideIn(Node& line, UIPanel* panel);

  // The background is twice the label's printed width plus 100 wide (it is drawn at half scale),
  // following the text as the UI measures it.
  void LateUpdate() override;
  void Bind(LayoutBinder& b);
};

}  // namespace cv
