/*
 * Expands placeholders in a single pass from left to right. FormatList copies literal text and
 * splits each placeholder into index, alignment and pattern; FormatOne then picks plain text or a
 * parsed NumberPattern. The integer and floating paths both reduce a finite value to a sign,
 * integer digits and fraction digits, which FormatNumber joins. A nullopt from the pattern parser
 * travels back up to FormatList, which drops its partial output and returns the format text.
 */
#include "platform/engine/Format.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace cv {
namespace {

// The default of one integer digit makes N and F patterns write "0.50" rather than ".50".
struct NumberPattern {
  int minIntegerDigits = 1;
  int decimals = 0;
  bool grouping = false;
};

// The fallback serves a bare letter: "N" means 2 decimals and "D" means 1 digit. Otherwise the
// whole text must be a number no greater than 30, so "N2x" and "N31" give nullopt.
std::optional<int> ParseDigits(std::string_view text, int fallback) {
  if (text.empty()) {
    return fallback;
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value > 30) {
    return std::nullopt;
  }
  return value;
}

// Reads a format pattern ("N0", "00", ...); nullopt for one we do not know.
std::optional<NumberPattern> ParsePattern(std::string_view patternText, bool isInteger) {
  NumberPattern p;
  if (patternText.empty()) {
    return p;
  }
  const char kind = patternText[0];
  const std::string_view digits = patternText.substr(1);
  if (kind == 'N' || kind == 'n' || kind == 'F' || kind == 'f') {
    const auto d = ParseDigits(digits, 2);
    if (!d) {
      return std::nullopt;
    }
    p.decimals = *d;
    p.grouping = kind == 'N' || kind == 'n';
    return p;
  }
  if (kind == 'D' || kind == 'd') {
    const auto d = ParseDigits(digits, 1);
    // D patterns accept integers only; a double with "D3" makes the whole format fail.
    if (!d || !isInteger) {
      return std::nullopt;
    }
    p.minIntegerDigits = *d;
    return p;
  }
  // Custom pattern of 0 # , .
  p.minIntegerDigits = 0;
  // Zeros before the point set the minimum of integer digits, those after it the decimals.
  // "#,##0.0" gives grouping, one integer digit and one decimal.
  bool afterPoint = false;
  for (const char c : patternText) {
    if (c == '0') {
      afterPoint ? ++p.decimals : ++p.minIntegerDigits;
    } else if (c == '#') {
      if (afterPoint) {
        ++p.decimals;  // trailing zeros are not trimmed; close enough for the game's formats
      }
    } else if (c == ',') {
      if (!afterPoint) {
        p.grouping = true;
      }
    } else if (c == '.') {
      if (afterPoint) {
        return std::nullopt;
      }
      afterPoint = true;
    } else {
      return std::nullopt;
    }
  }
  return p;
}

std::string Group(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out.push_back(digits[i]);
    // A comma follows a digit when a nonzero multiple of 3 digits is left: in "1234567" that is
    // after the 1 (6 left) and the 4 (3 left).
    const std::size_t left = n - i - 1;
    if (left > 0 && left % 3 == 0) {
      out.push_back(',');
    }
  }
  return out;
}

std::string FormatNumber(bool negative, std::string integerDigits, std::string fraction, const NumberPattern& p) {
  // Padding comes before grouping so that the added zeros are grouped too: 12 with "0,000" becomes
  // "0012", then "0,012".
  while (static_cast<int>(integerDigits.size()) < p.minIntegerDigits) {
    integerDigits.insert(integerDigits.begin(), '0');
  }
  std::string out = negative ? "-" : "";
  out += p.grouping ? Group(integerDigits) : integerDigits;
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  return out;
}

std::string FormatInteger(std::int64_t value, const NumberPattern& p) {
  const bool negative = value < 0;
  // Negating value + 1 avoids the overflow that negating the smallest int64 would cause; -5 gives
  // 4, then 5.
  const auto magnitude = negative ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  // Zero shows no integer digit when the pattern asks for none, so "#" gives empty text.
  if (magnitude == 0 && p.minIntegerDigits == 0) {
    digits.clear();
  }
  return FormatNumber(negative, digits, std::string(static_cast<std::size_t>(p.decimals), '0'), p);
}

