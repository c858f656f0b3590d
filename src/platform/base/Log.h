// The log of client and server: plain text lines for operators and tests; the player never sees them.
// Every line is escaped (EscapedText) and capped, so text from outside cannot forge lines or flood it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cv {

enum class LogLevel { Info, Warn, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Bytes of a line kept before escaping; the rest is replaced by a count.
  static constexpr std::size_t kMaxLineBytes = 1024;
  // Lines of one kind written per window by the limited calls; the rest are counted in one line.
  static constexpr int kLinesPerWindow = 5;
  static constexpr std::int64_t kWindowMs = 10000;

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warn(std::string_view line) { Write(LogLevel::Warn, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);
  // For lines that outside input can repeat at will: at most kLinesPerWindow of `kind` (a constant
  // naming the call site) per window.
  static void Limited(LogLevel level, std::string_view kind, std::string_view line);

  // A line as the default sink writes it: "[info] ...", "[warn] ..." or "[error] ...", with a newline.
  static std::string Formatted(LogLevel level, std::string_view line);

  // Replaces the sink (stderr by default); returns the previous one so a test can restore it.
  static Sink SetSink(Sink sink);
};

// Sends the log to `sink` for the lifetime of the object, then back to the sink before.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(Log::Sink sink) : m_previous(Log::SetSink(std::move(sink))) {}
  ~ScopedLogSink() { Log::SetSink(std::move(m_previous)); }
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  Log::Sink m_previous;
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::string& Text() const { return m_text; }
  bool Contains(std::string_view needle) const { return m_text.find(needle) != std::string::npos; }

 private:
  std::string m_text;
  Log::Sink m_previous;
};

}  // namespace cv
