// What a command handler works with: the request, its open transaction, the tables, the clock, the
// sender's address and the player the login keys proved (0 for login itself).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/GameTableManager.h"
#include "server/game/ServerClock.h"
#include "server/protocol/Request.h"
#include "server/storage/Transaction.h"

namespace cv {

struct CommandContext {
  const Request& m_Request;
  Transaction& m_Tx;
  const GameTableManager& m_Tables;
  const ServerClock& m_Clock;
  const std::string& m_RequestId;  // recorded with every ledger row the request writes
  std::int64_t m_Now = 0;
  std::string_view m_Address;  // the client's address, as the throttle sees it
  std::int64_t m_PlayerId = 0;
};

}  // namespace cv
