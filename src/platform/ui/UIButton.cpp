/*
 * Turns a button's enabled and pressed flags into the colour and sprite of its target widget.
 * Setters and OnPress change a field and then call UpdateLook, which does nothing until Awake has
 * recorded the target's own colour. Click is the one place that runs the listeners.
 */
#include "platform/ui/UIButton.h"

#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UISprite.h"

namespace cv {

namespace {

// Rounds to the nearest step: 200 by 210 gives 42127 / 255 = 165, and a factor of 255 leaves the
// other value unchanged.
Color Multiply(Color a, Color b) {
  const auto mul = [](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>((static_cast<int>(x) * static_cast<int>(y) + 127) / 255);
  };
  return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

}  // namespace

void UIButton::Awake() {
  if (m_target == nullptr) {
    m_target = GetComponent<UIWidget>();
  }
  // Taken once, before any tint is applied, so a later Awake can't mistake a tinted colour for the
  // normal one.
  if (m_target != nullptr && !m_normalColorKnown) {
    m_normalColor = m_target->GetColor();
    m_normalColorKnown = true;
  }
  if (auto* sprite = dynamic_cast<UISprite*>(m_target); sprite != nullptr && m_normalSprite.empty()) {
    m_normalSprite = sprite->SpriteName();
  }
  UpdateLook();
}

void UIButton::SetButtonEnabled(bool enabled) {
  m_isEnabled = enabled;
  // OnPress ignores the release while disabled, so a press left set here would show again on
  // enabling.
  if (!enabled) {
    m_pressed = false;
  }
  UpdateLook();
}

void UIButton::SetNormalSprite(std::string name) {
  m_normalSprite = std::move(name);
  UpdateLook();
}

void UIButton::SetPressedSprite(std::string name) {
  m_pressedSprite = std::move(name);
  UpdateLook();
}

void UIButton::SetDisabledSprite(std::string name) {
  m_disabledSprite = std::move(name);
  UpdateLook();
}

void UIButton::SetPressedColor(Color color) {
  m_pressedColor = color;
  UpdateLook();
}

void UIButton::SetDisabledColor(Color color) {
  m_disabledColor = color;
  UpdateLook();
}

void UIButton::Click() {
  if (m_isEnabled) {
    m_onClick.Invoke();
  }
}

void UIButton::OnPress(bool pressed, const UIPointer& /*pointer*/) {
  if (m_isEnabled) {
    m_pressed = pressed;
    UpdateLook();
  }
}

// Disabled wins over pressed.
void UIButton::UpdateLook() {
  if (m_target == nullptr || !m_normalColorKnown) {
    return;  // not awake yet: Awake takes the target's look first
  }
  const std::string* sprite = &m_normalSprite;
  Color tint = kWhite;
  if (!m_isEnabled) {
    tint = m_disabledColor;
    if (!m_disabledSprite.empty()) sprite = &m_disabledSprite;
  } else if (m_pressed) {
    tint = m_pressedColor;
    if (!m_pressedSprite.empty()) sprite = &m_pressedSprite;
  }
  // Starts from the stored normal colour, not the current one, so repeated changes don't darken
  // the target step by step.
  m_target->SetColor(Multiply(m_normalColor, tint));
  if (auto* target = dynamic_cast<UISprite*>(m_target); target != nullptr && !sprite->empty()) {
    target->SetSpriteName(*sprite);
  }
}

void UIButton::Bind(LayoutBinder& b) {
  b.Event("onClick", m_onClick);
  b.Ref("target", m_target);
  b.Value("isEnabled", m_isEnabled);
  b.Value("normalSprite", m_normalSprite);
  b.Value("pressedSprite", m_pressedSprite);
  b.Value("disabledSprite", m_disabledSprite);
  b.Value("pressedColor", m_pressedColor);
  b.Value("disabledColor", m_disabledColor);
}

}  // namespace cv
