// What a component on a hit widget's node gets from the pointer: press and release, a click
// (press and release on the same widget without dragging), and drags it takes for itself (sliders).
#pragma once

#include "platform/engine/Vec.h"

namespace cv {

struct UIPointer {
  Vec2 screen;  // output pixels, y down
  Vec2 world;   // virtual pixels of the UI root, y up
};

class UIPointerHandler {
 public:
  virtual ~UIPointerHandler() = default;

  virtual void OnPress(bool /*pressed*/, const UIPointer& /*pointer*/) {}
  virtual void OnClick() {}
  // Components whose state a click changes (toggles) get the click before the others, so that
  // button handlers read the new state.
  virtual bool ChangesStateOnClick() const { return false; }
  // True: pointer moves while pressed go to OnDrag and never scroll an enclosing scroll view.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(const UIPointer& /*pointer*/) {}

 protected:
  UIPointerHandler() = default;
  UIPointerHandler(const UIPointerHandler&) = default;
  UIPointerHandler& operator=(const UIPointerHandler&) = default;
};

}  // namespace cv
