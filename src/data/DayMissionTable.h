// A daily mission ("GameTable/DAY"), with its progress and list row filled at run time.
#pragma once

#include <array>
#include <string>

namespace cv {

class DayMissionListSlot;

struct DayMissionTable {
  int m_Index = 0;
  std::array<std::string, 2> m_MissionMessage;
  int m_NeedCnt = 0;
  int m_RewardRubyCnt = 0;

  int m_iCurCnt = 0;
  DayMissionListSlot* m_DayMissionListSlot = nullptr;  // the list row showing it; not owned
};

}  // namespace cv
