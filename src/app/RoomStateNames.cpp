/*
 * Maps room states to names and back through one table, so both directions agree; each lookup is a
 * linear search.
 */
#include "app/RoomStateNames.h"

#include <array>
#include <utility>

namespace cv {
namespace {

// The size must equal the number of entries: a spare slot would hold an empty name, and
// RoomStateFromName("") would then find a state.
constexpr std::array<std::pair<GAMEROOMSTATE, std::string_view>, 9> kNames = {{
    {GAMEROOMSTATE::NONE, "NONE"},
    {GAMEROOMSTATE::GOOGLELOGIN, "GOOGLELOGIN"},
    {GAMEROOMSTATE::LOGIN, "LOGIN"},
    {GAMEROOMSTATE::TITLE, "TITLE"},
    {GAMEROOMSTATE::LOBBY, "LOBBY"},
    {GAMEROOMSTATE::SELECTCHAR, "SELECTCHAR"},
    {GAMEROOMSTATE::READY, "READY"},
    {GAMEROOMSTATE::PLAYING, "PLAYING"},
    {GAMEROOMSTATE::RESULTS, "RESULTS"},
}};

}  // namespace

std::string_view RoomStateName(GAMEROOMSTATE state) {
  for (const auto& [value, name] : kNames) {
    if (value == state) {
      return name;
    }
  }
  // A state without an entry still gives printable text for messages.
  return "?";
}

std::optional<GAMEROOMSTATE> RoomStateFromName(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text == name) {
      return value;
    }
  }
  return std::nullopt;
}

}  // namespace cv
