// The purchase feedback: a toast, the purchase effect restarted, and the purchase panel sliding away.
#pragma once

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;

class BuyItemWindowSub : public Component {
 public:
  static constexpr int kBoughtText = 20036;
  static constexpr float kPanelDelay = 0.25f;
  static constexpr float kPanelSeconds = 0.25f;
  static constexpr float kPanelHiddenY = -1586.0f;

  // Scene-set.
  Node* m_MainPanel = nullptr;
  Node* m_BuyEffectObj = nullptr;

  void BuyComplte();

  void Bind(LayoutBinder& b);
};

}  // namespace cv
