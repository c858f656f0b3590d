#include "platform/device/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "platform/base/Log.h"

namespace cv {
namespace {

// HOME, or the account's home folder from the user database when HOME is unset.
std::filesystem::path HomeFolder(const EnvironmentLookup& environment) {
  if (const std::optional<std::string> home = environment("HOME"); home && !home->empty()) {
    return *home;
  }
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  Log::Warn("no home folder (HOME unset, no user database entry); keeping data under the current folder");
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DefaultDataFolder(const EnvironmentLookup& environment) {
  std::filesystem::path base;
  if (const std::optional<std::string> xdg = environment("XDG_DATA_HOME");
      xdg && std::filesystem::path(*xdg).is_absolute()) {
    base = *xdg;  // relative values are ignored, as the XDG base directory rules say
  } else {
    base = HomeFolder(environment) / ".local" / "share";
  }
  return base / "corvinelle" / "data";
}

}  // namespace cv
