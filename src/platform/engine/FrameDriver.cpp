/*
 * Drives scene frames at a fixed rate in two ways. The real driver keeps a running deadline and
 * sleeps until it, so the time a frame takes shortens the wait; the manual one moves its clock
 * instead of waiting.
 */
#include "platform/engine/FrameDriver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/engine/Clock.h"
#include "platform/engine/Scene.h"

namespace cv {

RealFrameDriver::RealFrameDriver(Scene& scene, const Clock& clock, int frameRate)
    : m_scene(&scene), m_clock(&clock), m_frameRate(frameRate > 0 ? frameRate : kDefaultFrameRate) {}

void RealFrameDriver::Run(const std::function<bool()>& keepRunning) {
  double next = m_clock->MonotonicSeconds();
  while (keepRunning()) {
    m_scene->Frame();
    const double period = 1.0 / m_frameRate;
    next += period;
    const double now = m_clock->MonotonicSeconds();
    // When at most one period late, the deadline is kept, so the next frame starts without a sleep
    // and the rate recovers.
    if (next < now - period) {
      next = now;  // fell behind (a stall): do not try to catch up in a burst
    }
    if (next > now) {
      std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    }
  }
}

ManualFrameDriver::ManualFrameDriver(Scene& scene, ManualClock& clock, int frameRate)
    : m_scene(&scene), m_clock(&clock), m_frameRate(frameRate > 0 ? frameRate : kDefaultFrameRate) {}

void ManualFrameDriver::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so code reading it during the frame sees the new time.
    m_clock->Advance(FrameSeconds());
    m_scene->Frame();
  }
}

void ManualFrameDriver::StepSeconds(double seconds) {
  // The small margin keeps a product like 3.0000000000000004 from becoming 4 frames.
  StepFrames(static_cast<int>(std::ceil(seconds * m_frameRate - 1e-9)));
}

}  // namespace cv
