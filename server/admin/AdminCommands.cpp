/*
 * Runs each operator action in one storage transaction of its own, in read mode for lookups and
 * write mode for bans, and renders a player record as text. Showing and banning a player resolve
 * the reference through the same helper, so both pick an account by the same rule. The rendering
 * touches no database: the caller passes in the record and the creating address.
 */
#include "server/admin/AdminCommands.h"

#include "platform/base/EscapedText.h"
#include "server/game/AddressRepository.h"
#include "server/game/PlayerRepository.h"

namespace cv {
namespace {

// The account id wins when both fields are set: an id that matches nobody does not fall back to
// the device key. A reference with neither field finds nobody.
std::optional<PlayerRecord> Find(Transaction& tx, const PlayerRef& who) {
  if (who.m_Id) {
    return PlayerRepository::FindById(tx, *who.m_Id);
  }
  if (who.m_DeviceKey) {
    return PlayerRepository::FindByDevice(tx, *who.m_DeviceKey);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PlayerRecord> FindPlayer(Storage& storage, const PlayerRef& who) {
  return storage.Transact(TxMode::Read, [&](Transaction& tx) { return Find(tx, who); });
}

bool SetBanned(Storage& storage, const PlayerRef& who, bool banned, const std::string& reason) {
  return storage.Transact(TxMode::Write, [&](Transaction& tx) {
    const std::optional<PlayerRecord> player = Find(tx, who);
    // Without a player the ban is not attempted and the result is false. Unbanning ignores the
    // given reason and passes an empty one.
    return player && PlayerRepository::SetBan(tx, player->m_Id, banned, banned ? reason : std::string());
  });
}

void SetAddressBanned(Storage& storage, const std::string& address, bool banned, const std::string& reason) {
  storage.Transact(TxMode::Write, [&](Transaction& tx) {
    AddressRepository::SetBan(tx, address, banned, banned ? reason : std::string());
  });
}

std::optional<std::string> CreatedFrom(Storage& storage, std::int64_t playerId) {
  return storage.Transact(TxMode::Read, [&](Transaction& tx) { return AddressRepository::CreatedFrom(tx, playerId); });
}

std::string DescribePlayer(const PlayerRecord& p, const std::optional<std::string>& createdFrom) {
  // The free tries share one line in the order of their label: 3 random, 1 save and 0 reset read
  // "3, 1, 0".
  const std::pair<const char*, std::string> lines[] = {
      {"account id", std::to_string(p.m_Id)},
      {"device key", p.m_DeviceKey},
      {"nickname", p.m_Nickname},
      {"friend code", std::to_string(p.m_FriendCode)},
      {"jewels", std::to_string(p.m_Jewels)},
      {"banned", p.m_Banned ? "yes (" + p.m_BanReason + ")" : "no"},
      {"created at", std::to_string(p.m_CreatedAt)},
      {"created from", createdFrom.value_or("(not recorded)")},
      {"last login at", std::to_string(p.m_LastLoginAt)},
      {"counter day", std::to_string(p.m_CounterDay)},
      {"running job", std::to_string(p.m_AlbaIndex)},
      {"free tries (random, save, reset)",
       std::to_string(p.m_RandomLeft) + ", " + std::to_string(p.m_SaveLeft) + ", " + std::to_string(p.m_ResetLeft)},
      {"name change tickets", std::to_string(p.m_NameTickets)},
      {"profile picture", std::to_string(p.m_ProfileImg)},
  };
  std::string out;
  for (const auto& [name, value] : lines) {
    // Stored texts came from players; escaped, none can forge a line or reach the terminal as a control.
    out += std::string(name) + ": " + EscapedText(value) + "\n";
  }
  return out;
}

}  // namespace cv
