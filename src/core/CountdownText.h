// The once-a-second labels: countdowns to an end time on the server clock ("01:02:05", hours not
// limited) and the Korean wall clock ("09:00"). Each label keeps its own refresh timer, which
// starts at 0 so that the first frame writes it.
#pragma once

#include <cstdint>
#include <string>

namespace cv {

struct CountdownText {
  static constexpr float kRefreshSeconds = 1.0f;
  // Korean time is nine hours ahead of the server clock's Unix seconds.
  static constexpr double kClockOffsetSeconds = 32400.0;

  // Lowers the timer by the frame time; true, with the timer back at one second, when it ran out.
  static bool Due(float& timer, float deltaTime);
  // Whole seconds from the server clock to the end time, truncated toward zero.
  static std::int64_t SecondsLeft(std::int64_t endTime, double serverTime);
  // "{0:00}:{1:00}:{2:00}": hours, minutes, seconds.
  static std::string TimeText(std::int64_t seconds);
  // The countdown to the end time; "" once it is over (0 seconds left or fewer).
  static std::string LeftText(std::int64_t endTime, double serverTime);
  // The server clock in Korean time as "hh:mm": 12-hour hours, two digits, no AM/PM mark.
  static std::string ClockText(double serverTime);
};

}  // namespace cv
