// Every command of the protocol as data, for code that walks them all (the docs check, the client's
// dispatch table, logs).
#pragma once

#include <span>
#include <string_view>

#include "protocol/Command.h"

namespace cv::protocol {

inline constexpr std::size_t kCommandCount = 31;

std::span<const CommandInfo> AllCommands();
// nullptr when the protocol has no such command.
const CommandInfo* FindCommand(std::string_view name);

}  // namespace cv::protocol
