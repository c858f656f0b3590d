// A part-time job ("GameTable/ALB5"), with the player's job count filled at run time.
#pragma once

#include <array>
#include <string>

namespace cv {

struct AlbaTable {
  int m_Index = 0;
  std::array<std::string, 2> m_AlbaName;
  std::string m_ImageFileName;
  int m_RewardType = 0;
  int m_RewardCnt = 0;
  int m_RewardRubyCnt = 0;
  int m_NeedMin = 0;  // minutes; the column is a decimal number and only its integer part is kept

  int m_iCnt = 0;
};

}  // namespace cv
