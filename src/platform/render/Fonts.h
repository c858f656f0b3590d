// The fonts of the game (Noto Sans CJK, Korean face first, and a Thai face) and text setting with
// them: measuring and rendering to an Image. Works without a display. SDL2_ttf has no fallback, so
// a text is split into runs by the face that has each glyph.
//
// Text markup: "\n" breaks a line; "[rrggbb]" or "[rrggbbaa]" starts a colour run and "[-]" returns
// to the colour before it. Lines wrap at spaces when wrapWidth is set; Thai, kana and Han wrap
// between any two characters, and a word longer than the line is broken by character.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"

namespace cv {

class Fonts {
 public:
  // Finds the font files at their known paths; missing ones are logged.
  Fonts();
  // Explicit files: the main face (collection index found by family name) and the Thai face.
  Fonts(std::string mainPath, std::string boldPath, std::string thaiPath, std::string thaiBoldPath);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // False if the main face could not be opened: texts then measure as empty and draw nothing.
  bool Ok() const;

  // Size of the text as Render would make it.
  SizeI Measure(std::string_view text, const TextStyle& style);
  // The text in its colours on a transparent background; empty image for an empty text.
  Image Render(std::string_view text, const TextStyle& style);
  // The lines after wrapping, markup removed (hit testing, tests).
  std::vector<std::string> WrapLines(std::string_view text, const TextStyle& style);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace cv
