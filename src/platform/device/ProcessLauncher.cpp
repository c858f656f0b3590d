/*
 * Looks a program up in the PATH folders and spawns it directly from an argument vector, keeping
 * the pid of each child that started. Those pids are polled without blocking at the start of the
 * next launch, on an explicit Reap and in the destructor, so a finished child stays a zombie until
 * one of these runs.
 */
#include "platform/device/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/base/Log.h"

extern char** environ;

namespace cv {

std::optional<std::filesystem::path> FindOnPath(std::string_view program, const EnvironmentLookup& environment) {
  if (program.empty() || program.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string path = environment("PATH").value_or("");
  std::size_t start = 0;
  while (start <= path.size()) {
    // Clamping npos to the size lets the last folder end without a colon: for "/usr/bin:/bin"
    // start goes 0, 9, 14, and 14 is past the size of 13, which ends the loop.
    const std::size_t colon = std::min(path.find(':', start), path.size());
    const std::string folder = path.substr(start, colon - start);
    start = colon + 1;
    if (folder.empty() || folder.front() != '/') {
      continue;  // relative PATH entries would depend on the current folder
    }
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

ProcessLauncher::~ProcessLauncher() { Reap(); }

bool ProcessLauncher::Launch(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  Reap();
  // argv holds pointers into these strings, so the vector must be complete before they are taken
  // and must outlive the spawn call.
  std::vector<std::string> strings;
  strings.reserve(arguments.size() + 1);
  strings.push_back(program.filename().string());
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(strings.size() + 1);
  for (std::string& s : strings) {
    argv.push_back(s.data());
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  const int result = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (result != 0) {
    Log::Warn("cannot start " + program.string() + ": " + std::strerror(result));
    return false;
  }
  m_children.push_back(child);
  return true;
}

void ProcessLauncher::Reap() {
  std::erase_if(m_children, [](int child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) != 0;  // ended (pid) or not ours any more (-1)
  });
}

}  // namespace cv
