// The keyboard as the game reads it each frame: keys held, and keys that went down or up this frame
// (the town joystick moves on W, A, S, D).
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"

namespace cv {

class InputSource;

class Keyboard {
 public:
  bool IsDown(Key key) const { return m_down[Index(key)]; }
  bool WentDown(Key key) const { return m_wentDown[Index(key)]; }
  bool WentUp(Key key) const { return m_wentUp[Index(key)]; }

  // Takes the state after this frame's events.
  void BeginFrame(const InputSource& source, const std::vector<InputEvent>& events);

 private:
  static constexpr std::size_t kCount = static_cast<std::size_t>(Key::Count);
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  std::array<bool, kCount> m_down{};
  std::array<bool, kCount> m_wentDown{};
  std::array<bool, kCount> m_wentUp{};
};

}  // namespace cv
