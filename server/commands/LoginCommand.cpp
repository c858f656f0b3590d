// "login": finds or creates the player of a device, hands out a fresh login key, rolls the daily
// counters over on a new day and answers the whole player state in one record of 40 fields.
#include <array>

#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"
#include "server/commands/GameCommands.h"
#include "server/game/PlayerRepository.h"
#include "server/game/Wallet.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

constexpr int kFriendCodeAttempts = 8;

std::uint64_t RandomOrThrow() {
  const std::optional<std::uint64_t> value = SecureRandomUInt64();
  if (!value) {
    throw StorageError("the random source failed", false);
  }
  return *value;
}

// 1 to 2^31 - 1: a positive 32-bit integer, never the client's "-1".
std::int64_t NewLoginKey() { return static_cast<std::int64_t>(RandomOrThrow() % 0x7FFFFFFFu) + 1; }
std::int64_t NewFriendCode() { return static_cast<std::int64_t>(RandomOrThrow() % 90000000u) + 10000000; }
std::string NewSecurityCode() {
  std::array<std::uint8_t, 8> bytes{};
  if (!FillSecureRandom(bytes)) {
    throw StorageError("the random source failed", false);
  }
  return HexEncode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The player of the device, created with the start values when it is new. Concurrent first logins of
// one device create one player: the insert skips a taken device key and the row is read again.
PlayerRecord FindOrCreate(CommandContext& context, const std::string& deviceKey, const std::string& nickname) {
  for (int attempt = 0; attempt < kFriendCodeAttempts; ++attempt) {
    if (std::optional<PlayerRecord> existing = PlayerRepository::FindByDevice(context.m_Tx, deviceKey)) {
      return *existing;
    }
    const NewPlayer fresh{deviceKey,    rules::CleanNickname(nickname),         NewFriendCode(),
                          NewSecurityCode(), context.m_Now, context.m_Clock.Day(context.m_Now)};
    if (const std::optional<std::int64_t> id = PlayerRepository::Insert(context.m_Tx, fresh)) {
      Wallet::Move(context.m_Tx, *id, rules::kStartJewels, "start", context.m_RequestId, context.m_Now);
      return *PlayerRepository::FindById(context.m_Tx, *id);
    }
    // Taken: either another login of this device won (found above next time) or the friend code.
  }
  throw StorageError("no free friend code after several attempts", true);
}

std::string Num(std::int64_t value) { return std::to_string(value); }

}  // namespace

Answer HandleLogin(CommandContext& context) {
  const Request& request = context.m_Request;
  const std::optional<std::string> deviceKey = request.Text("GoogleID");
  if (!deviceKey || deviceKey->empty()) {
    return Answer::Global("error", "login needs a GoogleID");
  }
  if (deviceKey->size() > rules::kMaxDeviceKeyBytes) {
    return Answer::Global("error", "GoogleID is too long");
  }
  const std::string nickname = request.Text("UserNickName").value_or("NoName" + deviceKey->substr(0, 4));

  const PlayerRecord found = FindOrCreate(context, *deviceKey, nickname);
  if (found.m_Banned) {
    return Answer::Global("banuser", found.m_BanReason);
  }
  const std::int64_t day = context.m_Clock.Day(context.m_Now);
  const PlayerRecord p = PlayerRepository::RecordLogin(context.m_Tx, found.m_Id, NewLoginKey(), context.m_Now, day);
  const GameTableManager& tables = context.m_Tables;

  Answer answer("login", "1");
  answer.AddRecord({
      p.m_Nickname,                                                                        // 0
      Num(p.m_Id),                                                                         // 1 account id
      Num(p.m_FriendCode),                                                                 // 2
      p.m_SecurityCode,                                                                    // 3
      Num(p.m_LoginKey),                                                                   // 4
      Num(p.m_Jewels),                                                                     // 5
      rules::BuyItemStateString(tables, PlayerRepository::ItemMarks(context.m_Tx, p.m_Id)),  // 6
      rules::ShopBuyStateString(tables, PlayerRepository::ShopBuys(context.m_Tx, p.m_Id)),   // 7
      rules::JobCountStateString(tables, PlayerRepository::JobCounts(context.m_Tx, p.m_Id)),  // 8
      Num(p.m_AlbaIndex),                                                                  // 9
      Num(p.m_AlbaEndTime),                                                                // 10
      Num(context.m_Now),                                                                  // 11 server time
      Num(p.m_ContestRewardIndex),                                                         // 12
      Num(p.m_TodayAlbaCnt),                                                               // 13
      std::string(rules::kMinClientVersion),                                               // 14
      Num(p.m_UploadLockEnd),                                                              // 15
      Num(p.m_VoteLockEnd),                                                                // 16
      Num(p.m_BattleEnd),                                                                  // 17
      Num(p.m_EvaluationEnd),                                                              // 18
      Num(p.m_BirthYear),                                                                  // 19
      Num(p.m_BirthMonth),                                                                 // 20
      p.m_MissionState.value_or(rules::StartMissionStateString(tables)),                   // 21
      Num(p.m_RandomLeft),                                                                 // 22
      Num(p.m_SaveLeft),                                                                   // 23
      Num(p.m_ResetLeft),                                                                  // 24
      Num(p.m_RandomAdsCnt),                                                               // 25
      Num(p.m_SaveAdsCnt),                                                                 // 26
      Num(p.m_ResetAdsCnt),                                                                // 27
      Num(p.m_TodayVoteCnt),                                                               // 28
      Num(p.m_TodayBattleCnt),                                                             // 29
      Num(p.m_TodayUploadCnt),                                                             // 30
      Num(p.m_TodayEvaluationCnt),                                                         // 31
      p.m_CosplayState.value_or(rules::StartCosplayStateString(tables)),                   // 32
      Num(day),                                                                            // 33
      Num(p.m_DayRewardDay),                                                               // 34
      Num(p.m_Google5Star),                                                                // 35
      Num(p.m_NameTickets),                                                                // 36
      Num(p.m_LobbyAdsTotal),                                                              // 37
      Num(p.m_TodayLobbyAds),                                                              // 38
      Num(p.m_ProfileImg),                                                                 // 39
  });
  return answer;
}

}  // namespace cv
