// A ready-made look for the preset preview. No table file fills these; their owner adds them.
#pragma once

#include <string>
#include <vector>

namespace cv {

struct PresetTable {
  int index = 0;
  std::string m_PreviewImageFileName;
  std::vector<int> PreviewItmIndexes;  // item indices in display order
};

}  // namespace cv
