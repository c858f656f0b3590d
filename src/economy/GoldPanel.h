// The currency strip at the top of the screen: the player's nickname, jewel total and point total.
// The jewel and nickname labels are written by UserData (SetJewel, SetNickName); the point total is
// derived from the items owned.
#pragma once

#include <cstdint>

#include "core/WindowBase.h"

namespace cv {

class UILabel;

class GoldPanel : public WindowBase {
 public:
  static constexpr int kMainPanelId = 200;
  static constexpr int kNickNameLabelId = 201;
  static constexpr int kJewelLabelId = 202;
  static constexpr int kPointLabelId = 204;

  UILabel* m_NickNameLabel = nullptr;
  UILabel* m_JewelLabel = nullptr;
  UILabel* m_PointLabel = nullptr;

  // Recomputes ownership (free items owned; pack items owned once their pack is bought), then the
  // point total.
  void UpdateBuyState();
  // m_Point = the sum of m_iPoint over items whose m_isBuy is exactly 1, shown.
  void UpdatePoint();
  void SetPoint(std::int64_t point);

 protected:
  void OnInitGUI() override;
};

}  // namespace cv
