/*
 * Turns a monotonic clock into frame deltas and totals, which hold still between calls to
 * BeginFrame.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/Clock.h"

namespace cv {

Time::Time(const Clock& clock)
    : m_clock(&clock), m_startMonotonic(clock.MonotonicSeconds()), m_lastMonotonic(m_startMonotonic) {}

double Time::RealtimeSinceStartup() const { return m_clock->MonotonicSeconds() - m_startMonotonic; }

void Time::BeginFrame() {
  const double now = m_clock->MonotonicSeconds();
  wallDeltaTime = std::max(0.0, now - m_lastMonotonic);
  m_lastMonotonic = now;
  // After a 2 s stall wallDeltaTime is 2, but at timeScale 1 the timers advance by a third of a
  // second.
  const double clamped = std::min(wallDeltaTime, kMaxDeltaTime);
  unscaledDeltaTime = static_cast<float>(clamped);
  deltaTime = static_cast<float>(clamped * static_cast<double>(timeScale));
  time += static_cast<double>(deltaTime);
  unscaledTime += clamped;
  ++frameCount;
}

}  // namespace cv
