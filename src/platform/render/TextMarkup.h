// Text markup and UTF-8 for the text setter (private to this library): a text becomes characters
// with their colours; "[rrggbb]" / "[rrggbbaa]" push a colour, "[-]" pops it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/TextStyle.h"

namespace cv {

struct StyledChar {
  char32_t code;
  Color color;
};

// Invalid UTF-8 becomes U+FFFD; "\r" is dropped.
std::vector<StyledChar> ParseMarkup(std::string_view text, Color base);
void AppendUtf8(std::string& out, char32_t code);

// A cache key for a text set in a style (all fields of the style count).
std::string TextKey(std::string_view text, const TextStyle& style);

bool IsSpace(char32_t code);
bool IsThai(char32_t code);
// Thai marks drawn on the character before them: never the first of a line.
bool IsThaiCombining(char32_t code);
// Scripts written without spaces between words (kana, Han, full-width forms).
bool IsCjkBreakable(char32_t code);

}  // namespace cv
