// Makes a jewel gain visible: splits it into at most ten flying jewels that travel from a start
// point to the currency panel's jewel counter. The gain is the server's, already in (or about to be
// in) the jewel total an answer sets; the labels count it up as the shares land.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace cv {

class JewelMoveTrail;
class LayoutBinder;

class JewelMoveTrailManager : public Component {
 public:
  static constexpr int kMaxJewels = 10;

  Node* m_ShowRoot = nullptr;  // the flying jewels' parent
  Node* m_JewelTemplate = nullptr;
  Node* m_TargetPosObj = nullptr;  // at the panel's jewel counter
  std::vector<JewelMoveTrail*> m_JewelMoveTrailList;

  // The shares of a gain, in sending order: 1 each up to 10, otherwise a tenth each, the last one
  // taking the rest (5: five of 1; 25: nine of 2 and one of 7; 0: one of 0).
  static std::vector<int> SplitJewels(int count);

  // Sends the jewels of a gain of `count` from a world position; the answer that granted it sets
  // the total, before or after.
  void ShowJewel(int count, Vec2 startWorld);

  void Bind(LayoutBinder& b);
};

}  // namespace cv
