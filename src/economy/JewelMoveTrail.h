// A flying jewel of a jewel gain the server has credited: the jewel labels hold its share back
// while it flies and show it when it lands, with the sound "a11". It credits nothing itself.
#pragma once

#include <cstdint>

#include "economy/JewelMoveTrailBase.h"

namespace cv {

class JewelMoveTrail final : public JewelMoveTrailBase {
 public:
  static constexpr const char* kLandingSound = "a11";

 protected:
  void OnLaunched() override;
  void OnLanded() override;

 private:
  // Lets the share held back, if any, into the labels.
  void ReleaseShare();

  std::int64_t m_HeldBack = 0;
};

}  // namespace cv
