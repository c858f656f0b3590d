// The login request: the device-derived account key and guest nickname, and the build settings.
#pragma once

#include <string_view>

#include "net/BuildInfo.h"
#include "net/RequestDictionary.h"
#include "platform/device/Device.h"

namespace cv {

class UserData;

// The keys in the order the server reads them. Without player state the guest fields are empty.
RequestDictionary LoginRequest(const UserData* user, const BuildInfo& build, SystemLanguage language);

}  // namespace cv
