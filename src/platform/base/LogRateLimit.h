// Decides which lines of one kind reach the log: the first few of each window; the others are only
// counted, and the count is reported in one line when the window is over.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

class LogRateLimit {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds of a steady clock

  LogRateLimit(int linesPerWindow, std::int64_t windowMs, Clock clock = {});

  // Whether a line of `kind` is written now. `kind` names a call site, never text from outside, so
  // the kinds stay few.
  bool Admit(std::string_view kind);
  // One line per kind whose window is over and held back lines: how many, over how long.
  std::vector<std::string> EndedWindows();

 private:
  struct Window {
    std::int64_t m_Start = 0;
    int m_Written = 0;
    std::int64_t m_HeldBack = 0;
  };

  int m_linesPerWindow;
  std::int64_t m_windowMs;
  Clock m_clock;
  std::map<std::string, Window, std::less<>> m_windows;
};

}  // namespace cv
