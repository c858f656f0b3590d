/*
 * Searches a text for each listed word, stopping at the first hit; a word inside a longer one
 * counts.
 */
#include "core/CommonFuctions.h"

#include <algorithm>

namespace cv {

bool CommonFuctions::isContainBadMent(std::string_view text) {
  return std::any_of(m_BadmentList.begin(), m_BadmentList.end(),
                     [text](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

}  // namespace cv
