/*
 * Edits a UTF-8 string at its end and mirrors it into a label. Insert and Backspace both go
 * through SetValue, which applies the limit, refreshes the label and fires onChange. Composition
 * text is kept apart from the value until Insert delivers the finished text.
 */
#include "platform/ui/UIInput.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"

namespace cv {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

std::size_t CountChars(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    count += IsContinuation(c) ? 0u : 1u;
  }
  return count;
}

// The first `chars` characters of a UTF-8 text.
std::string_view Head(std::string_view text, std::size_t chars) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Cuts at the start of character number `chars`, so a multi-byte character is never split.
    if (!IsContinuation(text[i]) && seen++ == chars) {
      return text.substr(0, i);
    }
  }
  return text;
}

}  // namespace

void UIInput::Awake() { UpdateLabel(); }

void UIInput::SetValue(std::string value) {
  if (m_characterLimit > 0) {
    value = std::string(Head(value, static_cast<std::size_t>(m_characterLimit)));
  }
  if (value == m_value) {
    return;
  }
  m_value = std::move(value);
  UpdateLabel();
  m_onChange.Invoke();
}

void UIInput::SetDefaultText(std::string text) {
  m_defaultText = std::move(text);
  UpdateLabel();
}

void UIInput::Insert(std::string_view text) {
  std::string clean;
  for (const char c : text) {
    // Drops control characters such as tab and newline; bytes of multi-byte characters are 0x80 or
    // above and pass.
    if (static_cast<unsigned char>(c) >= 0x20u && c != 0x7F) {
      clean.push_back(c);
    }
  }
  if (m_characterLimit > 0) {
    const std::size_t have = CountChars(m_value);
    const auto limit = static_cast<std::size_t>(m_characterLimit);
    // With a limit of 5 and 3 characters present, 2 more fit. The test avoids unsigned wrap-around
    // when the value is already at or over the limit.
    clean = std::string(Head(clean, have >= limit ? 0 : limit - have));
  }
  m_composition.clear();
  if (clean.empty()) {
    // SetValue will not run, so the label must be refreshed here to remove the cleared
    // composition.
    UpdateLabel();
    return;
  }
  SetValue(m_value + clean);
}

void UIInput::SetComposition(std::string text) {
  m_composition = std::move(text);
  UpdateLabel();
}

void UIInput::Backspace() {
  if (!m_composition.empty() || m_value.empty()) {
    return;  // the IME edits its own composition
  }
  // Walks back to the character's first byte: a three-byte Korean syllable steps over two
  // continuation bytes and goes as a whole.
  std::size_t end = m_value.size() - 1;
  while (end > 0 && IsContinuation(m_value[end])) {
    --end;
  }
  SetValue(m_value.substr(0, end));
}

void UIInput::Submit() { m_onSubmit.Invoke(); }

void UIInput::SetFocused(bool focused) {
  if (focused == m_focused) {
    return;
  }
  m_focused = focused;
  // Restarting the phase makes the caret visible at once on focus.
  m_blink = 0.0f;
  if (!focused) {
    m_composition.clear();
  }
  UpdateLabel();
}

void UIInput::Update() {
  if (!m_focused) {
    return;
  }
  // The caret is on for the first half of each 1 second cycle. The label is rebuilt only when the
  // phase flips, as when m_blink goes from 0.48 to 0.52.
  const bool wasOn = std::fmod(m_blink, 2.0f * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  m_blink += GetTime().unscaledDeltaTime;
  const bool isOn = std::fmod(m_blink, 2.0f * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  if (wasOn != isOn) {
    UpdateLabel();
  }
}

void UIInput::UpdateLabel() {
  if (m_label == nullptr) {
    return;
  }
  if (!m_focused && m_value.empty()) {
    m_label->SetText(m_defaultText);
    return;
  }
  std::string shown = m_value;
  if (!m_composition.empty()) {
    shown += "[8888ff]" + m_composition + "[-]";  // the IME's unfinished syllable
  }
  if (m_focused && std::fmod(m_blink, 2.0f * kCaretBlinkSeconds) < kCaretBlinkSeconds) {
    shown += "|";
  }
  m_label->SetText(std::move(shown));
}

void UIInput::Bind(LayoutBinder& b) {
  b.Value("value", m_value);
  b.Value("defaultText", m_defaultText);
  b.Value("characterLimit", m_characterLimit);
  b.Ref("label", m_label);
  b.Event("onChange", m_onChange);
  b.Event("onSubmit", m_onSubmit);
}

}  // namespace cv
