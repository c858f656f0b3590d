// The live battle's jewel show: always ten pieces flying between two fixed points of the battle
// window; visual only, nothing is credited.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace cv {

class JewelMoveTrailBattle;
class LayoutBinder;

class JewelMoveTrailManagerBattle : public Component {
 public:
  static constexpr int kPieces = 10;

  Node* m_ShowRoot = nullptr;
  Node* m_JewelTemplate = nullptr;
  Node* m_StartPosObj = nullptr;
  Node* m_TargetPosObj = nullptr;
  std::vector<JewelMoveTrailBattle*> m_JewelMoveTrailList;

  // Ten pieces of a tenth each; the last, and any piece for which less than a tenth remains, takes
  // the rest (5: nine of 0 and one of 5).
  static std::vector<int> SplitJewels(int count);

  void ShowJewel(int count);

  void Bind(LayoutBinder& b);
};

}  // namespace cv
