// The game tables as shipped, loaded once for the editor tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameTableManager.h"
#include "protocol/GameRules.h"

namespace cv::test {

inline GameTableManager& EditorShippedTables() {
  static GameTableManager tables = [] {
    GameTableManager loaded(ContentFolderTextSource(std::filesystem::path(CORVINELLE_SOURCE_DIR) / "content"));
    if (const auto error = loaded.LoadGameTable()) {
      ADD_FAILURE() << error->m_Message;
    }
    return loaded;
  }();
  return tables;
}

// How the item is obtained is `type`.
inline bool HasBuyType(const ItemTable& item, protocol::BuyType type) {
  return item.m_BuyType == static_cast<int>(type);
}

// The category default of every slot, as the tables say.
inline std::vector<int> DefaultCostume() {
  std::vector<int> slots;
  for (const auto& row : EditorShippedTables().m_CAT) {
    slots.push_back(row->m_DefaultItemIndex);
  }
  return slots;
}

}  // namespace cv::test
