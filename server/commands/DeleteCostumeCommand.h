// "deletecostume": removes one of the player's own saved costumes by its id.
#pragma once

#include "server/commands/CommandContext.h"
#include "server/protocol/Answer.h"

namespace cv {

// "1" with one record: the account id, the deleted costume's id. "0" with no record, and nothing
// changed, when the player has no costume of that id (another player's included).
Answer HandleDeleteCostume(CommandContext& context);

}  // namespace cv
