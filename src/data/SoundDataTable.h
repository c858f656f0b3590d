// A sound clip or music track ("GameTable/SDT").
#pragma once

#include <string>

namespace cv {

struct SoundDataTable {
  int m_iIndex = 0;
  std::string m_SoundFileName;
  int m_isBGM = 0;  // 1: looped background music; otherwise an effect
  float m_fDefaultVolume = 0.0F;
};

}  // namespace cv
