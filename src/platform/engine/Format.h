// Composite text formats as the game writes them: "{0}", "{0:00}", "{0:N0}", "{1:F1}", "{0}%".
//
// A placeholder is {index[,align][:pattern]}; "{{" and "}}" are literal braces. Patterns: N<d> (grouped with ","
// and d decimals, default 2), F<d> (d decimals), D<d> (at least d digits), and custom patterns of
// 0, # , and . ("00", "0.0", "#,##0"). Rounding is half away from zero. A malformed format (an
// index with no argument, an unclosed brace, an unknown pattern) gives the format text back unchanged.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace cv {

class FormatArg {
 public:
  FormatArg(int v) : m_value(static_cast<std::int64_t>(v)) {}
  FormatArg(long v) : m_value(static_cast<std::int64_t>(v)) {}
  FormatArg(long long v) : m_value(static_cast<std::int64_t>(v)) {}
  FormatArg(unsigned v) : m_value(static_cast<std::int64_t>(v)) {}
  FormatArg(float v) : m_value(static_cast<double>(v)), m_isFloat(true) {}
  FormatArg(double v) : m_value(v) {}
  FormatArg(const char* v) : m_value(std::string(v)) {}
  FormatArg(std::string v) : m_value(std::move(v)) {}
  FormatArg(std::string_view v) : m_value(std::string(v)) {}

  const std::variant<std::int64_t, double, std::string>& Value() const { return m_value; }
  bool IsFloat() const { return m_isFloat; }

 private:
  std::variant<std::int64_t, double, std::string> m_value;
  bool m_isFloat = false;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, {FormatArg(args)...});
}

}  // namespace cv
