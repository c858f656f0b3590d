// The SDL2_mixer audio device. Effects are cached chunks; a pitch other than 1 plays a resampled
// copy of the chunk (cached per pitch, in hundredths).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace cv {

class MixerAudio final : public AudioDevice {
 public:
  // nullptr (logged) when SDL audio or the mixer cannot open a device.
  static std::unique_ptr<MixerAudio> Open(const std::filesystem::path& contentRoot);
  ~MixerAudio() override;

  void PlayMusic(std::string_view clipName, bool loop, float volume) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f) override;
  void StopEffects() override;
  bool Preload(std::string_view clipName) override;

  struct State;  // SDL_mixer objects; private to this library
  explicit MixerAudio(std::unique_ptr<State> state);

 private:
  std::unique_ptr<State> m_state;
};

}  // namespace cv
