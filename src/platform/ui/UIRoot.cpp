/*
 * Derives the scale, the world-to-screen transform and the drawable area from the output size
 * passed in, keeping no state per output.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>

#include "platform/ui/LayoutBinder.h"

namespace cv {

float UIRoot::PixelScale(SizeI output) const {
  if (m_scaling == UIScaling::Flexible || m_manualWidth <= 0 || m_manualHeight <= 0) {
    return 1.0f;
  }
  // The smaller ratio makes both axes fit: a 1080 x 2400 output gives min(1.5, 1.875) = 1.5.
  return std::min(static_cast<float>(output.w) / static_cast<float>(m_manualWidth),
                  static_cast<float>(output.h) / static_cast<float>(m_manualHeight));
}

Affine2D UIRoot::WorldToScreen(SizeI output) const {
  const float s = PixelScale(output);
  // The negative y scale turns y up into y down, and the offset puts the world origin at the
  // output's centre.
  return {s, 0.0f, 0.0f, -s, static_cast<float>(output.w) * 0.5f, static_cast<float>(output.h) * 0.5f};
}

RectF UIRoot::Viewport(SizeI output) const {
  const auto w = static_cast<float>(output.w);
  const auto h = static_cast<float>(output.h);
  if (m_scaling == UIScaling::Flexible) {
    return {0.0f, 0.0f, w, h};
  }
  const float s = PixelScale(output);
  const float vw = static_cast<float>(m_manualWidth) * s;
  const float vh = static_cast<float>(m_manualHeight) * s;
  // At 1080 x 2400 the area is 1080 x 1920, with 240 pixels left above and below.
  return {(w - vw) * 0.5f, (h - vh) * 0.5f, vw, vh};
}

void UIRoot::Bind(LayoutBinder& b) {
  b.Enum("scaling", m_scaling, {{"constrained", UIScaling::Constrained}, {"flexible", UIScaling::Flexible}});
  b.Value("manualWidth", m_manualWidth);
  b.Value("manualHeight", m_manualHeight);
}

}  // namespace cv
