// One command of the protocol: its name ("select"), its request keys after "select" in order, and the
// field lists of its answer records (none when the client reads no field; two when the first record
// differs from the ones after it). CommandInfo is the same for code that walks every command.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <tuple>

#include "protocol/NameList.h"

namespace cv::protocol {

template <FixedString... Names>
using Keys = NameList<Names...>;
template <FixedString... Names>
using Fields = NameList<Names...>;

using NameSpan = std::span<const std::string_view>;

struct CommandInfo {
  std::string_view m_Name;
  NameSpan m_Keys;
  std::span<const NameSpan> m_Records;
};

template <FixedString CommandName, class KeyList, class... RecordLists>
struct Command {
  static constexpr std::string_view kName = CommandName.View();
  using KeyNames = KeyList;
  template <std::size_t I>
  using RecordAt = std::tuple_element_t<I, std::tuple<RecordLists...>>;

  static constexpr std::array<NameSpan, sizeof...(RecordLists)> kRecords{NameSpan(RecordLists::kNames)...};
  static constexpr CommandInfo kInfo{kName, KeyList::kNames, kRecords};

  // A request key of this command by name, for the side that reads requests.
  static consteval std::string_view Key(std::string_view name) { return KeyList::kNames[KeyList::IndexOf(name)]; }
};

}  // namespace cv::protocol
