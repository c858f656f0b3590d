// Runs scene frames: paced to a target rate in the game, stepped by hand in tests.
#pragma once

#include <functional>

namespace cv {

class Scene;
class ManualClock;
class Clock;

class FrameDriver {
 public:
  static constexpr int kDefaultFrameRate = 30;
  virtual ~FrameDriver() = default;
};

// Paces frames to the target rate on the real clock, sleeping between them.
class RealFrameDriver final : public FrameDriver {
 public:
  RealFrameDriver(Scene& scene, const Clock& clock, int frameRate = kDefaultFrameRate);

  void SetFrameRate(int frameRate) { m_frameRate = frameRate > 0 ? frameRate : kDefaultFrameRate; }
  int FrameRate() const { return m_frameRate; }

  // Runs frames until keepRunning() answers false (checked before every frame).
  void Run(const std::function<bool()>& keepRunning);

 private:
  Scene* m_scene;
  const Clock* m_clock;
  int m_frameRate;
};

// Steps frames on a manual clock without sleeping: each frame advances it by 1 / frameRate.
class ManualFrameDriver final : public FrameDriver {
 public:
  ManualFrameDriver(Scene& scene, ManualClock& clock, int frameRate = kDefaultFrameRate);

  void StepFrames(int frames);
  // Steps the number of whole frames that covers `seconds` (rounded up).
  void StepSeconds(double seconds);
  double FrameSeconds() const { return 1.0 / m_frameRate; }

 private:
  Scene* m_scene;
  ManualClock* m_clock;
  int m_frameRate;
};

}  // namespace cv
