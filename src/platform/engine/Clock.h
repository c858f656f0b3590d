// Where the engine reads the time: the real clock in the game, a manual one in tests.
#pragma once

#include <cstdint>

namespace cv {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a monotonic clock; only differences matter.
  virtual double MonotonicSeconds() const = 0;
  // Wall-clock time as seconds since the Unix epoch (UTC).
  virtual double UnixSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double MonotonicSeconds() const override;
  double UnixSeconds() const override;
};

// A clock that only moves when told to; both readings advance together.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double unixStart = 1'767'225'600.0) : m_unix(unixStart) {}

  double MonotonicSeconds() const override { return m_monotonic; }
  double UnixSeconds() const override { return m_unix; }

  void Advance(double seconds) {
    m_monotonic += seconds;
    m_unix += seconds;
  }
  void SetUnixSeconds(double unix) { m_unix = unix; }

 private:
  double m_monotonic = 0.0;
  double m_unix;
};

}  // namespace cv
