/*
 * Rebuilds the text one code point at a time: utf8::Next decodes and advances, and the result is
 * either copied byte for byte or replaced by an escape.
 */
#include "platform/base/EscapedText.h"

#include <cstdio>

#include "platform/base/Utf8.h"

namespace cv {

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char hex[16];
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const std::optional<char32_t> code = utf8::Next(text, at);
    if (!code) {
      // The cast stops a negative char from being sign-extended, which would print FFFFFFFF for
      // byte FF.
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[start]));
      out += hex;
    } else if (*code == '\\') {
      // Doubled so that a backslash already in the text cannot pass for one of these escapes.
      out += "\\\\";
    } else if (*code == '\t') {
      out += "\\t";
    } else if (*code == '\n') {
      out += "\\n";
    } else if (*code == '\r') {
      out += "\\r";
    } else if (utf8::IsControlOrInvisible(*code)) {
      std::snprintf(hex, sizeof hex, "\\u{%04X}", static_cast<unsigned>(*code));
      out += hex;
    } else {
      out.append(text.substr(start, at - start));
    }
  }
  return out;
}

}  // namespace cv
