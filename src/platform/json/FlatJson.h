// A flat JSON object of text members, in document order; a null member has no value.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cv {

using FlatJsonMember = std::pair<std::string, std::optional<std::string>>;
using FlatJsonMembers = std::vector<FlatJsonMember>;

}  // namespace cv
