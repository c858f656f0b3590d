// Hexadecimal text of bytes (the IV in the configuration, keys handed to command-line tools).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cv {

std::string HexEncode(std::string_view bytes);  // lower-case digits
// The bytes of an even number of hex digits (either case); nothing for anything else.
std::optional<std::string> HexDecode(std::string_view text);
// The value of one hex digit (either case), or -1.
int HexDigitValue(char c);

}  // namespace cv
