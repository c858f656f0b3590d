/*
 * Cuts text at its commas without copying, so the pieces live only as long as the caller's text.
 */
#include "core/CommaList.h"

namespace cv {

std::vector<std::string_view> SplitCommaList(std::string_view text) {
  std::vector<std::string_view> pieces;
  if (text.empty()) {
    return pieces;
  }
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
    pieces.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  // After a trailing comma this adds an empty piece: "1," gives "1" and "".
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace cv
