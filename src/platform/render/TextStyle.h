// How a text is set: size in output pixels, weight, colour, wrapping and alignment.
#pragma once

#include <compare>
#include <cstdint>

#include "platform/render/Color.h"

namespace cv {

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
  int size = 24;  // pixel size of the font
  bool bold = false;
  Color color = kWhite;               // base colour; "[rrggbb]...[-]" runs override it
  int wrapWidth = 0;                  // 0: no wrapping, only "\n" breaks lines
  TextAlign align = TextAlign::Left;  // of each line within the text's width
  int lineSpacing = 0;                // extra pixels between lines

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace cv
