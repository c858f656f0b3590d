// Text from outside made safe to print on one line of a log or a terminal: what could forge a line,
// move the cursor or reorder the text is shown as an escape instead.
#pragma once

#include <string>
#include <string_view>

namespace cv {

// Backslash as "\\", tab, newline and carriage return as "\t", "\n", "\r", every other control or
// invisible character (utf8::IsControlOrInvisible) as "\u{XXXX}", a byte that is not UTF-8 as "\xNN".
std::string EscapedText(std::string_view text);

}  // namespace cv
