/*
 * Turns one sealed request body into one reply, with the cheapest refusals first. Handle checks
 * the address's rate, decodes the body, checks a login's device rate and only then dispatches. The
 * dispatcher calls back into the same player throttle for the other commands, so both kinds of key
 * live in one table. Apart from the address refusal, replies leave sealed, errors included.
 */
#include "server/Endpoint.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"
#include "protocol/Commands.h"
#include "server/commands/GameCommands.h"
#include "server/game/ServerRules.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

// Eight random bytes become 16 hex digits that tie a log line to its request. If the random source
// fails, the request still goes on, as "unknown".
std::string NewRequestId() {
  std::array<std::uint8_t, 8> bytes{};
  if (!FillSecureRandom(bytes)) {
    return "unknown";
  }
  return HexEncode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The throttle key of a login: its device, the only thing that proves a login. Texts too long to be
// one are refused by login, and share one key here so they cannot grow the table.
std::string DeviceThrottleKey(const Request& request) {
  // A missing GoogleID counts as empty, so such logins share one key. The prefix keeps devices
  // apart from players in the shared table: device 42 is "device 42", player 42 is "player 42".
  const std::string device = request.Text("GoogleID").value_or("");
  return device.size() > rules::kMaxDeviceKeyBytes ? "device?" : "device " + device;
}

}  // namespace

// The dispatcher's callback captures this, so the endpoint must stay at its address while in use.
// m_malformed is sealed with m_codec, which therefore has to be initialised before it.
Endpoint::Endpoint(Storage& storage, const GameTableManager& tables, RequestCodec codec, ServerClock clock,
                   ThrottleLimits limits, LoginKeyLimits keyLimits, AccountLimits accounts)
    : m_codec(std::move(codec)),
      m_clock(std::move(clock)),
      m_addressThrottle(limits.m_PerAddress),
      m_playerThrottle(limits.m_PerPlayer),
      m_dispatcher(
          storage, tables, m_clock,
          [this](std::int64_t playerId) { return m_playerThrottle.Allow("player " + std::to_string(playerId)); },
          keyLimits),
      m_malformed(Sealed(Answer::Global(protocol::global::kError, kMalformedText))) {
  RegisterGameCommands(m_dispatcher, accounts);
}

EndpointReply Endpoint::Handle(std::string_view body, std::string_view address) {
  // Comes before decoding, so an address over its rate costs no decryption. This reply is plain
  // text with its own status.
  if (!m_addressThrottle.Allow(address)) {
    return EndpointReply{kThrottledStatus, "too many requests"};
  }
  std::variant<Request, std::string> decoded = m_codec.DecodeBody(body);
  if (const auto* reason = std::get_if<std::string>(&decoded)) {
    // The reason goes to the log only; the sender gets the same prebuilt answer whatever was
    // wrong.
    Log::Limited(LogLevel::Warn, "refused envelope", "request from " + std::string(address) + " refused: " + *reason);
    return m_malformed;
  }
  const Request& request = std::get<Request>(decoded);
  // Other commands are throttled per player by the dispatcher, after their keys are proved.
  if (request.Command() == protocol::Login::kName && !m_playerThrottle.Allow(DeviceThrottleKey(request))) {
    return Sealed(Answer::Global(protocol::global::kError, kThrottledText));
  }

  const std::string requestId = NewRequestId();
  try {
    const Answer answer = m_dispatcher.Dispatch(request, requestId, address);
    // A refusal by a command is an ordinary answer, not an exception: it is logged and still sent.
    if (answer.Command() == protocol::global::kError) {
      Log::Limited(LogLevel::Warn, "refused request",
                   "request " + requestId + " (" + request.Command() + ") refused: " + answer.Line());
    }
    return Sealed(answer);
  } catch (const std::exception& error) {
    // The exception's text stays in the log, and the client gets a fixed sentence.
    Log::Limited(LogLevel::Error, "failed request",
                 "request " + requestId + " (" + request.Command() + ") failed: " + error.what());
    return Sealed(Answer::Global(protocol::global::kError, "the server could not complete the request, try again"));
  }
}

}  // namespace cv
