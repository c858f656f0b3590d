// Label textures, made from Fonts and cached per (text, style): a label is rebuilt only when its
// text, size, weight, colour, wrap width or alignment changes. Entries nobody asked for during
// kKeepFrames calls of EndFrame are dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextStyle.h"
#include "platform/render/Texture.h"

namespace cv {

class TextCache {
 public:
  static constexpr int kKeepFrames = 120;

  TextCache(Renderer& renderer, Fonts& fonts) : m_renderer(renderer), m_fonts(fonts) {}

  // nullptr for an empty text (nothing to draw). Valid until Clear or the entry's eviction.
  const Texture* Get(std::string_view text, const TextStyle& style);
  SizeI Measure(std::string_view text, const TextStyle& style) { return m_fonts.Measure(text, style); }

  // Call once per frame, after drawing.
  void EndFrame();
  void Clear() { m_entries.clear(); }
  std::size_t Count() const { return m_entries.size(); }

 private:
  struct Entry {
    std::unique_ptr<Texture> texture;
    std::int64_t lastUsed = 0;
  };

  Renderer& m_renderer;
  Fonts& m_fonts;
  std::unordered_map<std::string, Entry> m_entries;  // key: text and style packed
  std::int64_t m_frame = 0;
};

}  // namespace cv
