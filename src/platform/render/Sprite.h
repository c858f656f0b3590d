// A named picture from the content folder, ready to draw: its texture, size and 9-slice border.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace cv {

struct Sprite {
  std::string name;
  std::unique_ptr<Texture> texture;  // never null for a sprite handed out by SpriteCache
  Border border;                     // zero unless the sprite has a <name>.json sidecar

  int Width() const { return texture->Width(); }
  int Height() const { return texture->Height(); }
};

}  // namespace cv
