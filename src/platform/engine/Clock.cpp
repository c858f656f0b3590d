/*
 * Reads the standard library clocks as fractional seconds; the steady one does not jump when the
 * wall clock is set.
 */
#include "platform/engine/Clock.h"

#include <chrono>

namespace cv {

double SystemClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::UnixSeconds() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace cv
