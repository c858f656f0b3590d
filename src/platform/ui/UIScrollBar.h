// A scroll bar: its widget is the track and its foreground sprite the thumb, sized by BarSize (the
// visible part of the content) and placed by Value (0 = top or left, 1 = bottom or right). A linked
// scroll view moves when the value changes; dragging on the track moves the value.
#pragma once

#include <cstdint>

#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UIProgressBar.h"

namespace cv {

enum class UIScrollBarDirection : std::uint8_t { Horizontal, Vertical };

class UIScrollBar : public UIProgressBar, public UIPointerHandler {
 public:
  UIScrollBar() = default;

  float BarSize() const { return m_barSize; }
  void SetBarSize(float size);
  UIScrollBarDirection Direction() const { return m_direction; }

  void OnPress(bool pressed, const UIPointer& pointer) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const UIPointer& pointer) override;

  void Bind(LayoutBinder& b);

 protected:
  void UpdateVisual() override;

 private:
  void SetFromPointer(const UIPointer& pointer);
  float ThumbLength(float trackLength) const;

  float m_barSize = 1.0f;
  UIScrollBarDirection m_direction = UIScrollBarDirection::Vertical;
};

}  // namespace cv
