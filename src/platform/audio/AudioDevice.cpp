/*
 * Chooses the audio back end and builds clip paths. CreateAudioDevice tries the mixer first and
 * falls back to the silent recorder, so its caller gets a usable device even on a machine without
 * sound.
 */
#include "platform/audio/AudioDevice.h"

#include <string>

#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/base/Log.h"

namespace cv {

std::unique_ptr<AudioDevice> CreateAudioDevice(const std::filesystem::path& contentRoot) {
  if (auto mixer = MixerAudio::Open(contentRoot)) {
    return mixer;
  }
  Log::Warn("Audio: no sound device; running silent");
  return std::make_unique<SilentAudio>();
}

std::filesystem::path ClipPath(const std::filesystem::path& contentRoot, std::string_view clipName) {
  return contentRoot / "sounds" / (std::string(clipName) + ".wav");
}

}  // namespace cv
