/*
 * Turns server times into label texts and tells a label when to refresh. It holds no state: the
 * caller owns the timer that Due changes.
 */
#include "core/CountdownText.h"

#include <cmath>

#include "platform/engine/Format.h"

namespace cv {

bool CountdownText::Due(float& timer, float deltaTime) {
  timer -= deltaTime;
  if (timer >= 0.0f) {
    return false;
  }
  // Starts a full second afresh; the overshoot is dropped, so refreshes come slightly more than a
  // second apart.
  timer = kRefreshSeconds;
  return true;
}

std::int64_t CountdownText::SecondsLeft(std::int64_t endTime, double serverTime) {
  return static_cast<std::int64_t>(std::trunc(static_cast<double>(endTime) - serverTime));
}

std::string CountdownText::TimeText(std::int64_t seconds) {
  // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
  return cv::Format("{0:00}:{1:00}:{2:00}", static_cast<long long>(seconds / 3600),
                    static_cast<long long>((seconds / 60) % 60), static_cast<long long>(seconds % 60));
}

std::string CountdownText::LeftText(std::int64_t endTime, double serverTime) {
  const std::int64_t left = SecondsLeft(endTime, serverTime);
  return left > 0 ? TimeText(left) : std::string();
}

std::string CountdownText::ClockText(double serverTime) {
  constexpr std::int64_t kDay = 86400;
  const auto seconds = static_cast<std::int64_t>(std::floor(serverTime + kClockOffsetSeconds));
  // The second modulo keeps the result in 0 to 86399 even for a negative time, as % keeps the
  // sign.
  const std::int64_t ofDay = ((seconds % kDay) + kDay) % kDay;
  // Midnight and noon both give 0 here and are shown as 12.
  const std::int64_t hour = (ofDay / 3600) % 12;
  return cv::Format("{0:00}:{1:00}", static_cast<long long>(hour == 0 ? 12 : hour),
                    static_cast<long long>((ofDay / 60) % 60));
}

}  // namespace cv
