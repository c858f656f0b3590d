// The commands the server answers, registered on a dispatcher.
#pragma once

#include "server/commands/Dispatcher.h"

namespace cv {

CommandReply HandleLogin(CommandContext& context);
Answer HandleGetCharInfo(CommandContext& context);

void RegisterGameCommands(Dispatcher& dispatcher);

}  // namespace cv
