#include "server/commands/Dispatcher.h"

#include "platform/base/Log.h"
#include "protocol/Commands.h"
#include "server/Throttle.h"
#include "server/game/PlayerRepository.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

// How a session check ended; a wrong key names the account it was tried on (when there is one).
struct SessionCheck {
  std::optional<Answer> m_Refusal;
  bool m_WrongKey = false;
  std::optional<std::int64_t> m_Account;
  std::int64_t m_CurrentKey = 0;
};

SessionCheck Refused(Answer answer) {
  SessionCheck check;
  check.m_Refusal = std::move(answer);
  return check;
}

// Stops a request whose login keys or account do not allow it; a good session sets `playerId`.
SessionCheck CheckSession(Transaction& tx, const LoginKeyGuard& guard, const Request& request, std::string_view address,
                          std::int64_t now, std::int64_t& playerId) {
  const std::optional<std::int64_t> account = SessionAccount(request);
  const std::optional<std::int64_t> loginKey = request.Integer(protocol::kLoginKey);
  if (!account || !loginKey || *loginKey <= 0) {
    // Not a guess (a key is always positive): refused, never counted.
    return Refused(Answer::Global(protocol::global::kKeyError, ""));
  }
  const std::optional<PlayerSessionRow> player = PlayerRepository::FindSession(tx, *account);
  const std::optional<std::int64_t> known = player ? std::optional(player->m_Id) : std::nullopt;
  const std::int64_t currentKey = player ? player->m_LoginKey : 0;
  switch (guard.Locked(tx, known, currentKey, address, now)) {
    case LoginKeyLocked::Address:
      return Refused(Answer::Global(protocol::global::kError, kWrongKeysLockedText));
    case LoginKeyLocked::Account:
      // The answer to a wrong key: the guesser learns nothing, and the player's client logs in again,
      // which brings a new key that the lock does not hold.
      return Refused(Answer::Global(protocol::global::kKeyError, ""));
    case LoginKeyLocked::No:
      break;
  }
  if (!player || player->m_LoginKey != *loginKey) {
    SessionCheck wrong = Refused(Answer::Global(protocol::global::kKeyError, ""));
    wrong.m_WrongKey = true;
    wrong.m_Account = known;
    wrong.m_CurrentKey = currentKey;
    return wrong;
  }
  if (player->m_Banned) {
    return Refused(Answer::Global(protocol::global::kBanUser, player->m_BanReason));
  }
  // A request acts for the account its keys proved, never for another one it names.
  const std::optional<std::string> userId = request.Text(protocol::kUserIdKey);
  if (userId && *userId != std::to_string(*account)) {
    return Refused(Answer::Global(protocol::global::kError, "UserID does not match the login"));
  }
  playerId = *account;
  return {};
}

}  // namespace

std::optional<std::int64_t> SessionAccount(const Request& request) {
  return request.Integer(protocol::kUserIdLoginKey);
}

Dispatcher::Dispatcher(Storage& storage, const GameTableManager& tables, const ServerClock& clock, PlayerGate gate,
                       LoginKeyLimits keyLimits)
    : m_storage(storage), m_tables(tables), m_clock(clock), m_gate(std::move(gate)), m_keyGuard(keyLimits) {}

void Dispatcher::Register(std::string_view command, CommandEntry entry) {
  m_commands[std::string(command)] = std::move(entry);
}

Answer Dispatcher::Dispatch(const Request& request, const std::string& requestId, std::string_view address) const {
  const auto it = m_commands.find(request.Command());
  if (it == m_commands.end()) {
    return Answer::Global(protocol::global::kError, "unknown command");
  }
  const CommandEntry& entry = it->second;
  SessionCheck session;
  std::optional<bool> admitted;  // asked once, even when the transaction runs again
  CommandReply reply = Answer::Global(protocol::global::kError, "");
  try {
    reply = m_storage.Transact(entry.m_Mode, [&](Transaction& tx) -> CommandReply {
      CommandContext context{request, tx, m_tables, m_clock, requestId, address, m_clock.Now(), 0};
      if (entry.m_NeedsSession) {
        session = CheckSession(tx, m_keyGuard, request, address, context.m_Now, context.m_PlayerId);
        if (session.m_Refusal) {
          return *session.m_Refusal;
        }
        if (!admitted) {
          admitted = !m_gate || m_gate(context.m_PlayerId);
        }
        if (!*admitted) {
          return Answer::Global(protocol::global::kError, kThrottledText);
        }
      }
      return entry.m_Handler(context);
    });
  } catch (const RefusedValueError& error) {
    return Answer::Global(protocol::global::kError, error.what());
  }
  if (session.m_WrongKey) {
    // Counted in a write transaction of its own: the command's may be read-only.
    const std::vector<LoginKeyLock> locks = m_storage.Transact(TxMode::Write, [&](Transaction& tx) {
      return m_keyGuard.RecordWrongKey(tx, session.m_Account, session.m_CurrentKey, address, m_clock.Now());
    });
    for (const LoginKeyLock& lock : locks) {
      Log::Warn("wrong login keys: " + lock.m_Subject + " locked for " + std::to_string(lock.m_Seconds) + " s after " +
                std::to_string(lock.m_WrongKeys) + " wrong keys");
    }
  }
  if (const auto* build = std::get_if<AnswerBuilder>(&reply)) {
    return (*build)();
  }
  return std::get<Answer>(std::move(reply));
}

}  // namespace cv
