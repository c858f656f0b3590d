/*
 * Awake collects the effects and sounds once, and the other methods work on those stored pointers.
 * Before it has run, both lists are empty and the calls find nothing.
 */
#include "core/EffectPack.h"

#include "core/EffectSound.h"

namespace cv {

void EffectPack::Awake() {
  if (!m_initOnce) {
    return;
  }
  m_initOnce = false;
  m_Effects.clear();
  for (const auto& child : GetNode().Children()) {
    m_Effects.push_back(child.get());
  }
  m_AudioSources = GetNode().GetComponentsInChildren<EffectSound>(true);
  for (EffectSound* sound : m_AudioSources) {
    // Replaces whatever volume the sound had before.
    sound->m_Volume = kSoundVolume;
  }
}

Node* EffectPack::FindEffect(std::string_view name) const {
  for (Node* effect : m_Effects) {
    if (effect->Name() == name) {
      return effect;
    }
  }
  return nullptr;
}

void EffectPack::PlayEffect(std::string_view name) {
  if (name.empty()) {
    return;
  }
  // An unknown name also clears the effect last addressed.
  m_pCurOnEffect = FindEffect(name);
  if (m_pCurOnEffect == nullptr) {
    return;
  }
  // An effect that is already on must go off first, or switching it on would change nothing and it
  // would not restart.
  m_pCurOnEffect->SetActive(false);
  m_pCurOnEffect->SetActive(true);
  // Muted sounds are skipped inside Play.
  for (const EffectSound* sound : m_pCurOnEffect->GetComponentsInChildren<EffectSound>(true)) {
    sound->Play();
  }
}

void EffectPack::StopEffect(std::string_view name) {
  m_pCurOnEffect = FindEffect(name);
  if (m_pCurOnEffect != nullptr) {
    m_pCurOnEffect->SetActive(false);
  }
}

void EffectPack::StopEffects() {
  for (Node* effect : m_Effects) {
    effect->SetActive(false);
  }
}

void EffectPack::SetFXSoundOnOff(bool on) {
  for (EffectSound* sound : m_AudioSources) {
    sound->m_Mute = !on;
  }
}

}  // namespace cv
