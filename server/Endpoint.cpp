#include "server/Endpoint.h"

#include <algorithm>
#include <array>

#include "platform/base/Log.h"
#include "platform/crypto/FormEncoding.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"
#include "protocol/Commands.h"
#include "server/commands/GameCommands.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

std::string NewRequestId() {
  std::array<std::uint8_t, 8> bytes{};
  if (!FillSecureRandom(bytes)) {
    return "unknown";
  }
  return HexEncode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Whose requests these are, for the per-player throttle: the device at login, else the account.
std::string PlayerThrottleKey(const Request& request) {
  if (request.Command() == "login") {
    return "device:" + request.Text("GoogleID").value_or("");
  }
  return "account:" + request.Text("UserIDLoginKey").value_or("");
}

}  // namespace

Endpoint::Endpoint(Storage& storage, const GameTableManager& tables, RequestCodec codec, ServerClock clock,
                   ThrottleLimits limits, AccountLimits accounts)
    : m_codec(std::move(codec)),
      m_clock(std::move(clock)),
      m_dispatcher(storage, tables, m_clock),
      m_addressThrottle(limits.m_PerAddress),
      m_playerThrottle(limits.m_PerPlayer) {
  RegisterGameCommands(m_dispatcher, accounts);
}

EndpointReply Endpoint::Handle(std::string_view body, std::string_view address) {
  if (!m_addressThrottle.Allow(address)) {
    return EndpointReply{kThrottledStatus, "too many requests"};
  }
  const std::optional<FormFields> fields = FormDecode(body);
  if (!fields) {
    return EndpointReply{400, "the body is not form-encoded"};
  }
  const auto data = std::find_if(fields->begin(), fields->end(), [](const auto& f) { return f.first == "data"; });
  if (data == fields->end()) {
    return EndpointReply{400, "the body has no \"data\" field"};
  }

  std::variant<Request, std::string> decoded = m_codec.Decode(data->second);
  if (const auto* reason = std::get_if<std::string>(&decoded)) {
    Log::Limited(LogLevel::Warn, "refused envelope", "request from " + std::string(address) + " refused: " + *reason);
    return Sealed(Answer::Global(protocol::global::kError, *reason));
  }
  const Request& request = std::get<Request>(decoded);
  if (!m_playerThrottle.Allow(PlayerThrottleKey(request))) {
    return Sealed(Answer::Global(protocol::global::kError, kThrottledText));
  }

  const std::string requestId = NewRequestId();
  try {
    const Answer answer = m_dispatcher.Dispatch(request, requestId, address);
    if (answer.Command() == protocol::global::kError) {
      Log::Limited(LogLevel::Warn, "refused request",
                   "request " + requestId + " (" + request.Command() + ") refused: " + answer.Line());
    }
    return Sealed(answer);
  } catch (const std::exception& error) {
    Log::Limited(LogLevel::Error, "failed request",
                 "request " + requestId + " (" + request.Command() + ") failed: " + error.what());
    return Sealed(
        Answer::Global(protocol::global::kError, "the server could not complete the request, try again"));
  }
}

}  // namespace cv
