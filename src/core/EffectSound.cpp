#include "core/EffectSound.h"

#include "core/GameServices.h"
#include "core/Main.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

void EffectSound::Play() const {
  // Item drawings also play outside the game scene (previews, tests), where there is no platform.
  if (!m_Mute && !m_Clip.empty() && Main::m_GameServices != nullptr) {
    Main::m_GameServices->audio.PlayEffect(m_Clip, m_Volume, 1.0f);
  }
}

void EffectSound::Bind(LayoutBinder& b) {
  b.Value("m_Clip", m_Clip);
  b.Value("m_Volume", m_Volume);
  b.Value("m_Mute", m_Mute);
}

}  // namespace cv
