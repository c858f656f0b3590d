// An item sub-category ("GameTable/SCA").
#pragma once

#include <string>

namespace cv {

struct SubCategoryTable {
  int m_Index = 0;
  std::string m_Name;
  std::string m_BackSpriteName;
  std::string m_FrontSpriteName;
  int m_isShow = 0;
  int m_MainCatIndex = 0;
};

}  // namespace cv
