// An audio device that plays nothing and records every request, for headless runs and tests.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace cv {

struct PlayRecord {
  enum class Kind { Music, Effect };
  Kind kind = Kind::Effect;
  std::string name;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;

  friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

class SilentAudio final : public AudioDevice {
 public:
  SilentAudio() = default;

  void PlayMusic(std::string_view clipName, bool loop, float volume) override;
  void StopMusic() override { m_musicPlaying = false; }
  // Music stays "playing" until stopped: there is no clock here.
  bool IsMusicPlaying() const override { return m_musicPlaying; }
  void SetMusicVolume(float volume) override;
  float MusicVolume() const { return m_musicVolume; }

  void PlayEffect(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f) override;
  void StopEffects() override {}
  bool Preload(std::string_view) override { return true; }

  const std::vector<PlayRecord>& Played() const { return m_played; }
  void ClearPlayed() { m_played.clear(); }

 private:
  std::vector<PlayRecord> m_played;
  bool m_musicPlaying = false;
  float m_musicVolume = 1.0f;
};

}  // namespace cv
