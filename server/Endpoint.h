// The game endpoint without the HTTP server around it: one POST body in, one status and text body out.
// Throttles, opens the envelope, dispatches the command and seals the answer. Malformed input gets the
// global answer "error" (or an HTTP error when there is no envelope at all) and never changes state.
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

class Endpoint {
 public:
  Endpoint(Storage& storage, const GameTableManager& tables, RequestCodec codec, ServerClock clock,
           ThrottleLimits limits = {}, AccountLimits accounts = {});

  // `address` is the peer's address (the per-address throttle's key).
  EndpointReply Handle(std::string_view body, std::string_view address);

 private:
  EndpointReply Sealed(const Answer& answer) const { return EndpointReply{200, m_codec.Encode(answer)}; }

  RequestCodec m_codec;
  ServerClock m_clock;
  Dispatcher m_dispatcher;
  Throttle m_addressThrottle;
  Throttle m_playerThrottle;
};

}  // namespace cv
