/*
 * Keeps one vibrator and its API level for the whole program; Init must run before a vibration has
 * any effect, and the level picks the call used.
 */
#include "core/Vibration1.h"

#include <system_error>

#include "data/TableText.h"
#include "platform/vibrate/Vibrator.h"

namespace cv {

void Vibration1::Init(Vibrator* vibrator) {
  m_Vibrator = vibrator;
  m_ApiLevel = vibrator != nullptr ? ApiLevelFromDescription(vibrator->OperatingSystemDescription()) : 0;
}

void Vibration1::VibratePop() { VibrateAndroid(kPopMilliseconds); }

void Vibration1::VibrateAndroid(int milliseconds) {
  if (m_Vibrator == nullptr) {
    return;
  }
  if (m_ApiLevel >= kFirstEffectApiLevel) {
    m_Vibrator->VibrateOneShot(milliseconds, Vibrator::kDefaultAmplitude);
  } else {
    m_Vibrator->Vibrate(milliseconds);
  }
}

int Vibration1::ApiLevelFromDescription(std::string_view osDescription) {
  constexpr std::string_view kMarker = "API-";
  const std::size_t marker = osDescription.find(kMarker);
  if (marker == std::string_view::npos) {
    return 0;
  }
  int level = 0;
  // "API-33" gives 33. With nothing after the marker, substr yields an empty piece and the result
  // is 0, which selects the legacy vibration.
  return ParseTableInt(osDescription.substr(marker + kMarker.size(), 2), level) == std::errc() ? level : 0;
}

}  // namespace cv
