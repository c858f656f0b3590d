#include "server/commands/Dispatcher.h"

#include "protocol/Commands.h"
#include "server/game/PlayerRepository.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

// The global answer that stops a request whose login keys or account do not allow it; nothing when the
// session is good (and then `playerId` is set).
std::optional<Answer> CheckSession(Transaction& tx, const Request& request, std::int64_t& playerId) {
  const std::optional<std::int64_t> account = SessionAccount(request);
  const std::optional<std::int64_t> loginKey = request.Integer(protocol::kLoginKey);
  if (!account || !loginKey || *loginKey <= 0) {
    return Answer::Global(protocol::global::kKeyError, "");
  }
  const std::optional<PlayerSessionRow> player = PlayerRepository::FindSession(tx, *account);
  if (!player || player->m_LoginKey != *loginKey) {
    return Answer::Global(protocol::global::kKeyError, "");
  }
  if (player->m_Banned) {
    return Answer::Global(protocol::global::kBanUser, player->m_BanReason);
  }
  // A request acts for the account its keys proved, never for another one it names.
  const std::optional<std::string> userId = request.Text(protocol::kUserIdKey);
  if (userId && *userId != std::to_string(*account)) {
    return Answer::Global(protocol::global::kError, "UserID does not match the login");
  }
  playerId = *account;
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> SessionAccount(const Request& request) { return request.Integer(protocol::kUserIdLoginKey); }

Dispatcher::Dispatcher(Storage& storage, const GameTableManager& tables, const ServerClock& clock)
    : m_storage(storage), m_tables(tables), m_clock(clock) {}

void Dispatcher::Register(std::string_view command, CommandEntry entry) {
  m_commands[std::string(command)] = std::move(entry);
}

Answer Dispatcher::Dispatch(const Request& request, const std::string& requestId) const {
  const auto it = m_commands.find(request.Command());
  if (it == m_commands.end()) {
    return Answer::Global(protocol::global::kError, "unknown command");
  }
  const CommandEntry& entry = it->second;
  CommandReply reply = Answer::Global(protocol::global::kError, "");
  try {
    reply = m_storage.Transact(entry.m_Mode, [&](Transaction& tx) -> CommandReply {
      CommandContext context{request, tx, m_tables, m_clock, requestId, m_clock.Now(), 0};
      if (entry.m_NeedsSession) {
        if (std::optional<Answer> refusal = CheckSession(tx, request, context.m_PlayerId)) {
          return *refusal;
        }
      }
      return entry.m_Handler(context);
    });
  } catch (const RefusedValueError& error) {
    return Answer::Global(protocol::global::kError, error.what());
  }
  if (const auto* build = std::get_if<AnswerBuilder>(&reply)) {
    return (*build)();
  }
  return std::get<Answer>(std::move(reply));
}

}  // namespace cv
