// Sound output: one music player and one-shot effects. Clips are found by name as
// <content root>/sounds/<name>.wav (names may hold spaces and '#': "Casual Theme #5").
// Back ends: SDL2_mixer (MixerAudio) and a silent one that records what was played (SilentAudio).
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace cv {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Replaces the current music. volume 0..1 (clamped). A missing clip is logged once and stops
  // nothing.
  virtual void PlayMusic(std::string_view clipName, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;

  // Fire and forget. pitch 1 is the clip's own; 2 is an octave up and twice as fast.
  virtual void PlayEffect(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f) = 0;
  virtual void StopEffects() = 0;

  // Loads the clip now rather than at its first play; false if it does not exist or is broken.
  virtual bool Preload(std::string_view clipName) = 0;

 protected:
  AudioDevice() = default;
};

// The SDL2_mixer device, or a SilentAudio (logged) when no audio device can be opened.
std::unique_ptr<AudioDevice> CreateAudioDevice(const std::filesystem::path& contentRoot);

// <content root>/sounds/<name>.wav
std::filesystem::path ClipPath(const std::filesystem::path& contentRoot, std::string_view clipName);

}  // namespace cv
