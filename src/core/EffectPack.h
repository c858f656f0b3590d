// A set of named visual effects, the direct children of its object: an effect is restarted by
// switching it off and on, and the sounds below the set can be muted together.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace cv {

class EffectSound;

class EffectPack : public Component {
 public:
  static constexpr float kSoundVolume = 0.6f;

  std::vector<Node*> m_Effects;
  std::vector<EffectSound*> m_AudioSources;
  Node* m_pCurOnEffect = nullptr;  // the effect last addressed
  bool m_initOnce = true;

  // Once: the direct children become the effects, and every sound below plays at 0.6.
  void Awake() override;

  // The first effect of that name is switched off and on again and its sounds play; an empty name
  // does nothing.
  void PlayEffect(std::string_view name);
  void StopEffect(std::string_view name);
  void StopEffects();
  // false mutes every sound below the set, true unmutes them.
  void SetFXSoundOnOff(bool on);

 private:
  Node* FindEffect(std::string_view name) const;
};

}  // namespace cv
