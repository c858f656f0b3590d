/*
 * Passes each line through Prepared, which cuts and escapes it, to one replaceable sink. Write
 * sends every line; Limited first asks the rate limiter. One mutex guards both the sink and the
 * limiter, and it is held while the sink runs, so a sink must not log or replace the sink itself:
 * that would lock the mutex twice.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

#include "platform/base/EscapedText.h"
#include "platform/base/LogRateLimit.h"

namespace cv {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = [](LogLevel level, std::string_view line) {
    const std::string text = Log::Formatted(level, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
  };
  return sink;
}

LogRateLimit& RateLimit() {
  static LogRateLimit limit(Log::kLinesPerWindow, Log::kWindowMs);
  return limit;
}

// The line as written: escaped, and cut (on a character boundary) when it is too long.
std::string Prepared(std::string_view line) {
  if (line.size() <= Log::kMaxLineBytes) {
    return EscapedText(line);
  }
  std::size_t cut = Log::kMaxLineBytes;
  // Steps back over UTF-8 continuation bytes (10xxxxxx). If a two-byte character starts at 1023,
  // the cut moves from 1024 to 1023 and both its bytes count as left out.
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  return EscapedText(line.substr(0, cut)) + " ... (" + std::to_string(line.size() - cut) + " more bytes)";
}

// Callers hold SinkMutex.
void WriteLocked(LogLevel level, std::string_view line) {
  // An empty sink discards the line.
  if (CurrentSink()) {
    CurrentSink()(level, Prepared(line));
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // The server logs from several threads; the client from one.
  const std::lock_guard lock(SinkMutex());
  WriteLocked(level, line);
}

void Log::Limited(LogLevel level, std::string_view kind, std::string_view line) {
  const std::lock_guard lock(SinkMutex());
  // Summaries of any kind are written here, before Admit: it will not restart a window that still
  // has held-back lines to report.
  for (const std::string& summary : RateLimit().EndedWindows()) {
    WriteLocked(LogLevel::Warn, summary);
  }
  if (RateLimit().Admit(kind)) {
    WriteLocked(level, line);
  }
}

std::string Log::Formatted(LogLevel level, std::string_view line) {
  const char* tag = level == LogLevel::Info ? "[info] " : level == LogLevel::Warn ? "[warn] " : "[error] ";
  std::string text(tag);
  text.append(line);
  text.push_back('\n');
  return text;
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

// Puts back the sink found at construction, so nested captures must end in reverse order.
LogCapture::~LogCapture() { Log::SetSink(std::move(m_previous)); }

}  // namespace cv
