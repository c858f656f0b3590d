#include "platform/json/FlatJsonWriter.h"

#include <cstdint>

namespace cv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUnit(std::string& out, std::uint32_t unit) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  out += "\\u";
  // Takes four bits at a time from the top, so 0x00E9 gives 0, 0, E, 9.
  for (int shift = 12; shift >= 0; shift -= 4) {
    out.push_back(kDigits[unit >> shift & 0x0F]);
  }
}

void AppendEscaped(std::string& out, char32_t codePoint) {
  if (codePoint >= 0x10000) {
    // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give D83D and low ten
    // bits DE00.
    const std::uint32_t v = static_cast<std::uint32_t>(codePoint) - 0x10000;
    AppendUnit(out, 0xD800 + (v >> 10));
    AppendUnit(out, 0xDC00 + (v & 0x3FF));
  } else {
    AppendUnit(out, static_cast<std::uint32_t>(codePoint));
  }
}

// Decodes one UTF-8 sequence at `i` (advancing it); the replacement character for a byte that does not
// start a well-formed sequence (overlong forms, surrogates and values above U+10FFFF included).
char32_t DecodeOne(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(text[i++]);
  int extra = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    return lead;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, value = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, value = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, value = lead & 0x07u, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  // Reads ahead on a copy of the index, so a failure leaves i just after the lead byte and the
  // following bytes are decoded afresh: E2 82 41 gives two replacements, then A.
  std::size_t j = i;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= text.size() || (static_cast<std::uint8_t>(text[j]) & 0xC0) != 0x80) {
      return kReplacement;
    }
    value = value << 6 | (static_cast<std::uint8_t>(text[j]) & 0x3Fu);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return kReplacement;
  }
  i = j;
  return value;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out.push_back('"');
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char c = utf8[i];
    switch (c) {
      case '"':
        out += "\\\"";
        ++i;
        continue;
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      case '\f':
        out += "\\f";
        ++i;
        continue;
      case '\b':
        out += "\\b";
        ++i;
        continue;
      default:
        break;
    }
    // Bytes from 0x80 up fail this test whether char is signed (negative) or unsigned (above 126).
    if (c >= 32 && c <= 126) {
      out.push_back(c);
      ++i;
    } else {
      AppendEscaped(out, DecodeOne(utf8, i));
    }
  }
  out.push_back('"');
}

std::string WriteFlatJson(const FlatJsonMembers& members) {
  std::string out = "{";
  for (const auto& [name, value] : members) {
    // More than the opening brace means a member is already written.
    if (out.size() > 1) {
      out.push_back(',');
    }
    AppendJsonString(out, name);
    out.push_back(':');
    if (value) {
      AppendJsonString(out, *value);
    } else {
      out += "null";
    }
  }
  out.push_back('}');
  return out;
}

}  // namespace cv
