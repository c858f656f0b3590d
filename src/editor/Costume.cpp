/*
 * Holds the rules that keep a costume at its full slot count. Applying, resetting and wearing all
 * write into the DeckInfo passed in and fall back on CategoryDefault where no item is given; the
 * table's row position is the slot number. The string form is made from the raw slot values,
 * without filling in defaults.
 */
#include "editor/Costume.h"

#include <algorithm>
#include <vector>

#include "data/GameTableManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"

namespace cv {

std::string MakeCostumeString(std::span<const int> costume) {
  std::string text;
  // Room for 33 slots of six characters, 198 in all; this only saves reallocations, and longer
  // values still fit.
  text.reserve(kCostumeSlotCount * 6);
  for (std::size_t slot = 0; slot < kCostumeSlotCount; ++slot) {
    if (slot > 0) {
      text += ',';
    }
    text += std::to_string(slot < costume.size() ? costume[slot] : kEmptySlot);
  }
  return text;
}

int CategoryDefault(const GameTableManager& tables, std::size_t slot) {
  if (slot >= tables.m_CAT.size() || tables.m_CAT[slot] == nullptr) {
    Log::Warn(Format("{0}: no row at position {1}; costume slot {1} has no default and stays empty",
                     GameTableManager::kCATResource, static_cast<int>(slot)));
    return kEmptySlot;
  }
  return tables.m_CAT[slot]->m_DefaultItemIndex;
}

void ApplyCostume(DeckInfo& current, std::span<const int> given, const GameTableManager& tables) {
  // `given` may view current's own slots, which the resize below could move.
  const std::vector<int> values(given.begin(),
                                given.begin() + static_cast<std::ptrdiff_t>(std::min(given.size(), kCostumeSlotCount)));
  current.m_CostumeIndex.resize(kCostumeSlotCount, kEmptySlot);
  for (std::size_t slot = 0; slot < values.size(); ++slot) {
    // Given -1 and 500, slot 0 takes its category default, slot 1 takes 500 and the later slots
    // stay as they were.
    current.m_CostumeIndex[slot] = values[slot] == kEmptySlot ? CategoryDefault(tables, slot) : values[slot];
  }
}

void ResetCostume(DeckInfo& current, const GameTableManager& tables) {
  current.m_CostumeIndex.assign(kCostumeSlotCount, kEmptySlot);
  for (std::size_t slot = 0; slot < kCostumeSlotCount; ++slot) {
    current.m_CostumeIndex[slot] = CategoryDefault(tables, slot);
  }
}

int PartnerItem(const GameTableManager& tables, int sourceItem) {
  const ItemTable* item = sourceItem != kEmptySlot ? tables.Find_ITM_Table(sourceItem) : nullptr;
  return item != nullptr ? item->m_MatchItemIndex : kEmptySlot;
}

void WearItem(DeckInfo& current, std::size_t slot, const ItemTable* item, const GameTableManager& tables) {
  // The slot is not checked against the length, so the costume must already have its 33 slots, as
  // ApplyCostume and ResetCostume leave it.
  current.m_CostumeIndex[slot] = item != nullptr ? item->index : CategoryDefault(tables, slot);
  // Only the source side is searched: wearing something in slot 2 also sets slot 3, but writing
  // slot 3 directly leaves slot 2 alone.
  const auto pair = std::find_if(kPairedSlots.begin(), kPairedSlots.end(),
                                 [slot](const auto& paired) { return paired.first == slot; });
  if (pair == kPairedSlots.end()) {
    return;
  }
  const std::size_t partner = pair->second;
  const int match = item != nullptr ? item->m_MatchItemIndex : kEmptySlot;
  // The partner is rewritten in every case, so the previous item's back part cannot remain: a
  // match of 710 puts 710 there, no match puts the default.
  current.m_CostumeIndex[partner] = match != kEmptySlot ? match : CategoryDefault(tables, partner);
}

}  // namespace cv
