/*
 * Gives the feedback for a finished purchase in one call; the effect and the panel are each
 * optional, and a missing one skips only its own part.
 */
#include "editor/BuyItemWindowSub.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageTextManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

void BuyItemWindowSub::BuyComplte() {
  Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(kBoughtText));
  if (m_BuyEffectObj != nullptr) {
    // Switching off first makes an effect still active from an earlier purchase start over.
    m_BuyEffectObj->SetActive(false);
    m_BuyEffectObj->SetActive(true);
  }
  if (m_MainPanel == nullptr || GetScene() == nullptr) {
    return;
  }
  // With the delay and the slide at 0.25 s each, the panel is away half a second after the call.
  GetScene()
      ->Tweens()
      .MoveLocalY(*m_MainPanel, kPanelHiddenY, kPanelSeconds)
      .SetDelay(kPanelDelay)
      .SetEase(Ease::OutQuart)
      .SetOwner(GetNode());
}

void BuyItemWindowSub::Bind(LayoutBinder& b) {
  b.Ref("m_MainPanel", m_MainPanel);
  b.Ref("m_BuyEffectObj", m_BuyEffectObj);
}

}  // namespace cv
