/*
 * Cuts a jewel count into ten shares and sends one pooled jewel per share along the same path.
 * Start and target are first converted into the show root's space, so all three nodes must be
 * bound before a show.
 */
#include "economy/JewelMoveTrailManagerBattle.h"

#include "economy/JewelMoveTrailBattle.h"
#include "economy/JewelTrailPool.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

std::vector<int> JewelMoveTrailManagerBattle::SplitJewels(int count) {
  const int tenth = count / kPieces;
  std::vector<int> shares;
  int left = count;
  for (int n = kPieces; n >= 1; --n) {
    // The last round takes whatever is left, so the division's remainder is not lost: 25 has a
    // tenth of 2, giving nine pieces of 2 and a last one of 7.
    const int piece = n == 1 || left < tenth ? left : tenth;
    shares.push_back(piece);
    left -= piece;
  }
  return shares;
}

void JewelMoveTrailManagerBattle::ShowJewel(int count) {
  if (m_ShowRoot == nullptr || m_StartPosObj == nullptr || m_TargetPosObj == nullptr) {
    Log::Error("JewelMoveTrailManagerBattle: the show root, start or target is not set; nothing flies");
    return;
  }
  const Vec3 start = ToShowRoot(*m_ShowRoot, m_StartPosObj->WorldPosition());
  const Vec3 target = ToShowRoot(*m_ShowRoot, m_TargetPosObj->WorldPosition());
  for (const int share : SplitJewels(count)) {
    // When the pool yields no jewel, this share is skipped and the loop goes on.
    if (JewelMoveTrailBattle* jewel = TakeFreeTrail(m_JewelMoveTrailList, m_JewelTemplate, m_ShowRoot)) {
      jewel->SetData(start, target, share);
    }
  }
}

void JewelMoveTrailManagerBattle::Bind(LayoutBinder& b) {
  b.Ref("m_ShowRoot", m_ShowRoot);
  b.Ref("m_JewelTemplate", m_JewelTemplate);
  b.Ref("m_StartPosObj", m_StartPosObj);
  b.Ref("m_TargetPosObj", m_TargetPosObj);
}

}  // namespace cv
