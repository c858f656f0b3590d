/*
 * Turns a sound name into device calls: the name picks a table row and a clip, and the row's music
 * flag sends it to the single looping music player or to a one-shot effect. m_BGMAudioAource
 * records what is set on the music player even while the music switch is off, so ActiveBGM can
 * start it later. m_LastPlayBGMFileName keeps a repeated request from restarting the same track.
 */
#include "core/SFXManager.h"

#include <algorithm>

#include "core/OptionState.h"
#include "data/GameTableManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Scene.h"

namespace cv {

SFXManager::SFXManager(AudioDevice& device, const GameTableManager& tables) : m_Device(&device), m_Tables(&tables) {}

void SFXManager::PlaySound(std::string_view name, bool ignoreOption, float pitch) {
  std::string soundName(name);
  if (soundName == "Battle") {
    // The upper bound is left out, so the digit runs from 1 to 5.
    soundName = "Battle0" + std::to_string(Dice().Range(1, 6));
  }
  const SoundDataTable* row = m_Tables->Find_SDT_Table(soundName);
  const std::string* clip = FindSoundClip(soundName);

  if (row != nullptr && row->m_isBGM == 1) {
    const bool start = (SwitchOn(OptionTypeIndex::BGM) && soundName != m_LastPlayBGMFileName) || ignoreOption;
    // Compared before the next line overwrites the old clip; afterwards the two would match
    // whenever a clip was found.
    const bool sameClip = clip != nullptr && *clip == m_BGMAudioAource.m_Clip;
    m_BGMAudioAource = {clip != nullptr ? *clip : std::string(), true, row->m_fDefaultVolume};
    if (start && clip != nullptr) {
      m_Device->PlayMusic(*clip, true, row->m_fDefaultVolume);
    } else if (sameClip) {
      m_Device->SetMusicVolume(row->m_fDefaultVolume);  // the music already set keeps playing
    } else {
      m_Device->StopMusic();  // another clip went on the player, which stops the old one
    }
    m_LastPlayBGMFileName = soundName;
    return;
  }

  if (!SwitchOn(OptionTypeIndex::SoundFx) && !ignoreOption) {
    return;
  }
  if (clip != nullptr) {
    m_Device->PlayEffect(*clip, row != nullptr ? row->m_fDefaultVolume : kUnlistedVolume, pitch);
  }
}

void SFXManager::ActiveBGM(bool on) {
  if (on) {
    if (!m_BGMAudioAource.m_Clip.empty()) {
      m_Device->PlayMusic(m_BGMAudioAource.m_Clip, m_BGMAudioAource.m_Loop, m_BGMAudioAource.m_Volume);
    }
    return;
  }
  m_Device->StopMusic();
  // Forgetting the name lets PlaySound start the same track again; the clip stays set for
  // ActiveBGM(true).
  m_LastPlayBGMFileName.clear();
}

const std::string* SFXManager::FindSoundClip(std::string_view name) const {
  const auto found = std::find(m_AudioSource.begin(), m_AudioSource.end(), name);
  return found != m_AudioSource.end() ? &*found : nullptr;
}

bool SFXManager::SwitchOn(OptionTypeIndex index) const {
  return m_Options == nullptr || m_Options->GetOptionOnOffState(index);
}

Random& SFXManager::Dice() { return GetScene() != nullptr ? GetScene()->GetRandom() : m_OwnRandom; }

}  // namespace cv