std::string FormatFloating(double value, const NumberPattern& p) {
  if (!std::isfinite(value)) {
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  }
  const double scale = std::pow(10.0, p.decimals);
  // The value is rounded as one whole number and the point is placed afterwards, so carries need
  // no special care: -1.25 with one decimal gives 12.5, then 13, then "-1.3".
  const double scaled = std::round(std::fabs(value) * scale);  // half away from zero
  // A negative value that rounds to zero loses its sign: -0.04 with "F1" is "0.0".
  const bool negative = value < 0 && scaled != 0.0;
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), scaled, std::chars_format::fixed, 0);
  std::string all = ec == std::errc{} ? std::string(buffer, end) : "0";
  const auto decimals = static_cast<std::size_t>(p.decimals);
  // Leaves at least one digit ahead of the decimals: 0.05 with "F2" scales to "5", is padded to
  // "005" and splits into "0" and "05".
  while (all.size() <= decimals) {
    all.insert(all.begin(), '0');
  }
  std::string integerDigits = all.substr(0, all.size() - decimals);
  std::string fraction = all.substr(all.size() - decimals);
  if (integerDigits == "0" && p.minIntegerDigits == 0) {
    integerDigits.clear();
  }
  return FormatNumber(negative, integerDigits, fraction, p);
}

std::string DefaultText(const FormatArg& arg) {
  const auto& v = arg.Value();
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    return std::to_string(*i);
  }
  if (const auto* d = std::get_if<double>(&v)) {
    char buffer[64];
    // Going back to float gives the shortest text for that type: 0.1f prints as "0.1", not with
    // the extra digits of its double value.
    const auto result = arg.IsFloat() ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(*d))
                                      : std::to_chars(buffer, buffer + sizeof(buffer), *d);
    return std::string(buffer, result.ptr);
  }
  return std::get<std::string>(v);
}

std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view patternText) {
  // Strings ignore the pattern, so even an unknown one does not fail for them.
  if (patternText.empty() || std::holds_alternative<std::string>(arg.Value())) {
    return DefaultText(arg);
  }
  const bool isInteger = std::holds_alternative<std::int64_t>(arg.Value());
  const auto pattern = ParsePattern(patternText, isInteger);
  if (!pattern) {
    return std::nullopt;
  }
  if (isInteger) {
    return FormatInteger(std::get<std::int64_t>(arg.Value()), *pattern);
  }
  return FormatFloating(std::get<double>(arg.Value()), *pattern);
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> argList) {
  const std::vector<FormatArg> args(argList);
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // A lone closing brace is kept as literal text, and a doubled one is written once.
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        ++i;
      }
      out.push_back('}');
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      return std::string(format);
    }
    const std::string_view inner = format.substr(i + 1, close - i - 1);
    // The colon is split off first so that a comma inside the pattern, as in "{0:#,##0}", is not
    // taken for an alignment. "{0,6:N0}" with 1234 gives index 0, width 6 and pattern "N0", hence
    // " 1,234".
    const std::size_t colon = inner.find(':');
    const std::string_view head = inner.substr(0, colon);
    const std::string_view patternText = colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
    const std::size_t comma = head.find(',');
    const std::string_view indexText = head.substr(0, comma);
    const std::string_view alignText = comma == std::string_view::npos ? std::string_view{} : head.substr(comma + 1);
    std::size_t index = 0;
    const auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // from_chars skips no spaces and the whole text must be used, so "{ 0}" and "{0 }" count as
    // malformed.
    if (indexText.empty() || ec != std::errc{} || end != indexText.data() + indexText.size() || index >= args.size()) {
      return std::string(format);
    }
    int align = 0;
    if (comma != std::string_view::npos) {
      const auto [alignEnd, alignEc] = std::from_chars(alignText.data(), alignText.data() + alignText.size(), align);
      if (alignText.empty() || alignEc != std::errc{} || alignEnd != alignText.data() + alignText.size() ||
          align > 200 || align < -200) {
        return std::string(format);
      }
    }
    auto text = FormatOne(args[index], patternText);
    if (!text) {
      return std::string(format);
    }
    // A positive alignment pads on the left, a negative one on the right. Width counts bytes, and
    // longer text is never cut.
    const auto width = static_cast<std::size_t>(align < 0 ? -align : align);
    if (text->size() < width) {
      const std::string pad(width - text->size(), ' ');
      *text = align < 0 ? *text + pad : pad + *text;
    }
    out += *text;
    i = close;
  }
  return out;
}

}  // namespace cv
