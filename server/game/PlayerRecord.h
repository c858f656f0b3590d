// A player's row as the server keeps it (everything the login answer and the operators need).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cv {

struct PlayerRecord {
  std::int64_t m_Id = 0;
  std::string m_DeviceKey;
  std::string m_Nickname;
  std::int64_t m_FriendCode = 0;
  std::string m_SecurityCode;
  std::int64_t m_LoginKey = -1;  // the latest login's key: a session secret, never shown
  std::int64_t m_Jewels = 0;
  bool m_Banned = false;
  std::string m_BanReason;
  std::int64_t m_CreatedAt = 0;
  std::int64_t m_LastLoginAt = 0;
  std::int64_t m_CounterDay = 0;  // the day the daily counters belong to
  std::int64_t m_AlbaIndex = -1;
  std::int64_t m_AlbaEndTime = 0;
  std::int64_t m_ContestRewardIndex = 0;
  std::int64_t m_TodayAlbaCnt = 0;
  std::int64_t m_UploadLockEnd = 0;
  std::int64_t m_VoteLockEnd = 0;
  std::int64_t m_BattleEnd = 0;
  std::int64_t m_EvaluationEnd = 0;
  std::int64_t m_BirthYear = 0;
  std::int64_t m_BirthMonth = 0;
  std::optional<std::string> m_MissionState;  // nothing: a fresh day's start values
  std::int64_t m_RandomLeft = 0;
  std::int64_t m_SaveLeft = 0;
  std::int64_t m_ResetLeft = 0;
  std::int64_t m_RandomAdsCnt = 0;
  std::int64_t m_SaveAdsCnt = 0;
  std::int64_t m_ResetAdsCnt = 0;
  std::int64_t m_TodayVoteCnt = 0;
  std::int64_t m_TodayBattleCnt = 0;
  std::int64_t m_TodayUploadCnt = 0;
  std::int64_t m_TodayEvaluationCnt = 0;
  std::optional<std::string> m_CosplayState;  // nothing: a new player's start values
  std::int64_t m_DayRewardDay = 0;
  std::int64_t m_Google5Star = 0;
  std::int64_t m_NameTickets = 0;
  std::int64_t m_LobbyAdsTotal = 0;
  std::int64_t m_TodayLobbyAds = 0;
  std::int64_t m_ProfileImg = 0;
};

}  // namespace cv
