// Frame timing as the game reads it: scaled and unscaled deltas, totals and the frame count.
#pragma once

#include <cstdint>

namespace cv {

class Clock;

class Time {
 public:
  // A frame after a long stall advances timers by at most this much.
  static constexpr double kMaxDeltaTime = 1.0 / 3.0;

  explicit Time(const Clock& clock);

  float deltaTime = 0.0f;          // scaled by timeScale, clamped
  float unscaledDeltaTime = 0.0f;  // clamped, not scaled
  double time = 0.0;               // sum of deltaTime
  double unscaledTime = 0.0;       // sum of unscaledDeltaTime
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  // Wall-clock seconds since the previous frame, not clamped (the server clock follows it).
  double wallDeltaTime = 0.0;

  const Clock& GetClock() const { return *m_clock; }
  double RealtimeSinceStartup() const;

  // Starts a new frame: reads the clock and fills the fields above.
  void BeginFrame();

 private:
  const Clock* m_clock;
  double m_startMonotonic;
  double m_lastMonotonic;
};

}  // namespace cv
