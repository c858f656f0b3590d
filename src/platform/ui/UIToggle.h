// An on/off switch: a click flips it, the check widget shows while it is on, and OnChange is called
// whenever the value changes. Toggles of the same non-zero group under one UI root are exclusive.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIPointerHandler.h"

namespace cv {

class LayoutBinder;
class UIWidget;

class UIToggle : public Component, public UIPointerHandler {
 public:
  UIToggle() = default;

  bool Value() const { return m_value; }
  void SetValue(bool on, bool notify = true);
  int Group() const { return m_group; }
  void SetGroup(int group) { m_group = group; }
  UIWidget* Checkmark() const { return m_checkmark; }
  void SetCheckmark(UIWidget* widget);
  UIEvent& OnChangeEvent() { return m_onChange; }

  void Awake() override;
  void OnClick() override;
  bool ChangesStateOnClick() const override { return true; }

  void Bind(LayoutBinder& b);

 private:
  void UpdateLook() const;

  bool m_value = false;
  int m_group = 0;
  UIWidget* m_checkmark = nullptr;
  UIEvent m_onChange;
};

}  // namespace cv
