/*
 * Clamps a value to 0..1, passes it to the foreground sprite as its fill amount, and then tells
 * listeners, who therefore see the bar already updated.
 */
#include "platform/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UISprite.h"

namespace cv {

void UIProgressBar::SetValue(float value, bool notify) {
  // Infinities and NaN become 0; std::clamp alone would let NaN through.
  const float clamped = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
  if (clamped == m_value) {
    return;
  }
  m_value = clamped;
  UpdateVisual();
  if (notify) {
    m_onChange.Invoke();
  }
}

void UIProgressBar::SetForeground(UISprite* sprite) {
  m_foreground = sprite;
  UpdateVisual();
}

void UIProgressBar::UpdateVisual() {
  if (m_foreground != nullptr) {
    m_foreground->SetFillAmount(m_value);
  }
}

void UIProgressBar::Bind(LayoutBinder& b) {
  b.Value("value", m_value);
  m_value = std::clamp(m_value, 0.0f, 1.0f);
  b.Ref("foreground", m_foreground);
  b.Event("onChange", m_onChange);
}

}  // namespace cv
