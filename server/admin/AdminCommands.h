// Operator actions on the database: show a player, ban and unban, by account id or device key, and ban
// or unban a client address (no account can be created or logged in to from it).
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
void SetAddressBanned(Storage& storage, const std::string& address, bool banned, const std::string& reason);
// The address that created the player, when recorded.
std::optional<std::string> CreatedFrom(Storage& storage, std::int64_t playerId);
// The player as operators read it, one "name: value" line each, every value escaped (EscapedText);
// the login key is never shown.
std::string DescribePlayer(const PlayerRecord& player, const std::optional<std::string>& createdFrom = std::nullopt);

}  // namespace cv
