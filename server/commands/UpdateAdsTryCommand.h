// "updateadstry": the player's six try counters as the client reports them, kept only as far as the
// server granted them (start values, its own grants and a bounded number of advertisement views a day).
#pragma once

#include "server/commands/CommandContext.h"
#include "server/protocol/Answer.h"

namespace cv {

// "1" when everything was kept as reported, "2" when something was held back; either with one record of
// the six counters as kept (random, save, reset tries left; random, save, reset advertisements).
Answer HandleUpdateAdsTry(CommandContext& context);

}  // namespace cv
