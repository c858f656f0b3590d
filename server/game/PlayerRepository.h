// The queries on players and their rows (items, shop buys, jobs, costumes), inside the caller's
// transaction. Every value is a bound parameter.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/game/PlayerRecord.h"
#include "server/game/ServerRules.h"
#include "server/storage/Transaction.h"

namespace cv {

struct NewPlayer {
  std::string m_DeviceKey;
  std::string m_Nickname;
  std::int64_t m_FriendCode = 0;
  std::string m_SecurityCode;
  std::int64_t m_Now = 0;
  std::int64_t m_Day = 0;
};

struct SavedCostume {
  std::int64_t m_Id = 0;
  std::string m_Costume;  // the comma list as saved
};

// What the session check of every request (and the start of a login) needs of a player, and no more.
struct PlayerSessionRow {
  std::int64_t m_Id = 0;
  std::int64_t m_LoginKey = -1;
  bool m_Banned = false;
  std::string m_BanReason;
};

class PlayerRepository {
 public:
  static std::optional<PlayerSessionRow> FindSession(Transaction& tx, std::int64_t id);
  static std::optional<PlayerSessionRow> FindSessionByDevice(Transaction& tx, const std::string& deviceKey);
  static std::optional<PlayerRecord> FindById(Transaction& tx, std::int64_t id);
  static std::optional<PlayerRecord> FindByDevice(Transaction& tx, const std::string& deviceKey);
  // The new player's id; nothing when the device key or the friend code is taken already.
  static std::optional<std::int64_t> Insert(Transaction& tx, const NewPlayer& player);
  // Hands out a new login key and, on a later day, clears the daily counters (the player's day never
  // goes back); returns the row after it.
  static PlayerRecord RecordLogin(Transaction& tx, std::int64_t id, std::int64_t loginKey, std::int64_t now,
                                  std::int64_t day);
  static bool SetBan(Transaction& tx, std::int64_t id, bool banned, const std::string& reason);

  static rules::IndexCounts ItemMarks(Transaction& tx, std::int64_t id);
  static rules::IndexCounts ShopBuys(Transaction& tx, std::int64_t id);
  static rules::IndexCounts JobCounts(Transaction& tx, std::int64_t id);

  static std::vector<SavedCostume> Costumes(Transaction& tx, std::int64_t id);
  static std::int64_t AddCostume(Transaction& tx, std::int64_t id, const std::string& costume, std::int64_t now);
};

}  // namespace cv
