// The application's persistent data folder on the desktop: $XDG_DATA_HOME/corvinelle/data, or
// ~/.local/share/corvinelle/data when XDG_DATA_HOME is unset or not absolute.
#pragma once

#include <filesystem>

#include "platform/device/Environment.h"

namespace cv {

std::filesystem::path DefaultDataFolder(const EnvironmentLookup& environment = ProcessEnvironment());

}  // namespace cv
