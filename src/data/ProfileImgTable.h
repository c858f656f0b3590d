// A profile picture ("GameTable/PRO").
#pragma once

#include <string>

namespace cv {

struct ProfileImgTable {
  int m_Index = 0;
  std::string m_FileName;
  int m_OpenItemCnt = 0;  // owned items needed to unlock it
};

}  // namespace cv
