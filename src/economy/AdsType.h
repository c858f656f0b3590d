// The purpose of a rewarded advertisement: what a completed viewing pays out.
#pragma once

#include <cstddef>

namespace cv {

enum class AdsType : int {
  AlbaReward = 0,
  LobbyReward = 1,
  BuyItem = 2,
  VoteAds = 3,
  BattleAds = 4,
  EvaluationAds = 5,
  MissionSkip = 6,
  RandomAdsTry = 7,
  SaveAdsTry = 8,
  ResetAdsTry = 9,
  BattleReward = 10,
};
inline constexpr std::size_t kAdsTypeCount = 11;

}  // namespace cv
