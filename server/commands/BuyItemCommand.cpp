#include "server/commands/BuyItemCommand.h"

#include <string>

#include "protocol/Commands.h"
#include "protocol/GameRules.h"
#include "server/game/PlayerLock.h"
#include "server/game/Wallet.h"
#include "server/game/Wardrobe.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

using protocol::BuyItem;
using protocol::BuyType;

// Marks the item owned unless it is already (a row with mark 0 is not owned). The primary key on
// (player, item) keeps this true even against a writer that does not lock the player.
bool ClaimItem(Transaction& tx, std::int64_t playerId, std::int64_t itemIndex) {
  return !tx.Query(
                "INSERT INTO player_items (player_id, item_index, mark) VALUES ($1, $2, 1) "
                "ON CONFLICT (player_id, item_index) DO UPDATE SET mark = 1 WHERE player_items.mark = 0 "
                "RETURNING item_index",
                {playerId, itemIndex})
              .empty();
}

std::int64_t Jewels(Transaction& tx, std::int64_t playerId) {
  return tx.Query("SELECT jewels FROM players WHERE id = $1", {playerId}).at(0).Integer(0);
}

}  // namespace

Answer HandleBuyItem(CommandContext& context) {
  const std::optional<std::int64_t> index = context.m_Request.Integer(BuyItem::Key("BuyItemIndex"));
  const std::optional<std::int64_t> ads = context.m_Request.Integer(BuyItem::Key("Ads"));
  if (!index || !ads || (*ads != 0 && *ads != 1)) {
    return Answer::Global(protocol::global::kError, "buyitem needs a decimal BuyItemIndex and Ads 0 or 1");
  }
  const Answer refused(BuyItem::kName, "0");
  const ItemTable* item = FindItem(context.m_Tables, *index);
  if (item == nullptr) {
    return refused;
  }
  std::int64_t delta = 0;
  std::string reason;
  if (protocol::IsBuyType(item->m_BuyType, BuyType::Jewels) && *ads == 0 && item->m_isPrice >= 0) {
    delta = -std::int64_t{item->m_isPrice};
    reason = "buyitem:" + std::to_string(item->index);
  } else if (protocol::IsBuyType(item->m_BuyType, BuyType::Advertisement) && *ads == 1) {
    delta = protocol::kAdsItemJewels;
    reason = "buyitemads:" + std::to_string(item->index);
  } else {
    return refused;
  }

  // With the player's row locked the total cannot change between the check and the charge, so the
  // claim below is never left unpaid.
  const std::int64_t playerId = context.m_PlayerId;
  LockPlayer(context.m_Tx, playerId);
  if (Jewels(context.m_Tx, playerId) + delta < 0 || !ClaimItem(context.m_Tx, playerId, item->index)) {
    return refused;
  }
  const std::optional<std::int64_t> balance =
      Wallet::Move(context.m_Tx, playerId, delta, reason, context.m_RequestId, context.m_Now);
  if (!balance) {
    throw StorageError("the jewels of player " + std::to_string(playerId) + " changed under their lock", false);
  }
  Answer answer(BuyItem::kName, "1");
  answer.AddRecord(
      protocol::RecordWriter<BuyItem::Record>().Set("ItemIndex", std::int64_t{item->index}).Set("HaveJewel", *balance));
  return answer;
}

}  // namespace cv
