// One comment line of the live-battle feed: a player's name, a text and a heart count, slid in like
// a toast. It has no timer: the feed frees it with Disable.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;
class UILabel;
class UIPanel;

class RewardText2 : public Component {
 public:
  bool m_Enable = false;
  int m_UpCnt = 0;
  UIPanel* m_MainPanel = nullptr;
  UILabel* m_UserNameLabel = nullptr;
  UILabel* m_MessageLabel = nullptr;
  UILabel* m_HeartLabel = nullptr;

  void initialize(int heartCount, std::string_view userName, std::string_view text);
  // Hides the line and frees it.
  void Disable();

  void Bind(LayoutBinder& b);
};

}  // namespace cv
