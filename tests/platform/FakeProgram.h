// A stand-in for a helper program (xdg-open, notify-send): a shell script in a test folder that
// writes the arguments it was given, one per line, to a file the test then reads.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace cv::test {

class FakeProgram {
 public:
  FakeProgram(const std::filesystem::path& folder, const std::string& name)
      : m_program(folder / name), m_output(folder / (name + ".args")) {
    std::ofstream(m_program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
    std::filesystem::permissions(m_program, std::filesystem::perms::owner_all);
  }

  const std::filesystem::path& Program() const { return m_program; }

  // The arguments of its run, once it has run (waits a few seconds for the child to finish).
  std::optional<std::vector<std::string>> WaitForArguments() const {
    for (int attempt = 0; attempt < 500 && !std::filesystem::exists(m_output); ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(m_output);
    if (!in) {
      return std::nullopt;
    }
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);) {
      arguments.push_back(line);
    }
    return arguments;
  }

  bool HasRun() const { return std::filesystem::exists(m_output); }

 private:
  std::filesystem::path m_program;
  std::filesystem::path m_output;
};

}  // namespace cv::test
