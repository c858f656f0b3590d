// Runs each command in its own transaction: checks the login keys and bans first (for every command but
// login), then calls the command's handler. Unknown commands get the global answer "error".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "server/commands/CommandContext.h"
#include "server/protocol/Answer.h"
#include "server/storage/Storage.h"

namespace cv {

// A handler's reply: its answer, or what builds the answer after the transaction has committed from
// values the handler read, so that a write holds the database's write lock only while it reads and writes.
using AnswerBuilder = std::function<Answer()>;
using CommandReply = std::variant<Answer, AnswerBuilder>;
using CommandHandler = std::function<CommandReply(CommandContext&)>;

struct CommandEntry {
  TxMode m_Mode = TxMode::Write;
  bool m_NeedsSession = true;  // the login keys must match the player's latest login
  CommandHandler m_Handler;
};

class Dispatcher {
 public:
  Dispatcher(Storage& storage, const GameTableManager& tables, const ServerClock& clock);

  void Register(std::string_view command, CommandEntry entry);
  // Throws StorageError when the database cannot complete the transaction.
  Answer Dispatch(const Request& request, const std::string& requestId) const;

 private:
  Storage& m_storage;
  const GameTableManager& m_tables;
  const ServerClock& m_clock;
  std::map<std::string, CommandEntry, std::less<>> m_commands;
};

// The account a request's login keys name, before any check ("UserIDLoginKey").
std::optional<std::int64_t> SessionAccount(const Request& request);

}  // namespace cv
