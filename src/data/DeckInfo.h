// One costume: an item index per costume slot plus the owner and ranking facts that travel with it.
// Shared by reference (std::shared_ptr) between the list holding it and the character drawing it, so
// it is not copyable: a copy would silently stop following the shared costume.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cv {

inline constexpr std::size_t kCostumeSlotCount = 33;
inline constexpr int kEmptySlot = -1;

struct DeckInfo {
  DeckInfo() : m_CostumeIndex(kCostumeSlotCount, kEmptySlot) {}
  DeckInfo(const DeckInfo&) = delete;
  DeckInfo& operator=(const DeckInfo&) = delete;
  DeckInfo(DeckInfo&&) = default;
  DeckInfo& operator=(DeckInfo&&) = default;
  ~DeckInfo() = default;

  int m_id = 0;
  int m_ivoterank = 0;
  int m_iRanking = 0;
  int m_iLikeCnt = 0;
  std::string m_UserName;
  std::vector<int> m_CostumeIndex;  // may be shorter or longer than 33 when it came from the server
  std::string m_UserID;
};

}  // namespace cv
