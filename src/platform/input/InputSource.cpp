/*
 * Each poll empties the event list, lets the back end refill it through Collect, then replays it
 * through Track. The held state therefore already reflects the whole batch when the caller reads
 * its first event.
 */
#include "platform/input/InputSource.h"

namespace cv {

const std::vector<InputEvent>& InputSource::Poll() {
  m_events.clear();
  Collect(m_events);
  for (const InputEvent& event : m_events) {
    Track(event);
  }
  return m_events;
}

void InputSource::Track(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      m_keys[static_cast<std::size_t>(event.key)] = event.type == InputEventType::KeyDown;
      break;
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::PointerUp:
      // Further fingers still appear as events but do not move the tracked pointer.
      if (event.pointer == 0) {
        m_pointerX = event.x;
        m_pointerY = event.y;
        m_pointerDown = event.type != InputEventType::PointerUp && event.pressed;
      }
      break;
    case InputEventType::FocusLost:
      // Key releases are not delivered to an unfocused window: forget what was held.
      m_keys.fill(false);
      m_pointerDown = false;
      break;
    case InputEventType::Quit:
      // Stays set from here on; no event clears it.
      m_quit = true;
      break;
    default:
      break;
  }
}

}  // namespace cv
