// The client's command line: where the server and the configuration are, the data and content
// folders, and the headless mode with its renderer, script, seed and screenshot folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace cv {

enum class HeadlessRenderer { Software, Null };

struct ClientOptions {
  std::optional<std::string> m_Server;  // replaces the configuration's server_url
  std::filesystem::path m_Config;       // default: <data>/corvinelle.json
  std::filesystem::path m_Data;         // default: the platform's data folder
  std::filesystem::path m_Content;      // default: the source tree's content/
  bool m_Headless = false;              // also implied by --script
  HeadlessRenderer m_Renderer = HeadlessRenderer::Software;
  std::optional<std::filesystem::path> m_Script;
  std::uint64_t m_Seed = 1;
  std::filesystem::path m_Screenshots;  // default: <data>/screenshots
};

// The options, or the exit code to end with at once (0 after --help, 2 for a usage error; the
// message is already printed).
std::variant<ClientOptions, int> ParseClientOptions(int argc, const char* const* argv);

}  // namespace cv
