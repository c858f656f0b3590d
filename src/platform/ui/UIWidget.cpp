/*
 * Turns a widget's local rectangle into a screen box with rotation and flip, and binds the layout
 * fields that all widgets share.
 */
#include "platform/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutBinder.h"

namespace cv {

ScreenQuad PlaceOnScreen(const Affine2D& toScreen, const UIBounds& local) {
  const Vec2 centre = toScreen.Apply(local.Center());
  const Vec2 scale = toScreen.ScaleFactors();
  const float w = local.Width() * scale.x;
  const float h = local.Height() * scale.y;
  ScreenQuad quad;
  quad.dst = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  // The screen's y flip makes an unmirrored transform's determinant negative.
  const bool mirrored = toScreen.a * toScreen.d - toScreen.b * toScreen.c > 0.0f;
  // Negating the x axis takes the mirroring out before the angle is measured. With a = -2, b = 0
  // and a positive determinant, the angle becomes 0 instead of 180 degrees, and the flip carries
  // the mirroring.
  const float a = mirrored ? -toScreen.a : toScreen.a;
  const float b = mirrored ? -toScreen.b : toScreen.b;
  float degrees = std::atan2(b, a) * 180.0f / 3.14159265358979f;
  if (std::abs(degrees) < 0.01f) {
    degrees = 0.0f;
  }
  quad.rotation = degrees;
  quad.flip = mirrored ? Flip::Horizontal : Flip::None;
  return quad;
}

void UIWidget::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

Vec2 UIWidget::WorldCenter() const { return GetNode().WorldTransform().Apply(LocalBounds().Center()); }

void UIWidget::BindShape(LayoutBinder& b) {
  b.Value("size", m_size);
  b.Value("pivot", m_pivot);
  b.Value("color", m_color);
  b.Value("alpha", m_alpha);
  // Binding reaches m_alpha without going through SetAlpha, so the range is enforced again here.
  m_alpha = std::clamp(m_alpha, 0.0f, 1.0f);
}

void UIWidget::Bind(LayoutBinder& b) {
  BindShape(b);
  b.Value("depth", m_depth);
  b.Value("raycastTarget", m_raycastTarget);
}

}  // namespace cv
