// Reads a flat JSON object whose members are all texts or null (the request envelope's object).
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/json/FlatJson.h"

namespace cv {

// The members in document order, or an error message: not JSON (with line and column, never quoting
// the text), not an object, or a member that is not a text or null (named). A repeated name keeps
// both members; readers take the first.
std::variant<FlatJsonMembers, std::string> ReadFlatJsonObject(std::string_view text);

}  // namespace cv
