// A flying jewel of a jewel gain: its landing adds its share to the jewel total and plays "a11".
#pragma once

#include "economy/JewelMoveTrailBase.h"

namespace cv {

class JewelMoveTrail final : public JewelMoveTrailBase {
 public:
  static constexpr const char* kLandingSound = "a11";

 protected:
  void OnLanded() override;
};

}  // namespace cv
