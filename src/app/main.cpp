// corvinelle: the game client. A desktop window by default; with --headless (or --script) the same
// game runs without a display, driven by a script. See README.md and docs/scripting.md.
#include <iostream>
#include <variant>

#include "app/ClientOptions.h"
#include "app/ClientSession.h"
#include "platform/config/SharedConfig.h"

int main(int argc, char** argv) {
  std::variant<cv::ClientOptions, int> parsed = cv::ParseClientOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) {
    return *exitCode;
  }
  const cv::ClientOptions& options = std::get<cv::ClientOptions>(parsed);
  cv::ConfigResult loaded = cv::LoadSharedConfig(options.m_Config);
  if (const auto* error = std::get_if<cv::ConfigError>(&loaded)) {
    std::cerr << "corvinelle: " << error->m_Message << "\n";
    return cv::kCannotStart;
  }
  cv::SharedConfig& config = std::get<cv::SharedConfig>(loaded);
  if (options.m_Server) {
    config.m_ServerUrl = *options.m_Server;
  }
  return options.m_Headless ? cv::RunHeadless(options, config) : cv::RunWindow(options, config);
}
