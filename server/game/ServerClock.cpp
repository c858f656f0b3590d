#include "server/game/ServerClock.h"

#include <chrono>

namespace cv {

ServerClock::ServerClock(std::int64_t dayOffsetSeconds, Source source)
    : m_dayOffset(dayOffsetSeconds), m_source(std::move(source)) {
  if (!m_source) {
    m_source = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
}

std::int64_t ServerClock::Day(std::int64_t unixSeconds) const {
  const std::int64_t shifted = unixSeconds + m_dayOffset;
  // Floor division, so times before 1970 still fall in the right day.
  return shifted >= 0 ? shifted / kSecondsPerDay : -((-shifted + kSecondsPerDay - 1) / kSecondsPerDay);
}

}  // namespace cv
