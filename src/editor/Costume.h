// The costume model's rules: the costume string (the text form that travels to the server and
// into the current-costume file), the category defaults that fill the slots a costume leaves
// empty, and the paired slots that follow their source. Parsing a costume string is
// UserData::DotSplit.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "data/DeckInfo.h"

namespace cv {

class GameTableManager;
struct ItemTable;

// Paired slots (source, partner): the partner holds the back part of the source's item (back hair,
// lashes, coat back, hat back), a category the player does not choose.
inline constexpr std::array<std::pair<std::size_t, std::size_t>, 4> kPairedSlots{{{2, 3}, {4, 5}, {6, 7}, {20, 21}}};

// The 33 slot values in slot order, joined by "," with no spaces and no comma at the end ("-1" for
// an empty slot). A costume shorter than 33 writes -1 for the missing slots; values beyond the
// 33rd are not written.
std::string MakeCostumeString(std::span<const int> costume);
inline std::string MakeCostumeString(const DeckInfo& deck) { return MakeCostumeString(deck.m_CostumeIndex); }

// The item worn in a slot when the costume names none: the default of the category row at the
// slot's position; -1 (with a warning naming the row) when the table has no such row.
int CategoryDefault(const GameTableManager& tables, std::size_t slot);

// Makes `given` the current costume: each slot below the given length (at most 33) takes the given
// value, or its category default when the value is -1; later slots keep their values. `current`
// has 33 slots afterwards. `given` may be `current`'s own slots.
void ApplyCostume(DeckInfo& current, std::span<const int> given, const GameTableManager& tables);

// Every slot takes its category default.
void ResetCostume(DeckInfo& current, const GameTableManager& tables);

// The partner of the item a source slot holds (its m_MatchItemIndex); -1 for an empty slot or an
// item the table lacks.
int PartnerItem(const GameTableManager& tables, int sourceItem);

// Wears `item` in `slot` of a 33-slot costume, or (nullptr) takes the slot's item off, which puts
// the slot's default back. A paired source slot brings its partner slot along: the item's partner
// (the partner slot's default when it has none), or the partner slot's default when taking off.
void WearItem(DeckInfo& current, std::size_t slot, const ItemTable* item, const GameTableManager& tables);

}  // namespace cv
