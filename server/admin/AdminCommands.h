// Operator actions on the database: show a player, ban and unban, by account id or device key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/game/PlayerRecord.h"
#include "server/storage/Storage.h"

namespace cv {

struct PlayerRef {
  std::optional<std::int64_t> m_Id;
  std::optional<std::string> m_DeviceKey;
};

std::optional<PlayerRecord> FindPlayer(Storage& storage, const PlayerRef& who);
// False when there is no such player.
bool SetBanned(Storage& storage, const PlayerRef& who, bool banned, const std::string& reason);
// The player as operators read it, one "name: value" line each; the login key is never shown.
std::string DescribePlayer(const PlayerRecord& player);

}  // namespace cv
