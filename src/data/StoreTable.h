// A town store ("GameTable/STO").
#pragma once

#include <array>
#include <string>
#include <vector>

namespace cv {

struct StoreTable {
  int m_Index = 0;
  std::array<std::string, 2> m_StoreName;
  std::vector<int> m_ShowCategory;  // category ids shown as the store's tabs
  std::string m_ImageFileName;
};

}  // namespace cv
