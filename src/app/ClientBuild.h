// The build settings the login reports: the deployment's names from the configuration's build
// section, and this build's own version (the project version) and build id.
#pragma once

#include "net/BuildInfo.h"

namespace cv {

struct SharedConfig;

BuildInfo ClientBuildInfo(const SharedConfig& config);

}  // namespace cv
