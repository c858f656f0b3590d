// The HTTP form encoding (application/x-www-form-urlencoded) of ordered text fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cv {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Keeps letters, digits and "-._~"; every other byte becomes "%XX" with upper-case hex digits (the same
// text as curl_easy_escape gives).
std::string FormEscape(std::string_view text);
// "name=value" pairs, each part escaped, joined by "&".
std::string FormEncode(const FormFields& fields);
// The fields of an encoded body in their order ("+" is a space). Nothing when an escape is not "%"
// and two hex digits or a pair has no "=". The empty body has no fields.
std::optional<FormFields> FormDecode(std::string_view body);

}  // namespace cv
