// A progress bar the player drags: pressing or dragging on its widget sets the value from the
// pointer's position along the widget's width; an optional thumb node follows the value.
#pragma once

#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UIProgressBar.h"

namespace cv {

class UISlider : public UIProgressBar, public UIPointerHandler {
 public:
  UISlider() = default;

  Node* Thumb() const { return m_thumb; }

  void OnPress(bool pressed, const UIPointer& pointer) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const UIPointer& pointer) override;

  void Bind(LayoutBinder& b);

 protected:
  void UpdateVisual() override;

 private:
  void SetFromPointer(const UIPointer& pointer);

  Node* m_thumb = nullptr;
};

}  // namespace cv
