// The room states by name, as scripts and messages write them ("TITLE", "LOBBY", ...).
#pragma once

#include <optional>
#include <string_view>

#include "core/GameRoomState.h"

namespace cv {

std::string_view RoomStateName(GAMEROOMSTATE state);
// Upper-case names only; nothing for anything else.
std::optional<GAMEROOMSTATE> RoomStateFromName(std::string_view name);

}  // namespace cv
