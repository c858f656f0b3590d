// A request as the transport sends it: text keys and values in order, "select" (the command) first.
// A value may be JSON null (the account id before the first login answer).
#pragma once

#include <functional>
#include <type_traits>

#include "platform/json/FlatJson.h"
#include "protocol/RequestBuilder.h"

namespace cv {

using RequestDictionary = FlatJsonMembers;
static_assert(std::is_same_v<RequestDictionary, protocol::RequestMembers>, "protocol::MakeRequest builds requests");
// Builds a request once the transport is free, so it reads the player's state as of sending.
using RequestBuilder = std::function<RequestDictionary()>;

}  // namespace cv
