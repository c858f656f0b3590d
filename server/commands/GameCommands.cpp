#include "server/commands/GameCommands.h"

namespace cv {

void RegisterGameCommands(Dispatcher& dispatcher) {
  dispatcher.Register("login", CommandSpec{TxMode::Write, false, &HandleLogin});
  dispatcher.Register("getcharinfo", CommandSpec{TxMode::Read, true, &HandleGetCharInfo});
}

}  // namespace cv
