// The numbers client and server must agree on: jewels paid for advertisements, the daily limits, the
// tries an advertisement grants, and how an item is obtained (its buy type).
#pragma once

#include <cstdint>

namespace cv::protocol {

// Rewarded advertisements.
inline constexpr std::int64_t kLobbyAdsRewardJewels = 200;  // "lobbyadsreward", per advertisement
inline constexpr std::int64_t kLobbyAdsTotalLimit = 10;     // lobby advertisement rewards an account gets in all
inline constexpr std::int64_t kLobbyAdsDailyLimit = 5;      // ... and in one day
inline constexpr std::int64_t kAdsItemJewels = 200;         // paid with each item unlocked by an advertisement
inline constexpr std::int64_t kTriesPerAdvertisement = 3;   // free tries a try advertisement grants

// What a day allows; the client refuses beyond them, the server keeps its own count.
inline constexpr std::int64_t kVoteDailyLimit = 60;
inline constexpr std::int64_t kEvaluationDailyLimit = 30;
inline constexpr std::int64_t kContestUploadDailyLimit = 10;
inline constexpr std::int64_t kBattleDailyLimit = 30;
inline constexpr std::int64_t kAlbaDailyLimit = 10;  // jobs started

// Jewels of other exchanges.
inline constexpr std::int64_t kCosplayUnlockJewels = 200;  // unlocking a cosplay target
inline constexpr std::int64_t kEvaluationJewels = 100;     // a finished evaluation series

// An item's `m_BuyType`: how it is obtained.
enum class BuyType : int {
  Free = 0,           // owned from the start
  Jewels = 1,         // "buyitem" with Ads 0, for its price
  Reward = 2,         // granted by jobs and daily rewards
  Prize = 3,          // granted as a contest prize
  Advertisement = 4,  // "buyitem" with Ads 1, after a rewarded advertisement
  Pack = 100,         // from here on: the shop pack whose `gettype` is the buy type
};

constexpr bool IsPackBuyType(int buyType) { return buyType >= static_cast<int>(BuyType::Pack); }
// An item's `m_BuyType` (a table integer) is `type`.
constexpr bool IsBuyType(int buyType, BuyType type) { return buyType == static_cast<int>(type); }

}  // namespace cv::protocol
