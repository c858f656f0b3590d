/*
 * Makes a label's texture on first request and hands back the stored one until it goes unused for
 * too long.
 */
#include "platform/render/TextCache.h"

#include <string>

#include "platform/render/TextMarkup.h"

namespace cv {

const Texture* TextCache::Get(std::string_view text, const TextStyle& style) {
  if (text.empty()) {
    return nullptr;
  }
  auto [entry, inserted] = m_entries.try_emplace(TextKey(text, style));
  entry->second.lastUsed = m_frame;
  // A label that yields no texture keeps its null entry and is not tried again while it lives.
  if (inserted) {
    if (m_renderer.DrawsPixels()) {
      const Image image = m_fonts.Render(text, style);
      if (!image.Empty()) {
        entry->second.texture = m_renderer.CreateTexture(image);
      }
    } else {
      // Sizes are all the null back end keeps.
      const SizeI size = m_fonts.Measure(text, style);
      if (size.w > 0 && size.h > 0) {
        entry->second.texture = m_renderer.CreateTexture(Image{size.w, size.h, {}});
      }
    }
  }
  return entry->second.texture.get();
}

void TextCache::EndFrame() {
  ++m_frame;
  // Last used at frame 10, an entry survives frame 130 and goes at 131.
  std::erase_if(m_entries, [this](const auto& item) { return m_frame - item.second.lastUsed > kKeepFrames; });
}

}  // namespace cv
