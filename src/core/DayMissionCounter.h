// The daily-mission counter every counting action calls: it advances the mission at a table
// position by `count` through the missions feature's hook (which does nothing while unfilled).
#pragma once

#include "core/Main.h"

namespace cv {

// Daily mission positions that the dress-up room counts.
inline constexpr int kMissionAdsItemUnlock = 1;
inline constexpr int kMissionItemBought = 2;
inline constexpr int kMissionCostumeSaved = 12;
inline constexpr int kMissionItemTouched = 13;

inline void AddMissionCnt(int position, int count) { Main::m_AddMissionCnt(position, count); }

}  // namespace cv
