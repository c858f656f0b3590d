// The kinds of message box: each decides the box's buttons and what "Yes" or "OK" does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cv {

enum class GameMessageType : std::int32_t {
  NorMessage = 0,
  ExitGame = 1,
  ExitApp = 2,
  UpdateApp = 3,
  LoadDeck = 4,
  DeleteDeck = 5,
  BuyItem = 6,
  SaveDeck = 7,
  UploadContest = 8,
  AlbaAdsX2Reward = 9,
  BuyItemAds = 10,
  ShowRewardAds = 11,
  VoteAds = 12,
  BattleAds = 13,
  EvaluationAds = 14,
  MissionAds = 15,
  // The login came to nothing: "Yes" signs in again, "No" quits.
  LoginRetry = 16,
};

inline constexpr std::size_t kGameMessageTypeCount = 17;

}  // namespace cv
