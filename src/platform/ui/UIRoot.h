// The top of a UI tree: maps its virtual portrait screen (720 x 1280, origin at the centre, y up)
// onto the output. Constrained: the virtual screen fits inside the output, centred, letterboxed
// (drawing is clipped to it). Flexible: one virtual pixel is one output pixel and the whole output
// shows, centred on the origin (captures render this way into targets of their own size).
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/render/Rect.h"

namespace cv {

class LayoutBinder;

enum class UIScaling : std::uint8_t { Constrained, Flexible };

class UIRoot : public Component {
 public:
  UIRoot() = default;

  UIScaling Scaling() const { return m_scaling; }
  void SetScaling(UIScaling scaling) { m_scaling = scaling; }
  int ManualWidth() const { return m_manualWidth; }
  int ManualHeight() const { return m_manualHeight; }

  // Output pixels per virtual pixel for an output of this size.
  float PixelScale(SizeI output) const;
  // World (virtual pixels, y up) to output pixels (y down) for an output of this size.
  Affine2D WorldToScreen(SizeI output) const;
  // The part of the output the UI may draw on (the letterboxed virtual screen when constrained).
  RectF Viewport(SizeI output) const;

  void Bind(LayoutBinder& b);

 private:
  UIScaling m_scaling = UIScaling::Constrained;
  int m_manualWidth = 720;
  int m_manualHeight = 1280;
};

}  // namespace cv
