// The log of client and server: plain text lines for operators and tests; the player never sees them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cv {

enum class LogLevel { Info, Warn, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warn(std::string_view line) { Write(LogLevel::Warn, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Replaces the sink (stderr by default); returns the previous one so a test can restore it.
  static Sink SetSink(Sink sink);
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
