// Toasts: short texts that slide in, rise one step as each newer one arrives and fade after 2 s.
// Elements are pooled: made from the template under m_ShowRoot when none is free, reused after.
// Everything runs on unscaled time.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;
class RewardText;

class MessageTextManager : public Component {
 public:
  static constexpr float kStepHeight = 60.0f;
  static constexpr float kRiseSeconds = 0.1f;
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.5f;

  void AddMessage(std::string_view text);

  std::vector<RewardText*> m_MessageTextList;
  Node* m_ShowRoot = nullptr;          // set by the scene
  Node* m_RewardTextPrefab = nullptr;  // the element template, set by the scene

  void Bind(LayoutBinder& b);

 private:
  RewardText* GetFreeElement();
};

}  // namespace cv
