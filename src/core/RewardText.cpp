/*
 * Provides the slide-in that toasts and feed lines share, and refits a toast's background to its
 * text in LateUpdate.
 */
#include "core/RewardText.h"

#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

namespace cv {

void RewardText::SlideIn(Node& line, UIPanel* panel) {
  if (panel != nullptr) {
    panel->SetAlpha(1.0f);
  }
  // y returns to 0 too, undoing the rise of a reused line.
  line.localPosition = {kStartX, 0.0f, 0.0f};
  if (Scene* scene = line.GetScene()) {
    scene->Tweens().MoveLocalX(line, 0.0f, kSlideSeconds).SetEase(Ease::OutQuart).SetUnscaled();
  }
}

void RewardText::LateUpdate() {
  if (m_Bg != nullptr && m_MessageLabel != nullptr) {
    // A label printed 120 wide gives 2 * 120 + 100 = 340; the height is kept.
    m_Bg->SetSize({2.0f * m_MessageLabel->PrintedSize().x + kBgPadding, m_Bg->Height()});
  }
}

void RewardText::Bind(LayoutBinder& b) {
  b.Ref("m_MainPanel", m_MainPanel);
  b.Ref("m_MessageLabel", m_MessageLabel);
  b.Ref("m_Bg", m_Bg);
}

}  // namespace cv
