// Sprites by name from <content root>/sprites/<name>.svg or .png, loaded once per renderer and
// kept as textures. SVG is rasterised at its own size. A sidecar <name>.json {"border": [l, r, t, b]}
// gives the 9-slice border. A missing or broken sprite is logged once and yields nullptr.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace cv {

class SpriteCache {
 public:
  SpriteCache(Renderer& renderer, std::filesystem::path contentRoot);

  // nullptr when the sprite cannot be found or decoded (logged the first time only).
  const Sprite* Get(std::string_view name);
  // Drops every texture (device reset); sprites load again on the next Get.
  void Clear() { m_sprites.clear(); }

  const std::filesystem::path& ContentRoot() const { return m_contentRoot; }

 private:
  std::unique_ptr<Sprite> Load(const std::string& name) const;

  Renderer& m_renderer;
  std::filesystem::path m_contentRoot;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> m_sprites;  // null entry: missing
};

}  // namespace cv
