/*
 * Runs the open and close sequence for windows: opening starts the effect and refreshes the
 * content before the main panel becomes active, and closing with effects leaves the deactivation
 * to a scene timer.
 */
#include "core/WindowBase.h"

#include "core/CommonFuctions.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UIPanel.h"

namespace cv {

void WindowBase::InitGUI() {
  if (m_InitGUI) {
    return;
  }
  // Set before the hook runs, so a nested call returns at once.
  m_InitGUI = true;
  OnInitGUI();
}

void WindowBase::OpenWindow() {
  if (m_isVisible) {
    return;
  }
  if (HasEffectPanels()) {
    CommonFuctions::ShowWindowEffect(GetNode(), m_BGPanel, m_WindowPanel);
  }
  UpdateWindow();
  if (m_MainPanel != nullptr) {
    m_MainPanel->SetActive(true);
  }
  m_isVisible = true;
}

void WindowBase::CloseWindow() {
  if (!m_isVisible) {
    return;
  }
  if (!HasEffectPanels()) {
    HideWindow();
    return;
  }
  CommonFuctions::HideWindowEffect(GetNode(), m_BGPanel, m_WindowPanel);
  // The 0.5 s delay outlasts the 0.25 s hide tweens, so the panel stays active while they play.
  GetScene()->Tweens().DelayedCall(kHideDelay, [this] { HideWindow(); }).SetOwner(GetNode());
}

void WindowBase::HideWindow() {
  if (m_MainPanel != nullptr) {
    m_MainPanel->SetActive(false);
  }
  m_isVisible = false;
}

void WindowBase::Bind(LayoutBinder& b) {
  b.Ref("m_MainPanel", m_MainPanel);
  b.Ref("m_BGPanel", m_BGPanel);
  b.Ref("m_WindowPanel", m_WindowPanel);
}

}  // namespace cv
