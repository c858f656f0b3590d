// What a widget draws with, and where: the renderer and caches of the frame being drawn, and the
// widget's own placement on the output.
#pragma once

#include <optional>

#include "platform/engine/Vec.h"
#include "platform/render/Rect.h"

namespace cv {

class Renderer;
class SpriteCache;
class TextCache;

struct UIDrawContext {
  Renderer& renderer;
  SpriteCache& sprites;
  TextCache& texts;
  float pixelScale = 1.0f;  // output pixels per virtual pixel (the UI root's scale)
};

// One widget's placement in a frame.
struct UIPlacement {
  Affine2D toScreen;   // the node's local space (y up) to output pixels (y down)
  float alpha = 1.0f;  // opacity after every panel and widget above it
};

}  // namespace cv
