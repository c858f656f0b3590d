/*
 * Stores one costume for a player after three checks. The handler parses the client's string,
 * locks the player's row, compares the saved costumes with a capacity that grows with shop buys,
 * then has a wardrobe built from the player's item marks and buys judge the slots. The insert
 * comes last, so a refusal at any check leaves the tables unchanged.
 */
#include "server/commands/SaveCostumeCommand.h"

#include <algorithm>
#include <string>

#include "protocol/Commands.h"
#include "server/game/CostumeString.h"
#include "server/game/PlayerLock.h"
#include "server/game/PlayerRepository.h"
#include "server/game/Wardrobe.h"

namespace cv {
namespace {

using protocol::SaveCostume;

std::int64_t CostumeCount(Transaction& tx, std::int64_t playerId) {
  return tx.Query("SELECT COUNT(*) FROM costumes WHERE player_id = $1", {playerId}).at(0).Integer(0);
}

// kCostumeBaseCapacity plus kCostumesPerSlotPurchase for each time the player bought that shop row.
std::int64_t CostumeCapacity(const GameTableManager& tables, const rules::IndexCounts& shopBuys) {
  std::int64_t bought = 0;
  // The row is picked by position, but buys are counted under the index stored in that row. If the
  // table is too short or the entry is null, the capacity stays at the base. Two buys give 40 + 10
  // * 2 = 60.
  if (rules::kCostumeSlotShopRow < tables.m_SHT.size() && tables.m_SHT[rules::kCostumeSlotShopRow]) {
    const auto it = shopBuys.find(tables.m_SHT[rules::kCostumeSlotShopRow]->index);
    // A negative stored count is taken as zero, so the capacity cannot fall below the base.
    bought = it == shopBuys.end() ? 0 : std::max<std::int64_t>(0, it->second);
  }
  return rules::kCostumeBaseCapacity + rules::kCostumesPerSlotPurchase * bought;
}

}  // namespace

Answer HandleSaveCostume(CommandContext& context) {
  const std::optional<std::string> text = context.m_Request.Text(SaveCostume::Key("CostumeIndex"));
  if (!text) {
    return Answer::Global(protocol::global::kError, "savecostume needs a CostumeIndex");
  }
  const Answer refused(SaveCostume::kName, "0");
  const std::optional<std::vector<std::int64_t>> slots = ParseCostumeString(*text);
  if (!slots) {
    return refused;
  }

  // Locked, so two saves of one player cannot both pass the count at the last free place.
  Transaction& tx = context.m_Tx;
  const std::int64_t playerId = context.m_PlayerId;
  LockPlayer(tx, playerId);
  rules::IndexCounts shopBuys = PlayerRepository::ShopBuys(tx, playerId);
  if (CostumeCount(tx, playerId) >= CostumeCapacity(context.m_Tables, shopBuys)) {
    return refused;
  }
  // The buys are moved from here on, so the capacity has to be worked out before this.
  const Wardrobe wardrobe(context.m_Tables, PlayerRepository::ItemMarks(tx, playerId), std::move(shopBuys));
  if (!wardrobe.MayWearCostume(*slots)) {
    return refused;
  }

  // Rebuilt from the parsed numbers, so the row and the answer carry the same text whatever
  // spelling the client sent.
  const std::string costume = JoinCostumeString(*slots);
  const std::int64_t id = PlayerRepository::AddCostume(tx, playerId, costume, context.m_Now);
  Answer answer(SaveCostume::kName, "1");
  answer.AddRecord(
      protocol::RecordWriter<SaveCostume::Record>().Set("UserID", playerId).Set("Id", id).Set("CostumeIndex", costume));
  return answer;
}

}  // namespace cv
