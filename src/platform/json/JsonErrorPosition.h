// Line and column of a byte offset, for parse errors that must not quote the text (it may hold secrets).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cv {

// "line L, column C" (both 1-based) of the byte at `offset` in `text`.
std::string JsonErrorPosition(std::string_view text, std::size_t offset);

}  // namespace cv
