/*
 * Turns the command line into ClientOptions. Options are first read into plain strings, where
 * empty means not given, and after a successful parse the strings become paths and optionals with
 * their defaults filled in.
 */
#include "app/ClientOptions.h"

#include <CLI/CLI.hpp>

#include "platform/device/DataFolder.h"

namespace cv {

std::variant<ClientOptions, int> ParseClientOptions(int argc, const char* const* argv) {
  CLI::App app{"Corvinelle, the dress-up game client"};
  ClientOptions options;
  std::string server;
  std::string config;
  std::string data;
  std::string content = CORVINELLE_SOURCE_DIR "/content";
  std::string script;
  std::string screenshots;
  app.add_option("--server", server, "the game server's address (replaces the configuration's server_url)");
  app.add_option("--config", config, "the shared configuration file (default: <data>/corvinelle.json)");
  app.add_option("--data", data, "the data folder (default: ~/.local/share/corvinelle/data)");
  app.add_option("--content", content, "the content folder (tables, layouts, sprites, sounds)")->capture_default_str();
  app.add_flag("--headless", options.m_Headless, "no window: the software (or null) renderer, driven by --script");
  std::string renderer = "software";
  app.add_option("--renderer", renderer, "headless drawing: software, or null (only screenshots are drawn)")
      ->check(CLI::IsMember({"software", "null"}))
      ->capture_default_str();
  app.add_option("--script", script, "run this script headless (see docs/scripting.md)");
  app.add_option("--seed", options.m_Seed, "the seed of the game's random numbers")->capture_default_str();
  app.add_option("--screenshots", screenshots, "where headless screenshots go (default: <data>/screenshots)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit() prints the help or the error and returns the library's own code; every code but 0 is
    // folded into 2.
    return app.exit(error) == 0 ? 0 : 2;
  }
  // The data folder is settled first because the next defaults lie under it: with only --data
  // /tmp/x the configuration is /tmp/x/corvinelle.json.
  options.m_Data = data.empty() ? DefaultDataFolder() : std::filesystem::path(data);
  options.m_Config = config.empty() ? options.m_Data / "corvinelle.json" : std::filesystem::path(config);
  options.m_Content = content;
  // The check on --renderer let only "software" and "null" through, so whatever is not null is
  // software.
  options.m_Renderer = renderer == "null" ? HeadlessRenderer::Null : HeadlessRenderer::Software;
  options.m_Screenshots = screenshots.empty() ? options.m_Data / "screenshots" : std::filesystem::path(screenshots);
  // Left unset when absent, so that the configuration's address stays in force.
  if (!server.empty()) {
    options.m_Server = server;
  }
  if (!script.empty()) {
    options.m_Script = script;
    options.m_Headless = true;
  }
  return options;
}

}  // namespace cv
