/*
 * Keeps one window per kind, opened by its first line. Admit counts lines as written or held back;
 * EndedWindows reports and restarts the windows that are over. It takes no lock, so callers must
 * serialize their calls.
 */
#include "platform/base/LogRateLimit.h"

#include <chrono>

namespace cv {

LogRateLimit::LogRateLimit(int linesPerWindow, std::int64_t windowMs, Clock clock)
    : m_linesPerWindow(linesPerWindow), m_windowMs(windowMs), m_clock(std::move(clock)) {
  if (!m_clock) {
    m_clock = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
  }
}

bool LogRateLimit::Admit(std::string_view kind) {
  const std::int64_t now = m_clock();
  auto it = m_windows.find(kind);
  if (it == m_windows.end()) {
    it = m_windows.emplace(std::string(kind), Window{now, 0, 0}).first;
  }
  Window& window = it->second;
  // Restarts an expired window only if nothing was held back; otherwise the count would be lost
  // before EndedWindows reports it. Until then the kind stays blocked once its quota is used.
  if (now - window.m_Start >= m_windowMs && window.m_HeldBack == 0) {
    window = Window{now, 0, 0};
  }
  if (window.m_Written < m_linesPerWindow) {
    ++window.m_Written;
    return true;
  }
  ++window.m_HeldBack;
  return false;
}

std::vector<std::string> LogRateLimit::EndedWindows() {
  const std::int64_t now = m_clock();
  std::vector<std::string> lines;
  for (auto& [kind, window] : m_windows) {
    if (window.m_HeldBack > 0 && now - window.m_Start >= m_windowMs) {
      // Seconds are rounded up: 10001 ms is reported as 11 s.
      lines.push_back(kind + ": " + std::to_string(window.m_HeldBack) + " more such lines in " +
                      std::to_string((now - window.m_Start + 999) / 1000) + " s not written");
      window = Window{now, 0, 0};
    }
  }
  return lines;
}

}  // namespace cv
