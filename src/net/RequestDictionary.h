// A request as the transport sends it: text keys and values in order, "select" (the command) first.
// A value may be JSON null (the account id before the first login answer).
#pragma once

#include <functional>

#include "platform/json/FlatJson.h"

namespace cv {

using RequestDictionary = FlatJsonMembers;
// Builds a request once the transport is free, so it reads the player's state as of sending.
using RequestBuilder = std::function<RequestDictionary()>;

}  // namespace cv
