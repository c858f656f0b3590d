// An ordered list of names (a command's request keys, an answer record's fields) and a checked name of
// one: Name<List>("Ads") knows its position, and a name that is not in the list does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "protocol/FixedString.h"

namespace cv::protocol {

template <std::size_t N>
consteval bool AllDifferent(const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (names[i] == names[j]) {
        return false;
      }
    }
  }
  return true;
}

template <FixedString... Names>
struct NameList {
  static constexpr std::array<std::string_view, sizeof...(Names)> kNames{Names.View()...};
  static constexpr std::size_t kSize = sizeof...(Names);
  static_assert(AllDifferent(kNames), "a name stands once in its list");

  static consteval std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kSize; ++i) {
      if (kNames[i] == name) {
        return i;
      }
    }
    throw "not a name of this list";  // reached only while compiling: the misspelt name is the error
  }
};

template <class List>
class Name {
 public:
  // Implicit, so call sites read like the protocol: record["HaveJewel"].
  consteval Name(const char* name) : m_Index(List::IndexOf(name)) {}  // NOLINT

  constexpr std::size_t Index() const { return m_Index; }
  constexpr std::string_view Text() const { return List::kNames[m_Index]; }

 private:
  std::size_t m_Index;
};

}  // namespace cv::protocol
