// Runs each command in its own transaction: checks the login keys and bans first (for every command but
// login), then the proved player's throttle, then calls the command's handler. Unknown commands get the
// global answer "error"; wrong login keys are counted and, past a limit, lock the account or address.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "server/commands/CommandContext.h"
#include "server/game/LoginKeyGuard.h"
#include "server/protocol/Answer.h"
#include "server/storage/Storage.h"

namespace cv {

// A handler's reply: its answer, or what builds the answer after the transaction has committed from
// values the handler read, so that a write holds the database's write lock only while it reads and writes.
using AnswerBuilder = std::function<Answer()>;
using CommandReply = std::variant<Answer, AnswerBuilder>;
using CommandHandler = std::function<CommandReply(CommandContext&)>;
// Whether the player whose keys were just proved may make another request now.
using PlayerGate = std::function<bool(std::int64_t playerId)>;

struct CommandEntry {
  TxMode m_Mode = TxMode::Write;
  bool m_NeedsSession = true;  // the login keys must match the player's latest login
  CommandHandler m_Handler;
};

// What a locked address gets, whatever key it sends (a locked account gets "keyerror").
inline constexpr std::string_view kWrongKeysLockedText = "too many wrong login keys, try again later";

class Dispatcher {
 public:
  Dispatcher(Storage& storage, const GameTableManager& tables, const ServerClock& clock, PlayerGate gate = {},
             LoginKeyLimits keyLimits = {});

  void Register(std::string_view command, CommandEntry entry);
  // `address` is the client's (for the wrong-key limits and the commands). Throws StorageError when the
  // database cannot complete the transaction.
  Answer Dispatch(const Request& request, const std::string& requestId, std::string_view address) const;

 private:
  Storage& m_storage;
  const GameTableManager& m_tables;
  const ServerClock& m_clock;
  PlayerGate m_gate;
  LoginKeyGuard m_keyGuard;
  std::map<std::string, CommandEntry, std::less<>> m_commands;
};

// The account a request's login keys name, before any check ("UserIDLoginKey").
std::optional<std::int64_t> SessionAccount(const Request& request);

}  // namespace cv
