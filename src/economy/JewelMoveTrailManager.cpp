/*
 * Splits a gain into shares and launches one pooled jewel for each, from the given point to the
 * target object.
 */
#include "economy/JewelMoveTrailManager.h"

#include "economy/JewelMoveTrail.h"
#include "economy/JewelTrailPool.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

std::vector<int> JewelMoveTrailManager::SplitJewels(int count) {
  const int share = count <= kMaxJewels ? 1 : count / kMaxJewels;
  std::vector<int> shares;
  int left = count;
  // The last possible jewel takes all that is left, so the shares add up to count. A count of 2 *
  // kMaxJewels + 3 gives shares of 2 and a final 5; a count of 0 gives a single share of 0.
  for (int n = kMaxJewels - 1; n >= 0; --n) {
    const int piece = left >= share && n != 0 ? share : left;
    shares.push_back(piece);
    left -= piece;
    if (left == 0) {
      break;
    }
  }
  return shares;
}

void JewelMoveTrailManager::ShowJewel(int count, Vec2 startWorld) {
  if (m_ShowRoot == nullptr || m_TargetPosObj == nullptr) {
    Log::Error("JewelMoveTrailManager: the show root or the target is not set; the gain does not fly");
    return;
  }
  // SetData wants positions in the parent's space, so both world points are converted to the show
  // root's.
  const Vec3 start = ToShowRoot(*m_ShowRoot, startWorld);
  const Vec3 target = ToShowRoot(*m_ShowRoot, m_TargetPosObj->WorldPosition());
  for (const int share : SplitJewels(count)) {
    if (JewelMoveTrail* jewel = TakeFreeTrail(m_JewelMoveTrailList, m_JewelTemplate, m_ShowRoot)) {
      jewel->SetData(start, target, share);
    }
  }
}

void JewelMoveTrailManager::Bind(LayoutBinder& b) {
  b.Ref("m_ShowRoot", m_ShowRoot);
  b.Ref("m_JewelTemplate", m_JewelTemplate);
  b.Ref("m_TargetPosObj", m_TargetPosObj);
}

}  // namespace cv
