// "buyitem": an item bought with jewels (buy type 1) or unlocked by a rewarded advertisement (buy type
// 4, which also pays jewels). Price and buy type come from the server's item table, never from the
// request; an item is bought once; all jewels move through the wallet's ledger.
#pragma once

#include "server/commands/CommandContext.h"
#include "server/protocol/Answer.h"

namespace cv {

// "1" with one record: item index, the jewel total after. "0" with no record, and nothing changed, for
// an item not in the table, not sold that way ("Ads" must be 0 for buy type 1 and 1 for buy type 4;
// types 0, 2, 3 and packs are never sold here), owned already, or too few jewels.
Answer HandleBuyItem(CommandContext& context);

}  // namespace cv
