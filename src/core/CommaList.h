// Splitting the comma lists of the player state and the option file into their pieces.
#pragma once

#include <string_view>
#include <vector>

namespace cv {

// The pieces between the commas, as views into `text`: "" gives none, "1,,3" gives "1", "", "3".
std::vector<std::string_view> SplitCommaList(std::string_view text);

}  // namespace cv
