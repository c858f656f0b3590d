// The phone's vibrator as static operations, so any window can vibrate. Systems above API level 25
// get a one-shot vibration effect, older ones the legacy timed vibration.
#pragma once

#include <string_view>

namespace cv {

class Vibrator;

class Vibration1 {
 public:
  static constexpr int kPopMilliseconds = 50;
  static constexpr int kFirstEffectApiLevel = 26;

  // Takes the vibrator (not owned; null: vibrations do nothing) and reads its API level. Start-up
  // calls it once; a later call replaces the vibrator.
  static void Init(Vibrator* vibrator);
  // A short tap feedback; callers check the vibration switch first.
  static void VibratePop();
  static void VibrateAndroid(int milliseconds);

  // The two characters after "API-" as a decimal number, 0 when there is no such number (not a phone).
  static int ApiLevelFromDescription(std::string_view osDescription);
  static int ApiLevel() { return m_ApiLevel; }

 private:
  static inline Vibrator* m_Vibrator = nullptr;
  static inline int m_ApiLevel = 0;
};

}  // namespace cv
