/*
 * Writes and reads form bodies. FormEncode passes names and values through FormEscape, so a
 * literal "&" or "=" inside them cannot be taken for a separator. FormDecode therefore splits the
 * body first and unescapes the parts afterwards; the other order would break such values.
 */
#include "platform/crypto/FormEncoding.h"

#include "platform/crypto/Hex.h"

namespace cv {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Both digits must lie inside the text: "%41" passes with i = 0 and size 3, "%4" is refused.
      if (i + 2 >= text.size()) {
        return std::nullopt;
      }
      const int high = HexDigitValue(text[i + 1]);
      const int low = HexDigitValue(text[i + 2]);
      if (high < 0 || low < 0) {
        return std::nullopt;
      }
      // "%2B" gives 2 * 16 + 11 = 43, a plus sign. It goes straight to the output, so it is not
      // turned into a space.
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string FormEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (keep) {
      out.push_back(c);
    } else {
      // Unsigned, since a negative char would give a wrong table index. Byte 0xE9 becomes "%E9".
      const auto byte = static_cast<unsigned char>(c);
      out.push_back('%');
      out.push_back(kHexDigits[byte >> 4]);
      out.push_back(kHexDigits[byte & 0x0F]);
    }
  }
  return out;
}

std::string FormEncode(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Every pair writes at least its "=", so a non-empty output means that a pair came before.
    if (!out.empty()) {
      out.push_back('&');
    }
    out += FormEscape(name);
    out.push_back('=');
    out += FormEscape(value);
  }
  return out;
}

std::optional<FormFields> FormDecode(std::string_view body) {
  FormFields fields;
  while (!body.empty()) {
    const std::size_t end = body.find('&');
    const std::string_view pair = body.substr(0, end);
    // A trailing "&" leaves an empty body and ends the loop, so "a=1&" has one field. In
    // "a=1&&b=2" the empty pair has no "=" and the whole body is refused.
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
      return std::nullopt;
    }
    // The split is at the first "=", so "a=b=c" gives the value "b=c".
    std::optional<std::string> name = Unescape(pair.substr(0, equals));
    std::optional<std::string> value = Unescape(pair.substr(equals + 1));
    if (!name || !value) {
      return std::nullopt;
    }
    fields.emplace_back(std::move(*name), std::move(*value));
  }
  return fields;
}

}  // namespace cv
