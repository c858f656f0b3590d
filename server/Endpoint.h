// The game endpoint without the HTTP server around it: one POST body in, one status and text body out.
// Throttles the address, opens the envelope, dispatches the command (which throttles the player once
// the keys are proved) and seals the answer. Every body that is not a request gets one and the same
// answer, and never changes state.
#pragma once

#include <string>
#include <string_view>

#include "server/Throttle.h"
#include "server/commands/Dispatcher.h"
#include "server/game/AccountLimits.h"
#include "server/protocol/RequestCodec.h"

namespace cv {

struct EndpointReply {
  int m_Status = 200;
  std::string m_Body;
};

// The global answer "error" with this text is all a malformed body gets.
inline constexpr std::string_view kMalformedText = "the request could not be read";

class Endpoint {
 public:
  Endpoint(Storage& storage, const GameTableManager& tables, RequestCodec codec, ServerClock clock,
           ThrottleLimits limits = {}, LoginKeyLimits keyLimits = {}, AccountLimits accounts = {});

  // `address` is the client's address (the per-address throttle's key).
  EndpointReply Handle(std::string_view body, std::string_view address);

 private:
  EndpointReply Sealed(const Answer& answer) const { return EndpointReply{200, m_codec.Encode(answer)}; }

  RequestCodec m_codec;
  ServerClock m_clock;
  Throttle m_addressThrottle;
  Throttle m_playerThrottle;
  Dispatcher m_dispatcher;
  EndpointReply m_malformed;  // sealed once: the very same bytes for every malformed body
};

}  // namespace cv
