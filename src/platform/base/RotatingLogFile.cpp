/*
 * Appends formatted lines to a file and tracks its size in memory, so that Write can rotate before
 * a line would pass the limit. Open and Rotate both go through Reopen, which sets the file handle
 * and the size together. There is no lock here.
 */
#include "platform/base/RotatingLogFile.h"

namespace cv {

std::unique_ptr<RotatingLogFile> RotatingLogFile::Open(const std::filesystem::path& path, std::string& error,
                                                       std::uintmax_t maxBytes, int keptFiles) {
  std::unique_ptr<RotatingLogFile> file(new RotatingLogFile(path, maxBytes, keptFiles));
  if (!file->Reopen()) {
    error = "cannot open the log file " + path.string() + " for appending";
    return nullptr;
  }
  return file;
}

RotatingLogFile::RotatingLogFile(std::filesystem::path path, std::uintmax_t maxBytes, int keptFiles)
    : m_path(std::move(path)), m_maxBytes(maxBytes), m_keptFiles(keptFiles) {}

bool RotatingLogFile::Reopen() {
  m_file.reset(std::fopen(m_path.c_str(), "a"));
  std::error_code ignored;
  // Opening for append keeps old content, so its size counts towards the limit.
  const std::uintmax_t size = std::filesystem::file_size(m_path, ignored);
  m_size = ignored ? 0 : size;
  return m_file != nullptr;
}

void RotatingLogFile::Rotate() {
  m_file.reset();
  std::error_code ignored;  // a missing older file is no reason to stop logging
  const auto numbered = [&](int n) { return std::filesystem::path(m_path.string() + "." + std::to_string(n)); };
  std::filesystem::remove(numbered(m_keptFiles), ignored);
  // Moves from the highest number down so that no file is overwritten before it has moved. With 3
  // kept files, .3 is removed, .2 becomes .3, .1 becomes .2, and the current file becomes .1.
  for (int n = m_keptFiles - 1; n >= 1; --n) {
    std::filesystem::rename(numbered(n), numbered(n + 1), ignored);
  }
  if (m_keptFiles > 0) {
    std::filesystem::rename(m_path, numbered(1), ignored);
  } else {
    std::filesystem::remove(m_path, ignored);
  }
  Reopen();
}

void RotatingLogFile::Write(LogLevel level, std::string_view line) {
  const std::string text = Log::Formatted(level, line);
  // An empty file is never rotated, so a line longer than the limit is still written whole.
  if (m_size > 0 && m_size + text.size() > m_maxBytes) {
    Rotate();
  }
  // Without an open file, as after a failed reopen, the line is dropped.
  if (m_file) {
    std::fwrite(text.data(), 1, text.size(), m_file.get());
    std::fflush(m_file.get());
    m_size += text.size();
  }
}

}  // namespace cv
