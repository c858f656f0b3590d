// A string literal usable as a template argument, so a list of names can be a type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace cv::protocol {

template <std::size_t N>
struct FixedString {
  char m_Text[N]{};

  consteval FixedString(const char (&text)[N]) { std::copy_n(text, N, m_Text); }  // NOLINT: implicit on purpose
  constexpr std::string_view View() const { return {m_Text, N - 1}; }
};

}  // namespace cv::protocol
