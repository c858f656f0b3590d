// A log sink writing to a file that is rotated by size: when a line would pass the limit, the file
// becomes "<path>.1" (the older ones move up, the oldest is dropped) and a new one starts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Log.h"

namespace cv {

class RotatingLogFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 10 * 1024 * 1024;
  static constexpr int kDefaultKeptFiles = 3;

  // Nothing, with `error` set, when the file cannot be opened for appending.
  static std::unique_ptr<RotatingLogFile> Open(const std::filesystem::path& path, std::string& error,
                                               std::uintmax_t maxBytes = kDefaultMaxBytes,
                                               int keptFiles = kDefaultKeptFiles);

  // Writes one line as the default sink formats it, flushed at once.
  void Write(LogLevel level, std::string_view line);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  RotatingLogFile(std::filesystem::path path, std::uintmax_t maxBytes, int keptFiles);
  bool Reopen();
  void Rotate();

  std::filesystem::path m_path;
  std::uintmax_t m_maxBytes;
  int m_keptFiles;
  std::unique_ptr<std::FILE, Closer> m_file;
  std::uintmax_t m_size = 0;
};

}  // namespace cv
