/*
 * Builds input events, one factory per kind, so that callers set just the fields that kind uses.
 * Everything else keeps the defaults of InputEvent. Pointer kinds go through one local helper, and
 * the others start from Simple and add their own fields.
 */
#include "platform/input/InputEvent.h"

#include <utility>

namespace cv {

namespace {

// Fixes the pressed flag's meaning for the three pointer kinds: true on down, false on up, and
// whatever the caller saw on a move.
InputEvent Pointer(InputEventType type, float x, float y, int pointer, bool pressed) {
  InputEvent event;
  event.type = type;
  event.x = x;
  event.y = y;
  event.pointer = pointer;
  event.pressed = pressed;
  return event;
}

}  // namespace

InputEvent InputEvent::PointerDown(float x, float y, int pointer) {
  return Pointer(InputEventType::PointerDown, x, y, pointer, true);
}

InputEvent InputEvent::PointerMove(float x, float y, bool pressed, int pointer) {
  return Pointer(InputEventType::PointerMove, x, y, pointer, pressed);
}

InputEvent InputEvent::PointerUp(float x, float y, int pointer) {
  return Pointer(InputEventType::PointerUp, x, y, pointer, false);
}

// Taken by value and moved, so a temporary string is not copied again.
InputEvent InputEvent::Text(std::string text) {
  InputEvent event = Simple(InputEventType::TextInput);
  event.text = std::move(text);
  return event;
}

InputEvent InputEvent::Editing(std::string text, int start, int length) {
  InputEvent event = Simple(InputEventType::TextEditing);
  event.text = std::move(text);
  event.editStart = start;
  event.editLength = length;
  return event;
}

InputEvent InputEvent::KeyDown(Key key, bool repeat) {
  InputEvent event = Simple(InputEventType::KeyDown);
  event.key = key;
  event.repeat = repeat;
  return event;
}

InputEvent InputEvent::KeyUp(Key key) {
  InputEvent event = Simple(InputEventType::KeyUp);
  event.key = key;
  return event;
}

InputEvent InputEvent::Resized(int width, int height) {
  InputEvent event = Simple(InputEventType::WindowResized);
  event.width = width;
  event.height = height;
  return event;
}

// The type must be set here because a default event is a PointerMove.
InputEvent InputEvent::Simple(InputEventType type) {
  InputEvent event;
  event.type = type;
  return event;
}

}  // namespace cv
