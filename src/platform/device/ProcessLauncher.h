// Starts helper programs (notify-send, xdg-open) without a shell: the program and each argument are
// separate strings, so no text can become a command. Children are not waited for; finished ones are
// reaped on the next Launch or Reap.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Environment.h"

namespace cv {

// The first executable file named `program` in the folders of PATH, or nothing.
std::optional<std::filesystem::path> FindOnPath(std::string_view program,
                                                const EnvironmentLookup& environment = ProcessEnvironment());

class ProcessLauncher {
 public:
  ProcessLauncher() = default;
  ~ProcessLauncher();
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;

  // Runs `program` with `arguments` (argv[1]...), stdin from /dev/null. False (logged) when it
  // cannot be started.
  bool Launch(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  // Collects children that have ended, without waiting.
  void Reap();

 private:
  std::vector<int> m_children;
};

}  // namespace cv
