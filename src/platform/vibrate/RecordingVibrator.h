// A vibrator that records every call instead of vibrating: the desktop's, and the tests' (which set
// the operating-system description to choose the API level).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/vibrate/Vibrator.h"

namespace cv {

struct VibrationCall {
  enum class Kind { Legacy, OneShot };
  Kind kind = Kind::Legacy;
  int milliseconds = 0;
  int amplitude = Vibrator::kDefaultAmplitude;

  friend bool operator==(const VibrationCall&, const VibrationCall&) = default;
};

class RecordingVibrator final : public Vibrator {
 public:
  static constexpr const char* kDesktopDescription = "Desktop (no vibrator) / API-26";

  explicit RecordingVibrator(std::string osDescription = kDesktopDescription)
      : m_description(std::move(osDescription)) {}

  std::string OperatingSystemDescription() const override { return m_description; }
  void Vibrate(int milliseconds) override;
  void VibrateOneShot(int milliseconds, int amplitude) override;

  const std::vector<VibrationCall>& Calls() const { return m_calls; }

 private:
  std::string m_description;
  std::vector<VibrationCall> m_calls;
};

}  // namespace cv
