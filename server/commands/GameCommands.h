// The commands the server answers, registered on a dispatcher.
#pragma once

#include "server/commands/Dispatcher.h"
#include "server/game/AccountLimits.h"

namespace cv {

CommandReply HandleLogin(CommandContext& context, const AccountLimits& limits);
Answer HandleGetCharInfo(CommandContext& context);

void RegisterGameCommands(Dispatcher& dispatcher, const AccountLimits& limits);

}  // namespace cv
