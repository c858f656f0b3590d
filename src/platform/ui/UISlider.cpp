/*
 * Converts the pointer's x into a fraction of the track's width, and the value back into a thumb
 * position.
 */
#include "platform/ui/UISlider.h"

#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UIWidget.h"

namespace cv {

void UISlider::UpdateVisual() {
  UIProgressBar::UpdateVisual();
  const UIWidget* track = GetComponent<UIWidget>();
  if (m_thumb != nullptr && track != nullptr) {
    const UIBounds bounds = track->LocalBounds();
    // In the track's local space: left edge -100, width 200 and value 0.25 give -50. The thumb's y
    // is left as it is.
    m_thumb->localPosition.x = bounds.min.x + bounds.Width() * m_value;
  }
}

void UISlider::SetFromPointer(const UIPointer& pointer) {
  const UIWidget* track = GetComponent<UIWidget>();
  // A track without width would mean dividing by zero.
  if (track == nullptr || track->Width() <= 0.0f) {
    return;
  }
  const Vec2 local = GetNode().WorldTransform().Inverse().Apply(pointer.world);
  const UIBounds bounds = track->LocalBounds();
  SetValue((local.x - bounds.min.x) / bounds.Width());
}

void UISlider::OnPress(bool pressed, const UIPointer& pointer) {
  if (pressed) {
    SetFromPointer(pointer);
  }
}

void UISlider::OnDrag(const UIPointer& pointer) { SetFromPointer(pointer); }

void UISlider::Bind(LayoutBinder& b) {
  UIProgressBar::Bind(b);
  b.Ref("thumb", m_thumb);
}

}  // namespace cv
