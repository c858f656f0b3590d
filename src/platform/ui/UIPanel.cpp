/*
 * Keeps the opacity within 0..1 on both ways in, since Bind writes the field directly and so
 * bypasses the clamp in SetAlpha.
 */
#include "platform/ui/UIPanel.h"

#include <algorithm>

#include "platform/ui/LayoutBinder.h"

namespace cv {

void UIPanel::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

void UIPanel::Bind(LayoutBinder& b) {
  b.Value("alpha", m_alpha);
  m_alpha = std::clamp(m_alpha, 0.0f, 1.0f);
  b.Value("depth", m_depth);
  b.Value("clipping", m_clipping);
  b.Value("clipOffset", m_clipOffset);
  b.Value("clipSize", m_clipSize);
}

}  // namespace cv
