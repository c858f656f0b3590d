// The keys the game reads, independent of SDL's key codes.
#pragma once

#include <cstdint>

namespace cv {

enum class Key : std::uint8_t {
  Unknown,
  W,
  A,
  S,
  D,
  Up,
  Down,
  Left,
  Right,
  Enter,
  Escape,
  Backspace,
  Delete,
  Tab,
  Space,
  Home,
  End,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count  // not a key: the number of entries
};

}  // namespace cv
