// Standard Base64 (RFC 4648: "+", "/" and "=" padding), strict when decoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cv {

std::string Base64Encode(std::string_view bytes);
// The bytes, or nothing when the text is not padded Base64 (a length that is not a multiple of 4, a
// character outside the alphabet, "=" anywhere but the last one or two places). White space is refused.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace cv
