// Where input comes from: polled once per frame, giving that frame's events in order, and
// keeping the keyboard and pointer state those events imply. Back ends: SdlInput, ScriptedInput.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"

namespace cv {

class InputSource {
 public:
  virtual ~InputSource() = default;
  InputSource(const InputSource&) = delete;
  InputSource& operator=(const InputSource&) = delete;

  // The events since the last poll, oldest first. The reference lives until the next Poll.
  const std::vector<InputEvent>& Poll();

  bool IsKeyDown(Key key) const { return m_keys[static_cast<std::size_t>(key)]; }
  bool IsPointerDown() const { return m_pointerDown; }
  float PointerX() const { return m_pointerX; }  // last known position of pointer 0
  float PointerY() const { return m_pointerY; }
  bool QuitRequested() const { return m_quit; }

  // Text entry (shows the on-screen keyboard on phones, enables the IME on desktops). The area is
  // where the edited text is, in output pixels, so the IME can place its candidate list.
  virtual void StartTextInput(int x, int y, int width, int height) = 0;
  virtual void StopTextInput() = 0;
  virtual bool IsTextInputActive() const = 0;

 protected:
  InputSource() = default;
  // Appends the pending events in order.
  virtual void Collect(std::vector<InputEvent>& out) = 0;

 private:
  void Track(const InputEvent& event);

  std::vector<InputEvent> m_events;
  std::array<bool, static_cast<std::size_t>(Key::Count)> m_keys{};
  bool m_pointerDown = false;
  float m_pointerX = 0.0f;
  float m_pointerY = 0.0f;
  bool m_quit = false;
};

}  // namespace cv
