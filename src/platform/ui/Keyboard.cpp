/*
 * Turns a frame's input events into went-down and went-up flags and polls the source for held
 * keys, so a tap within one frame sets both flags.
 */
#include "platform/ui/Keyboard.h"

#include "platform/input/InputSource.h"

namespace cv {

void Keyboard::BeginFrame(const InputSource& source, const std::vector<InputEvent>& events) {
  m_wentDown.fill(false);
  m_wentUp.fill(false);
  for (const InputEvent& event : events) {
    // Auto-repeats of a held key are not new presses.
    if (event.type == InputEventType::KeyDown && !event.repeat) {
      m_wentDown[Index(event.key)] = true;
    } else if (event.type == InputEventType::KeyUp) {
      m_wentUp[Index(event.key)] = true;
    }
  }
  for (std::size_t i = 0; i < kCount; ++i) {
    m_down[i] = source.IsKeyDown(static_cast<Key>(i));
  }
}

}  // namespace cv
