// A small fader: shows its panel at once, and fades it out over 1 s before hiding it.
#pragma once

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;
class UIPanel;

class PanelActionManager : public Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  UIPanel* m_Panel = nullptr;

  void Show();
  void Hide();
  void changeAlpha(float alpha);
  void CloseEnd();

  void Bind(LayoutBinder& b);
};

}  // namespace cv
