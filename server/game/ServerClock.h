// The server's clock: whole Unix seconds (a fixed source in tests) and the day number that the daily
// counters follow. A day starts at UTC midnight moved back by the offset (32400 for midnight in Seoul).
#pragma once

#include <cstdint>
#include <functional>

namespace cv {

class ServerClock {
 public:
  static constexpr std::int64_t kSecondsPerDay = 86400;
  using Source = std::function<std::int64_t()>;

  explicit ServerClock(std::int64_t dayOffsetSeconds = 0, Source source = {});

  std::int64_t Now() const { return m_source(); }
  std::int64_t Day(std::int64_t unixSeconds) const;

 private:
  std::int64_t m_dayOffset;
  Source m_source;
};

}  // namespace cv
