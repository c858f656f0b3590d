// Text entry: clicking the widget focuses it (the platform's text input starts, so an IME can compose
// Korean); typed text goes in at the end up to the character limit, Backspace removes a character,
// Enter submits. Its label shows the text, the composition in progress and a blinking caret, or the
// default text when empty and not focused.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIPointerHandler.h"

namespace cv {

class LayoutBinder;
class UILabel;

class UIInput : public Component, public UIPointerHandler {
 public:
  static constexpr float kCaretBlinkSeconds = 0.5f;

  UIInput() = default;

  const std::string& Value() const { return m_value; }
  // Cut to the character limit; OnChange is called when it differs.
  void SetValue(std::string value);
  int CharacterLimit() const { return m_characterLimit; }
  void SetCharacterLimit(int characters) { m_characterLimit = characters; }
  const std::string& DefaultText() const { return m_defaultText; }
  void SetDefaultText(std::string text);
  const std::string& Composition() const { return m_composition; }
  UILabel* Label() const { return m_label; }
  bool IsFocused() const { return m_focused; }

  UIEvent& OnChangeEvent() { return m_onChange; }
  UIEvent& OnSubmitEvent() { return m_onSubmit; }

  // Called by the UI system.
  void Insert(std::string_view text);
  void SetComposition(std::string text);
  void Backspace();
  void Submit();
  void SetFocused(bool focused);

  void Awake() override;
  void Update() override;

  void Bind(LayoutBinder& b);

 private:
  void UpdateLabel();

  std::string m_value;
  std::string m_defaultText;
  std::string m_composition;
  int m_characterLimit = 0;  // characters (not bytes); 0: no limit
  UILabel* m_label = nullptr;
  bool m_focused = false;
  float m_blink = 0.0f;
  UIEvent m_onChange;
  UIEvent m_onSubmit;
};

}  // namespace cv
