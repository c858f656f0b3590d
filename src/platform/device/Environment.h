// Reading environment variables through a function, so tests can hand in their own environment.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace cv {

// The value of a variable, or nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process's own environment.
EnvironmentLookup ProcessEnvironment();

}  // namespace cv
