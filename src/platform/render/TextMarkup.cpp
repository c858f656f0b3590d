/*
 * Turns marked-up UTF-8 into code points that each carry a colour, and provides the reverse
 * encoding, a cache key and character classes for line breaking. ParseMarkup first tries a
 * bracketed tag at each position and otherwise decodes one character. Bad input never stops it:
 * malformed bytes become a replacement character and unknown tags stay as text.
 */
#include "platform/render/TextMarkup.h"

#include <optional>

namespace cv {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "rrggbb" or "rrggbbaa"; alpha defaults to the current colour's.
std::optional<Color> ParseHexColor(std::string_view hex, std::uint8_t alpha) {
  if (hex.size() != 6 && hex.size() != 8) {
    return std::nullopt;
  }
  // With a current alpha of 128, "ff8000" gives 255, 128, 0, 128; an eight-digit colour overwrites
  // the alpha too.
  std::uint8_t bytes[4] = {0, 0, 0, alpha};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const auto hi = HexDigit(hex[i]);
    const auto lo = HexDigit(hex[i + 1]);
    if (!hi || !lo) {
      return std::nullopt;
    }
    bytes[i / 2] = static_cast<std::uint8_t>(*hi * 16 + *lo);
  }
  return Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

// Decodes one code point at text[pos], advancing pos.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  // At least one byte is consumed whatever it holds, which keeps the loop in ParseMarkup moving.
  // The caller must make sure pos is inside the text.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) {
    return lead;
  }
  int extra = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  // The lead byte's high bits tell how many bytes follow. E0 B8 81 starts with 0, then 0x38, and
  // ends as U+0E01.
  if ((lead & 0xE0u) == 0xC0u) {
    extra = 1, code = lead & 0x1Fu, minimum = 0x80;
  } else if ((lead & 0xF0u) == 0xE0u) {
    extra = 2, code = lead & 0x0Fu, minimum = 0x800;
  } else if ((lead & 0xF8u) == 0xF0u) {
    extra = 3, code = lead & 0x07u, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so a plain letter after a cut-off sequence still comes
    // out as itself.
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0u) != 0x80u) {
      return kReplacement;
    }
    code = (code << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3Fu);
  }
  // Refuses overlong forms, such as C0 80 for zero (below 0x80), as well as surrogates and values
  // past the Unicode range.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return kReplacement;
  }
  return code;
}

}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, Color base) {
  std::vector<StyledChar> out;
  out.reserve(text.size());
  std::vector<Color> stack{base};
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '[') {
      const std::size_t close = text.find(']', pos + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(pos + 1, close - pos - 1);
        if (tag == "-") {
          // The base colour stays at the bottom, so surplus "[-]" tags do nothing and stack.back()
          // is always valid.
          if (stack.size() > 1) {
            stack.pop_back();
          }
          pos = close + 1;
          continue;
        }
        // A tag that is not a colour falls through, and its "[" is output like any other
        // character.
        if (const auto color = ParseHexColor(tag, stack.back().a)) {
          stack.push_back(*color);
          pos = close + 1;
          continue;
        }
      }
    }
    const char32_t code = DecodeUtf8(text, pos);
    if (code != U'\r') {
      out.push_back({code, stack.back()});
    }
  }
  return out;
}

// Expects a valid code point and does not check it; U+0E01 becomes E0 B8 81.
void AppendUtf8(std::string& out, char32_t code) {
  const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

// A new TextStyle field must be added here too, or labels differing only in it would share a
// texture. The slashes keep size 12 with wrap 3 apart from size 1 with wrap 23.
std::string TextKey(std::string_view text, const TextStyle& style) {
  std::string key(text);
  key.push_back('\0');
  const char fields[] = {static_cast<char>(style.bold),    static_cast<char>(style.align),
                         static_cast<char>(style.color.r), static_cast<char>(style.color.g),
                         static_cast<char>(style.color.b), static_cast<char>(style.color.a)};
  key.append(fields, sizeof fields);
  key += std::to_string(style.size) + "/" + std::to_string(style.wrapWidth) + "/" + std::to_string(style.lineSpacing);
  return key;
}

// A line feed does not count as a space here, nor does the no-break space U+00A0.
bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == 0x3000; }

bool IsThai(char32_t code) { return code >= 0x0E00 && code <= 0x0E7F; }

bool IsThaiCombining(char32_t code) {
  return code == 0x0E31 || (code >= 0x0E34 && code <= 0x0E3A) || (code >= 0x0E47 && code <= 0x0E4E);
}

// CJK punctuation such as U+3001 lies below the first range and is not included.
bool IsCjkBreakable(char32_t code) {
  return (code >= 0x3040 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

}  // namespace cv
