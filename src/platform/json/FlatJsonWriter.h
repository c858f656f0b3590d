// Writes a flat JSON object with the transport's exact rules: members in order, no white space, printable
// ASCII (32 to 126) as it is except quote and backslash, the two-character escapes \" \\ \n \r \t \f \b,
// and every other character as \u with four upper-case hex digits (a UTF-16 pair above U+FFFF), so the
// text is pure ASCII. A byte that is not valid UTF-8 is written as \uFFFD.
#pragma once

#include <string>
#include <string_view>

#include "platform/json/FlatJson.h"

namespace cv {

std::string WriteFlatJson(const FlatJsonMembers& members);
// Appends `utf8` as one quoted JSON string.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace cv
