// "login": finds or creates the player of a device (refused for a banned address, and past the bound
// on new accounts per address), hands out a fresh login key, rolls the daily counters over on a new
// day and answers the whole player state in one record of 40 fields. The transaction only reads and
// writes rows; the record is built after it commits.
#include <array>

#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"
#include "protocol/Commands.h"
#include "server/commands/GameCommands.h"
#include "server/game/AddressRepository.h"
#include "server/game/PlayerRepository.h"
#include "server/game/Wallet.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

using protocol::Login;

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

// The player of the device, created with the start values when it is new; nothing when the address
// created its hour's share of accounts already. Concurrent first logins of one device create one
// player: the insert skips a taken device key and the row is read again.
std::optional<PlayerSessionRow> FindOrCreate(CommandContext& context, const std::string& deviceKey,
                                             const std::string& nickname, const AccountLimits& limits) {
  const std::string address(context.m_Address);
  bool mayCreate = false;
  for (int attempt = 0; attempt < kFriendCodeAttempts; ++attempt) {
    if (std::optional<PlayerSessionRow> existing = PlayerRepository::FindSessionByDevice(context.m_Tx, deviceKey)) {
      return existing;
    }
    if (!mayCreate &&
        !AddressRepository::MayCreateAccount(context.m_Tx, address, context.m_Now, limits.m_NewAccountsPerHour)) {
      return std::nullopt;
    }
    mayCreate = true;
    const NewPlayer fresh{deviceKey,     rules::CleanNickname(nickname),    NewFriendCode(), NewSecurityCode(),
                          context.m_Now, context.m_Clock.Day(context.m_Now)};
    if (const std::optional<std::int64_t> id = PlayerRepository::Insert(context.m_Tx, fresh)) {
      AddressRepository::RecordCreation(context.m_Tx, *id, address, context.m_Now);
      Wallet::Move(context.m_Tx, *id, rules::kStartJewels, "start", context.m_RequestId, context.m_Now);
      PlayerSessionRow created;
      created.m_Id = *id;
      return created;
    }
    // Taken: either another login of this device won (found above next time) or the friend code.
  }
  throw StorageError("no free friend code after several attempts", true);
}

// What the login read and wrote in its transaction: all the answer is made of.
struct LoginRead {
  PlayerRecord m_Player;
  rules::IndexCounts m_ItemMarks;
  rules::IndexCounts m_ShopBuys;
  rules::IndexCounts m_JobCounts;
  std::int64_t m_Now = 0;
};

Answer BuildLoginAnswer(const LoginRead& read, const GameTableManager& tables) {
  const PlayerRecord& p = read.m_Player;
  Answer answer(Login::kName, "1");
  answer.AddRecord(protocol::RecordWriter<Login::Record>()
                       .Set("NickName", p.m_Nickname)
                       .Set("UserID", p.m_Id)
                       .Set("RecomCode", p.m_FriendCode)
                       .Set("SecurityCode", p.m_SecurityCode)
                       .Set("LoginKey", p.m_LoginKey)
                       .Set("HaveJewel", p.m_Jewels)
                       .Set("BuyItemState", rules::BuyItemStateString(tables, read.m_ItemMarks))
                       .Set("ShopBuyState", rules::ShopBuyStateString(tables, read.m_ShopBuys))
                       .Set("AlbaCntState", rules::JobCountStateString(tables, read.m_JobCounts))
                       .Set("AlbaIndex", p.m_AlbaIndex)
                       .Set("AlbaEndTime", p.m_AlbaEndTime)
                       .Set("ServerTime", read.m_Now)
                       .Set("ContestRewardIndex", p.m_ContestRewardIndex)
                       .Set("TodayAlbaCnt", p.m_TodayAlbaCnt)
                       .Set("LeastVersion", rules::kMinClientVersion)
                       .Set("UploadLockEndTime", p.m_UploadLockEnd)
                       .Set("VoteLockEndTime", p.m_VoteLockEnd)
                       .Set("BattleEndTime", p.m_BattleEnd)
                       .Set("EvaluationEndTime", p.m_EvaluationEnd)
                       .Set("BirthYear", p.m_BirthYear)
                       .Set("BirthMonth", p.m_BirthMonth)
                       .Set("DayMissionCntState", p.m_MissionState.value_or(rules::StartMissionStateString(tables)))
                       .Set("RandomLeftCnt", p.m_RandomLeft)
                       .Set("SaveLeftCnt", p.m_SaveLeft)
                       .Set("ResetLeftCnt", p.m_ResetLeft)
                       .Set("RandomAdsShowCnt", p.m_RandomAdsCnt)
                       .Set("SaveAdsShowCnt", p.m_SaveAdsCnt)
                       .Set("ResetAdsShowCnt", p.m_ResetAdsCnt)
                       .Set("TodayVoteCnt", p.m_TodayVoteCnt)
                       .Set("TodayBattleCnt", p.m_TodayBattleCnt)
                       .Set("TodayContestUploadCnt", p.m_TodayUploadCnt)
                       .Set("TodayEvaluationCnt", p.m_TodayEvaluationCnt)
                       .Set("CosPercentState", p.m_CosplayState.value_or(rules::StartCosplayStateString(tables)))
                       .Set("CurDay", p.m_CounterDay)
                       .Set("DayRewardResetDay", p.m_DayRewardDay)
                       .Set("Google5Star", p.m_Google5Star)
                       .Set("NameChangeTicketCnt", p.m_NameTickets)
                       .Set("LobbyShowAdsCnt", p.m_LobbyAdsTotal)
                       .Set("TodayLobbyShowAdsCnt", p.m_TodayLobbyAds)
                       .Set("ProfileImgIndex", p.m_ProfileImg));
  return answer;
}

}  // namespace

CommandReply HandleLogin(CommandContext& context, const AccountLimits& limits) {
  const Request& request = context.m_Request;
  const std::optional<std::string> deviceKey = request.Text(Login::Key("GoogleID"));
  if (!deviceKey || deviceKey->empty()) {
    return Answer::Global(protocol::global::kError, "login needs a GoogleID");
  }
  if (deviceKey->size() > rules::kMaxDeviceKeyBytes) {
    return Answer::Global(protocol::global::kError, "GoogleID is too long");
  }
  const std::string nickname = request.Text(Login::Key("UserNickName")).value_or("NoName" + deviceKey->substr(0, 4));

  if (const std::optional<std::string> reason =
          AddressRepository::BanReason(context.m_Tx, std::string(context.m_Address))) {
    return Answer::Global(protocol::global::kBanUser, *reason);
  }
  const std::optional<PlayerSessionRow> found = FindOrCreate(context, *deviceKey, nickname, limits);
  if (!found) {
    return Answer::Global(protocol::global::kError, "too many new accounts from this address, try again later");
  }
  if (found->m_Banned) {
    return Answer::Global(protocol::global::kBanUser, found->m_BanReason);
  }
  const std::int64_t day = context.m_Clock.Day(context.m_Now);
  LoginRead read{PlayerRepository::RecordLogin(context.m_Tx, found->m_Id, NewLoginKey(), context.m_Now, day),
                 PlayerRepository::ItemMarks(context.m_Tx, found->m_Id),
                 PlayerRepository::ShopBuys(context.m_Tx, found->m_Id),
                 PlayerRepository::JobCounts(context.m_Tx, found->m_Id), context.m_Now};
  const GameTableManager& tables = context.m_Tables;
  return AnswerBuilder([read = std::move(read), &tables] { return BuildLoginAnswer(read, tables); });
}

}  // namespace cv
