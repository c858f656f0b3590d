#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

namespace cv {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = [](LogLevel level, std::string_view line) {
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warn ? "warn" : "error";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
  };
  return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // The server logs from several threads; the client from one.
  const std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    CurrentSink()(level, line);
  }
}

Log::Sink Log::SetSink(Sink sink) {
  const std::lock_guard lock(SinkMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
  m_previous = Log::SetSink([this](LogLevel, std::string_view line) {
    m_text.append(line);
    m_text.push_back('\n');
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(m_previous)); }

}  // namespace cv
