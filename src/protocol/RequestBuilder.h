// Builds a request as the client sends it: "select" = the command, then each of the command's keys in
// its order. Every key must be given, by name and in that order: a misspelt or missing key does not
// compile, a key out of place is a std::logic_error naming it (a bug of the caller, never input).
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "protocol/Commands.h"

namespace cv::protocol {

// Text keys and values in order; a value may be JSON null. The same type as the envelope's FlatJsonMembers.
using RequestMembers = std::vector<std::pair<std::string, std::optional<std::string>>>;

template <class C>
struct KeyValue {
  Name<typename C::KeyNames> m_Key;
  std::optional<std::string> m_Value;
};

template <class C, std::size_t N>
RequestMembers MakeRequest(const KeyValue<C> (&values)[N]) {
  static_assert(N == C::KeyNames::kSize, "a request gives every key of its command");
  RequestMembers members;
  members.reserve(N + 1);
  members.emplace_back(kSelectKey, C::kName);
  for (std::size_t i = 0; i < N; ++i) {
    if (values[i].m_Key.Index() != i) {
      throw std::logic_error(std::string(C::kName) + " request: key " + std::string(values[i].m_Key.Text()) +
                             " given where " + std::string(C::KeyNames::kNames[i]) + " belongs");
    }
    members.emplace_back(values[i].m_Key.Text(), values[i].m_Value);
  }
  return members;
}

}  // namespace cv::protocol
