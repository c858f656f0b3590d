/*
 * Finds a byte offset's line and column by counting the newlines before it.
 */
#include "platform/json/JsonErrorPosition.h"

#include <algorithm>

namespace cv {

std::string JsonErrorPosition(std::string_view text, std::size_t offset) {
  // Past-the-end offsets become the end position, keeping the scan in bounds.
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

}  // namespace cv
