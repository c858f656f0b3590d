/*
 * Stands in for a real device by appending each play request to one list, music and effects
 * together in call order. Volumes are recorded clamped, pitches as given.
 */
#include "platform/audio/SilentAudio.h"

#include <algorithm>
#include <string>

namespace cv {

void SilentAudio::PlayMusic(std::string_view clipName, bool loop, float volume) {
  m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
  m_musicPlaying = true;
  m_played.push_back({PlayRecord::Kind::Music, std::string(clipName), m_musicVolume, 1.0f, loop});
}

// Adds no record; only MusicVolume shows the change.
void SilentAudio::SetMusicVolume(float volume) { m_musicVolume = std::clamp(volume, 0.0f, 1.0f); }

void SilentAudio::PlayEffect(std::string_view clipName, float volume, float pitch) {
  m_played.push_back({PlayRecord::Kind::Effect, std::string(clipName), std::clamp(volume, 0.0f, 1.0f), pitch, false});
}

}  // namespace cv
