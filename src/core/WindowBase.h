// What every window shares: a one-time widget lookup (InitGUI), and opening and closing guarded by
// m_isVisible with the standard show and hide effects. Windows without a background and a window
// panel show and hide their main panel at once.
#pragma once

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;
class UIPanel;

class WindowBase : public Component {
 public:
  static constexpr float kHideDelay = 0.5f;

  bool m_InitGUI = false;
  Node* m_MainPanel = nullptr;
  bool m_isVisible = false;
  UIPanel* m_BGPanel = nullptr;
  UIPanel* m_WindowPanel = nullptr;

  // Runs OnInitGUI once (from the start-up broadcast).
  void InitGUI() final;
  // Show effect, the window's own refresh, main panel shown, m_isVisible set; nothing when open.
  virtual void OpenWindow();
  // Hide effect, then HideWindow 0.5 s later; nothing when closed. Opening again meanwhile does
  // nothing, and the pending hide still hides the window.
  virtual void CloseWindow();
  // Main panel hidden, m_isVisible cleared.
  virtual void HideWindow();

  // Scene-set fields every window may have.
  void Bind(LayoutBinder& b);

 protected:
  // The window's own widget lookup and button wiring.
  virtual void OnInitGUI() {}
  // The window's own refresh, while opening.
  virtual void UpdateWindow() {}
  bool HasEffectPanels() const { return m_BGPanel != nullptr && m_WindowPanel != nullptr; }
};

}  // namespace cv
