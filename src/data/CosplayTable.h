// A cosplay target ("GameTable/COS"): its costume is built at load; the best result is run-time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DeckInfo.h"

namespace cv {

struct CosplayTable {
  int index = 0;
  std::string m_CosCharName;
  int isShow = 0;
  std::vector<int> PreviewItmIndexes;  // one item per costume slot, -1 for empty

  std::shared_ptr<DeckInfo> m_pDeck = std::make_shared<DeckInfo>();
  int m_MaxCostumeCnt = 0;  // slots to match: the filled ones from slot 2 on
  int m_MaxClearCnt = 0;
};

}  // namespace cv
