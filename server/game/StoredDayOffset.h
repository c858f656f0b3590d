// The day offset belongs to the database, not to a process: the first process stores it, and a later
// one started with another offset is refused, so that every process counts the same days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "server/storage/Storage.h"

namespace cv {

// The database's day offset. `requested` (from --day-offset, nothing when not given) is stored when the
// database has none yet (0 when not given); a different one gives the message for the operator.
std::variant<std::int64_t, std::string> SettleDayOffset(Storage& storage, std::optional<std::int64_t> requested);

}  // namespace cv
