// The values only the server decides (written down for operators in docs/server-rules.md): what a new
// player starts with, and the state strings built from the shipped tables and the player's records.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/GameTableManager.h"

namespace cv::rules {

inline constexpr std::int64_t kStartJewels = 500;
inline constexpr std::int64_t kStartRandomTries = 5;
inline constexpr std::int64_t kStartSaveTries = 3;
inline constexpr std::int64_t kStartResetTries = 5;
inline constexpr std::int64_t kStartNameChangeTickets = 1;
inline constexpr std::int64_t kStartProfileImage = 0;
inline constexpr std::int64_t kNoJob = -1;
// Cosplay targets open from the start, in table order; the others start locked (-1).
inline constexpr std::size_t kOpenCosplayTargets = 3;
// Sent at login as the least client version the server accepts (the client blocks above 8.1).
inline constexpr std::string_view kMinClientVersion = "8.0";
// Longest kept nickname, in bytes of UTF-8.
inline constexpr std::size_t kMaxNicknameBytes = 48;
inline constexpr std::size_t kMaxDeviceKeyBytes = 128;

using IndexCounts = std::map<std::int64_t, std::int64_t>;  // row index -> the player's value

// One value per item row: the player's mark, else 1 for a free item (buy type 0), else 0.
std::string BuyItemStateString(const GameTableManager& tables, const IndexCounts& marks);
// One count per shop row (by its index), 0 when the player has none.
std::string ShopBuyStateString(const GameTableManager& tables, const IndexCounts& buys);
// One count per job row (by its index), 0 when the player has none.
std::string JobCountStateString(const GameTableManager& tables, const IndexCounts& counts);
// A fresh day's mission progress: 0 for every mission row.
std::string StartMissionStateString(const GameTableManager& tables);
// A new player's cosplay progress: the first targets open at 0, the rest locked at -1.
std::string StartCosplayStateString(const GameTableManager& tables);

// The nickname as kept: without the answer's framing characters, bytes that are not UTF-8, and control,
// invisible and direction-changing characters (utf8::IsControlOrInvisible), cut to kMaxNicknameBytes
// on a character boundary; "NoName" when nothing is left.
std::string CleanNickname(std::string_view nickname);

}  // namespace cv::rules
