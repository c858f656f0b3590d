// A flying jewel of the live battle's show: it lands like a jewel of a gain, plays "a10" and
// leaves the jewel labels alone.
#pragma once

#include "economy/JewelMoveTrailBase.h"

namespace cv {

class JewelMoveTrailBattle final : public JewelMoveTrailBase {
 public:
  static constexpr const char* kLandingSound = "a10";

 protected:
  void OnLanded() override;
};

}  // namespace cv
