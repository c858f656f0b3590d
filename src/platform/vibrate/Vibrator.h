// The vibrator service: a timed vibration the old way, or a one-shot vibration effect on systems
// that have effects. The operating-system description tells the game which of the two to use.
#pragma once

#include <memory>
#include <string>

namespace cv {

class Vibrator {
 public:
  // The system's own strength for one-shot effects.
  static constexpr int kDefaultAmplitude = -1;

  virtual ~Vibrator() = default;
  Vibrator(const Vibrator&) = delete;
  Vibrator& operator=(const Vibrator&) = delete;

  // Like "Android OS 14 / API-34 (UP1A.231005.007/...)"; the API level follows "API-".
  virtual std::string OperatingSystemDescription() const = 0;
  // The legacy timed vibration.
  virtual void Vibrate(int milliseconds) = 0;
  // A one-shot vibration effect; amplitude 1..255 or kDefaultAmplitude.
  virtual void VibrateOneShot(int milliseconds, int amplitude) = 0;

 protected:
  Vibrator() = default;
};

// The desktop's vibrator: a RecordingVibrator that reports API level 26, the first level with
// one-shot effects, so desktop runs take the same path as current phones.
std::unique_ptr<Vibrator> CreateDesktopVibrator();

}  // namespace cv
