/*
 * Maps a scroll value to a thumb rectangle and a pointer position back to a value. UpdateVisual
 * does the first and SetFromPointer the second; both measure from the top or left edge and share
 * ThumbLength, so they have to change together.
 */
#include "platform/ui/UIScrollBar.h"

#include <algorithm>

#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UISprite.h"

namespace cv {

void UIScrollBar::SetBarSize(float size) {
  m_barSize = std::clamp(size, 0.0f, 1.0f);
  UpdateVisual();
}

float UIScrollBar::ThumbLength(float trackLength) const {
  constexpr float kMinThumb = 24.0f;  // stays grabbable over long content
  // The inner min keeps the thumb from outgrowing a short track: at bar size 0.05 a track of 200
  // gives 24, a track of 10 gives 10.
  return std::max(trackLength * m_barSize, std::min(trackLength, kMinThumb));
}

// The thumb (foreground) spans BarSize of the track and moves from the top (or left) at value 0.
void UIScrollBar::UpdateVisual() {
  const UIWidget* track = GetComponent<UIWidget>();
  if (m_foreground == nullptr || track == nullptr) {
    return;
  }
  const UIBounds bounds = track->LocalBounds();
  const bool vertical = m_direction == UIScrollBarDirection::Vertical;
  const float length = vertical ? bounds.Height() : bounds.Width();
  const float thumb = ThumbLength(length);
  // Distance from the track's start to the thumb's centre: length 200, thumb 50 and value 0.5 give
  // 150 * 0.5 + 25 = 100.
  const float travel = (length - thumb) * m_value + thumb * 0.5f;
  const Vec2 centre =
      vertical ? Vec2{bounds.Center().x, bounds.max.y - travel} : Vec2{bounds.min.x + travel, bounds.Center().y};
  m_foreground->SetSize(vertical ? Vec2{bounds.Width(), thumb} : Vec2{thumb, bounds.Height()});
  Node& thumbNode = m_foreground->GetNode();
  const Vec2 offset = m_foreground->LocalBounds().Center();
  // When the foreground sits on the track's own node, moving it would move the track too.
  if (&thumbNode != &GetNode()) {
    thumbNode.localPosition.x = centre.x - offset.x;
    thumbNode.localPosition.y = centre.y - offset.y;
  }
}

void UIScrollBar::SetFromPointer(const UIPointer& pointer) {
  const UIWidget* track = GetComponent<UIWidget>();
  if (track == nullptr) {
    return;
  }
  const UIBounds bounds = track->LocalBounds();
  const Vec2 local = GetNode().WorldTransform().Inverse().Apply(pointer.world);
  const bool vertical = m_direction == UIScrollBarDirection::Vertical;
  const float length = vertical ? bounds.Height() : bounds.Width();
  const float thumb = ThumbLength(length);
  const float along = vertical ? bounds.max.y - local.y : local.x - bounds.min.x;
  // A thumb as long as the track has no travel, and the division below would be by zero.
  if (length - thumb > 0.0f) {
    SetValue((along - thumb * 0.5f) / (length - thumb));
  }
}

void UIScrollBar::OnPress(bool pressed, const UIPointer& pointer) {
  if (pressed) {
    SetFromPointer(pointer);
  }
}

void UIScrollBar::OnDrag(const UIPointer& pointer) { SetFromPointer(pointer); }

void UIScrollBar::Bind(LayoutBinder& b) {
  UIProgressBar::Bind(b);
  b.Value("barSize", m_barSize);
  // Bind writes the field without going through SetBarSize, so the range is enforced here.
  m_barSize = std::clamp(m_barSize, 0.0f, 1.0f);
  b.Enum("direction", m_direction,
         {{"horizontal", UIScrollBarDirection::Horizontal}, {"vertical", UIScrollBarDirection::Vertical}});
}

}  // namespace cv
