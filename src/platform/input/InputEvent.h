// One input event. Mouse and touch are both pointers; positions are output pixels (top left
// origin, y down), the same space the renderer draws in.
#pragma once

#include <cstdint>
#include <string>

#include "platform/input/Key.h"

namespace cv {

enum class InputEventType : std::uint8_t {
  PointerDown,
  PointerMove,  // also while no button is held (mouse hover)
  PointerUp,
  TextInput,    // committed UTF-8 text
  TextEditing,  // IME composition in progress: text, editStart, editLength
  KeyDown,
  KeyUp,
  WindowResized,  // width, height: new output size in pixels
  FocusLost,      // window lost focus or was minimised; the game pauses
  FocusGained,
  RenderReset,  // the render device lost its textures; caches must reload
  Quit,
};

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  float x = 0.0f;  // pointer position
  float y = 0.0f;
  int pointer = 0;       // 0 for the mouse and the first finger; further fingers count up
  bool pressed = false;  // PointerMove: a button or finger is down
  Key key = Key::Unknown;
  bool repeat = false;  // KeyDown from auto-repeat
  std::string text;     // TextInput, TextEditing
  int editStart = 0;    // TextEditing: cursor within text, in characters
  int editLength = 0;
  int width = 0;  // WindowResized
  int height = 0;

  static InputEvent PointerDown(float x, float y, int pointer = 0);
  static InputEvent PointerMove(float x, float y, bool pressed, int pointer = 0);
  static InputEvent PointerUp(float x, float y, int pointer = 0);
  static InputEvent Text(std::string text);
  static InputEvent Editing(std::string text, int start, int length);
  static InputEvent KeyDown(Key key, bool repeat = false);
  static InputEvent KeyUp(Key key);
  static InputEvent Resized(int width, int height);
  static InputEvent Simple(InputEventType type);  // focus, reset, quit
};

}  // namespace cv
