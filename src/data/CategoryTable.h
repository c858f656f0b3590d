// A costume-slot category ("GameTable/CAT"); the table's position p describes costume slot p.
#pragma once

#include <string>

namespace cv {

struct CategoryTable {
  int m_Index = 0;
  std::string m_Name;
  int m_DefaultItemIndex = 0;  // -1 for none
  int m_Sort = 0;
  std::string m_BackSpriteName;
  std::string m_FrontSpriteName;
  int m_isShow = 0;
  int m_CategoryIndex = 0;
  int m_ChangeEffectXPos = 0;
  int m_ChangeEffectYPos = 0;
  int m_RandomRandomShow = 0;
};

}  // namespace cv
