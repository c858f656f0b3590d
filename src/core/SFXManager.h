// Plays the game's music and sound effects by name. A name's sound-table row says whether it is
// music (looped on the one music player) and its volume; the option switches decide what may play.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/OptionTypeIndex.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"

namespace cv {

class AudioDevice;
class GameTableManager;
class OptionState;

class SFXManager : public Component {
 public:
  // Any name the table does not list plays as an effect at this volume.
  static constexpr float kUnlistedVolume = 0.6f;

  // The music player's settings: the clip on it, whether it loops and its volume. The device's music
  // channel is the player itself.
  struct MusicPlayer {
    std::string m_Clip;  // empty: no clip
    bool m_Loop = false;
    float m_Volume = 1.0f;
  };

  // Both are referenced, not owned, and must outlive the manager.
  SFXManager(AudioDevice& device, const GameTableManager& tables);

  // The switches that silence music and effects; null means every switch is on.
  void SetOptionState(const OptionState* options) { m_Options = options; }

  // "Battle" plays one of "Battle01" to "Battle05" at random. Music replaces the clip on the music
  // player and starts it when the music switch is on and it is not the music already set, or when
  // `ignoreOption`; an effect plays once unless the effect switch is off and not `ignoreOption`.
  void PlaySound(std::string_view name, bool ignoreOption, float pitch);
  // true: plays the music player's clip from its start; false: stops it and forgets the last music.
  void ActiveBGM(bool on);
  // The clip of that name in m_AudioSource, or null.
  const std::string* FindSoundClip(std::string_view name) const;

  // The clips the client can play, by name (content/sounds/<name>.wav); set by whoever builds the
  // scene.
  std::vector<std::string> m_AudioSource;
  MusicPlayer m_BGMAudioAource;
  std::string m_LastPlayBGMFileName;

 private:
  bool SwitchOn(OptionTypeIndex index) const;
  Random& Dice();

  AudioDevice* m_Device;
  const GameTableManager* m_Tables;
  const OptionState* m_Options = nullptr;
  Random m_OwnRandom;  // only when the manager is not in a scene
};

}  // namespace cv
