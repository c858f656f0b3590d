/*
 * Shows a panel at full opacity, or fades it from opaque to transparent and deactivates it when
 * the fade ends.
 */
#include "core/PanelActionManager.h"

#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UIPanel.h"

namespace cv {

void PanelActionManager::Show() {
  if (m_Panel == nullptr) {
    return;
  }
  m_Panel->SetAlpha(1.0f);
  m_Panel->GetNode().SetActive(true);
}

void PanelActionManager::Hide() {
  if (m_Panel == nullptr) {
    return;
  }
  // The panel stays active throughout the fade, since an inactive one would not be drawn; CloseEnd
  // deactivates it at the end.
  GetScene()
      ->Tweens()
      .Value(1.0f, 0.0f, kFadeSeconds, [this](float alpha) { changeAlpha(alpha); })
      .SetEase(Ease::InOutQuart)
      .SetOwner(GetNode())
      .OnComplete([this] { CloseEnd(); });
}

void PanelActionManager::changeAlpha(float alpha) {
  if (m_Panel != nullptr) {
    m_Panel->SetAlpha(alpha);
  }
}

void PanelActionManager::CloseEnd() {
  if (m_Panel != nullptr) {
    m_Panel->GetNode().SetActive(false);
  }
}

void PanelActionManager::Bind(LayoutBinder& b) { b.Ref("m_Panel", m_Panel); }

}  // namespace cv
