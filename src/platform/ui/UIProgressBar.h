// A value 0..1 shown by a foreground sprite filled to that amount (a gauge). Setting another value
// calls OnChange.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UIEvent.h"

namespace cv {

class LayoutBinder;
class UISprite;

class UIProgressBar : public Component {
 public:
  UIProgressBar() = default;

  float Value() const { return m_value; }
  void SetValue(float value, bool notify = true);
  UISprite* Foreground() const { return m_foreground; }
  void SetForeground(UISprite* sprite);
  UIEvent& OnChangeEvent() { return m_onChange; }

  void Awake() override { UpdateVisual(); }

  void Bind(LayoutBinder& b);

 protected:
  virtual void UpdateVisual();

  float m_value = 0.0f;
  UISprite* m_foreground = nullptr;
  UIEvent m_onChange;
};

}  // namespace cv
