/*
 * Appends each vibration request to a list in call order, so that callers can read back what was
 * asked for.
 */
#include "platform/vibrate/RecordingVibrator.h"

namespace cv {

void RecordingVibrator::Vibrate(int milliseconds) {
  // This call carries no amplitude, so the default is stored.
  m_calls.push_back({VibrationCall::Kind::Legacy, milliseconds, kDefaultAmplitude});
}

void RecordingVibrator::VibrateOneShot(int milliseconds, int amplitude) {
  m_calls.push_back({VibrationCall::Kind::OneShot, milliseconds, amplitude});
}

std::unique_ptr<Vibrator> CreateDesktopVibrator() { return std::make_unique<RecordingVibrator>(); }

}  // namespace cv
