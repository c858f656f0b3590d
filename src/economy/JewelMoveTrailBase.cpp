/*
 * Runs one jewel's flight as tweens owned by its node. SetData clears what the last flight left,
 * calls OnLaunched and queues the pop-up, the trail and the flight; the flight's end calls
 * MoveEnd, which shows the gain, starts the fade, calls OnLanded and queues the hide. m_Enable
 * stays true from SetData until that hide. Every tween and delayed call has the node as owner, so
 * a new SetData can cancel all of them at once.
 */
#include "economy/JewelMoveTrailBase.h"

#include "core/OptionalWidgets.h"
#include "platform/engine/Format.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"

namespace cv {
namespace {

void SetPanelAlpha(UIPanel* panel, float alpha) {
  if (panel != nullptr) {
    panel->SetAlpha(alpha);
  }
}

void SetScale(UIPanel* panel, float scale) {
  if (panel != nullptr) {
    panel->GetNode().localScale = {scale, scale, 1.0f};
  }
}

}  // namespace

// With a drawn delay of 0.3 s, the pop-up runs from 0.3 to 0.45 s, the trail shows at 1.3 s, the
// jewel lands at 2.3 s and is hidden at 4.3 s.
void JewelMoveTrailBase::SetData(Vec3 start, Vec3 target, int share) {
  m_Enable = true;
  m_AddJewel = share;
  Node& node = GetNode();
  TweenManager& tweens = GetScene()->Tweens();
  tweens.KillOwner(node);  // nothing of an earlier flight may move it
  node.SetActive(true);
  // A landing leaves both panels faded out and enlarged, so a reused jewel would stay invisible
  // without this reset. The jewel panel starts at scale 0 for the pop-up to grow it.
  SetPanelAlpha(m_JewelPanel, 1.0f);
  SetPanelAlpha(m_AddJewelPanel, 1.0f);
  SetScale(m_AddJewelPanel, 1.0f);
  SetScale(m_JewelPanel, 0.0f);
  node.localPosition = start;
  SetShown(m_AddJewelLabel != nullptr ? &m_AddJewelLabel->GetNode() : nullptr, false);
  SetShown(m_TrailObj, false);
  SetShown(m_HitEffect, false);
  // Called after m_AddJewel is set, because JewelMoveTrail reads the share from it.
  OnLaunched();

  Random& random = GetScene()->GetRandom();
  const float dx = random.Range(-kScatter, kScatter);
  const float dy = random.Range(-kScatter, kScatter);
  // Drawn once and shared by every step below, so jewels launched together spread out while each
  // keeps its own timing.
  const float delay = random.Range(0.0f, kMaxStartDelay);

  if (m_JewelPanel != nullptr) {
    tweens.Scale(m_JewelPanel->GetNode(), {1.0f, 1.0f, 1.0f}, kPopSeconds)
        .SetDelay(delay)
        .SetEase(Ease::InOutQuart)
        .SetOwner(node);
  }
  tweens.MoveLocal(node, start + Vec3{dx, dy, 1.0f}, kPopSeconds)
      .SetDelay(delay)
      .SetEase(Ease::InOutQuart)
      .SetOwner(node);
  tweens.DelayedCall(delay + kFlyAfter, [this] { SetShown(m_TrailObj, true); }).SetOwner(node);
  // Moves the same node as the pop-up, but starts 1 s after the delay, long after the 0.15 s
  // pop-up has ended, so the two never compete.
  tweens.MoveLocal(node, target, kFlySeconds)
      .SetDelay(delay + kFlyAfter)
      .SetEase(Ease::InOutQuart)
      .SetOwner(node)
      .OnComplete([this] { MoveEnd(); });
}

void JewelMoveTrailBase::MoveEnd() {
  Random& random = GetScene()->GetRandom();
  if (m_AddJewelLabel != nullptr) {
    m_AddJewelLabel->SetText(Format("+{0}", m_AddJewel));
    m_AddJewelLabel->GetNode().localPosition = {static_cast<float>(random.Range(-kLabelOffset, kLabelOffset)),
                                                static_cast<float>(random.Range(-kLabelOffset, kLabelOffset)), 0.0f};
    m_AddJewelLabel->GetNode().SetActive(true);
  }
  SetShown(m_TrailObj, false);
  if (m_HitEffect != nullptr) {
    // Switched off first, since an effect still active from before would not start again from
    // being switched on.
    m_HitEffect->SetActive(false);
    m_HitEffect->SetActive(true);
  }

  Node& node = GetNode();
  TweenManager& tweens = GetScene()->Tweens();
  for (UIPanel* panel : {m_JewelPanel, m_AddJewelPanel}) {
    if (panel != nullptr) {
      tweens.Value(1.0f, 0.0f, kFadeSeconds, [panel](float alpha) { panel->SetAlpha(alpha); })
          .SetEase(Ease::OutQuart)
          .SetOwner(node);
    }
  }
  if (m_JewelPanel != nullptr) {
    tweens.Scale(m_JewelPanel->GetNode(), {1.2f, 1.2f, 1.0f}, kPopSeconds).SetEase(Ease::InOutQuart).SetOwner(node);
  }
  if (m_AddJewelPanel != nullptr) {
    tweens.Scale(m_AddJewelPanel->GetNode(), {1.1f, 1.1f, 1.0f}, kPopSeconds).SetEase(Ease::InOutQuart).SetOwner(node);
  }
  // Outside the null checks, so the share is handed over even when the layout has no label or
  // panels.
  OnLanded();
  // The wait equals kFadeSeconds, so the jewel goes inactive just as the fade ends; a shorter wait
  // would cut the fade off.
  tweens
      .DelayedCall(kHideAfter,
                   [this] {
                     GetNode().SetActive(false);
                     m_Enable = false;
                   })
      .SetOwner(node);
}

void JewelMoveTrailBase::Bind(LayoutBinder& b) {
  b.Ref("m_TrailObj", m_TrailObj);
  b.Ref("m_HitEffect", m_HitEffect);
  b.Ref("m_JewelPanel", m_JewelPanel);
  b.Ref("m_AddJewelPanel", m_AddJewelPanel);
  b.Ref("m_AddJewelLabel", m_AddJewelLabel);
}

}  // namespace cv
