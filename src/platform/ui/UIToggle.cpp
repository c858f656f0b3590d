/*
 * Clicks and code both change the value through SetValue, which turns off the rest of the group,
 * then updates the check widget, then fires the change event. Setting the value it already has
 * does nothing, so no event fires.
 */
#include "platform/ui/UIToggle.h"

#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace cv {

void UIToggle::Awake() { UpdateLook(); }

void UIToggle::SetCheckmark(UIWidget* widget) {
  m_checkmark = widget;
  UpdateLook();
}

void UIToggle::OnClick() {
  if (m_group != 0 && m_value) {
    return;  // one of a group stays on until another is chosen
  }
  SetValue(!m_value);
}

void UIToggle::SetValue(bool on, bool notify) {
  if (on == m_value) {
    return;
  }
  m_value = on;
  if (on && m_group != 0) {
    const Node* top = &GetNode();
    if (const UIRoot* root = GetNode().GetComponentInParent<UIRoot>()) {
      top = &root->GetNode();
    } else {
      while (top->Parent() != nullptr) top = top->Parent();
    }
    // The search starts at the UI root, or at the topmost node when there is none.
    for (UIToggle* other : top->GetComponentsInChildren<UIToggle>(true)) {
      if (other != this && other->m_group == m_group) {
        // Recursion stops here: a toggle being switched off skips the group step. Its event fires
        // before this toggle's own.
        other->SetValue(false, notify);
      }
    }
  }
  UpdateLook();
  if (notify) {
    m_onChange.Invoke();
  }
}

void UIToggle::UpdateLook() const {
  if (m_checkmark != nullptr) {
    m_checkmark->SetAlpha(m_value ? 1.0f : 0.0f);
  }
}

void UIToggle::Bind(LayoutBinder& b) {
  b.Value("value", m_value);
  b.Value("group", m_group);
  b.Ref("checkmark", m_checkmark);
  b.Event("onChange", m_onChange);
}

}  // namespace cv
