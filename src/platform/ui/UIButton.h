// A clickable widget: a click (press and release on it, no drag) calls its OnClick list. Its look
// follows its state: the target widget (a UISprite or other widget on the same node unless set)
// takes the normal, pressed or disabled sprite and colour. A disabled button still blocks the
// pointer but calls nothing.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIPointerHandler.h"

namespace cv {

class LayoutBinder;
class UIWidget;

class UIButton : public Component, public UIPointerHandler {
 public:
  UIButton() = default;

  UIEvent& OnClickEvent() { return m_onClick; }

  bool IsButtonEnabled() const { return m_isEnabled; }
  void SetButtonEnabled(bool enabled);
  bool IsPressed() const { return m_pressed; }

  // Sprites by state; an empty pressed or disabled sprite keeps the normal one.
  const std::string& NormalSprite() const { return m_normalSprite; }
  void SetNormalSprite(std::string name);
  void SetPressedSprite(std::string name);
  void SetDisabledSprite(std::string name);
  // Tints by state, multiplying the normal colour (the target's own colour when the button awakes).
  void SetPressedColor(Color color);
  void SetDisabledColor(Color color);

  UIWidget* Target() const { return m_target; }

  // Calls the OnClick list as a click would (when enabled).
  void Click();

  void Awake() override;
  void OnPress(bool pressed, const UIPointer& pointer) override;
  void OnClick() override { Click(); }

  void Bind(LayoutBinder& b);

 private:
  void UpdateLook();

  UIEvent m_onClick;
  UIWidget* m_target = nullptr;
  bool m_isEnabled = true;
  bool m_pressed = false;
  std::string m_normalSprite;
  std::string m_pressedSprite;
  std::string m_disabledSprite;
  Color m_normalColor = kWhite;
  Color m_pressedColor{210, 210, 210, 255};
  Color m_disabledColor{150, 150, 150, 255};
  bool m_normalColorKnown = false;
};

}  // namespace cv
