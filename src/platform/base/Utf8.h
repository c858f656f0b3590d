// UTF-8 reading for text that comes from outside: one code point at a time, and which code points are
// invisible or change the direction of the text around them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace cv::utf8 {

// The code point starting at `at`, moving `at` past it; nothing (and `at` past one byte) when the
// bytes there are not valid UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
std::optional<char32_t> Next(std::string_view text, std::size_t& at);

// C0 and C1 controls, DEL, the line and paragraph separators, the bidirectional controls, and the
// zero-width and other characters that show nothing (fillers, joiners, tags, the byte-order mark).
bool IsControlOrInvisible(char32_t code);

}  // namespace cv::utf8
