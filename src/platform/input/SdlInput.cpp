/*
 * Drains SDL's queue once per poll and turns what the game needs into InputEvents, dropping the
 * rest. Mouse positions are scaled from window coordinates to output pixels, while finger
 * positions are multiplied by the pixel size. Finger slots, the focus flag and the text input flag
 * persist between polls, so later events are read against earlier ones.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <string>

#include "platform/base/Log.h"

namespace cv {

namespace {

// Scancodes name physical positions, so W, A, S and D keep their places on other keyboard layouts.
Key ToKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;  // Android's back button
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    default:
      break;
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    // F5 is four past F1 in both enumerations, so it maps to Key::F1 + 4. This needs F1 to F12 to
    // stay consecutive and in order in Key.
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  }
  return Key::Unknown;
}

// Window coordinates to output pixels (they differ on high-DPI screens).
struct WindowScale {
  float x = 1.0f;
  float y = 1.0f;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

// A window 800 wide with 1600 pixels gives a scale of 2, so a mouse x of 100 becomes 200. Without
// a window the scale stays 1 and the pixel size 0.
WindowScale ScaleOf(SDL_Window* window) {
  WindowScale scale;
  if (window == nullptr) {
    return scale;
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GetWindowSizeInPixels(window, &scale.pixelWidth, &scale.pixelHeight);
  // Guards the divisions against a window that reports no size.
  if (width > 0 && height > 0) {
    scale.x = static_cast<float>(scale.pixelWidth) / static_cast<float>(width);
    scale.y = static_cast<float>(scale.pixelHeight) / static_cast<float>(height);
  }
  return scale;
}

// Falls back to the focused window when the id is 0 or no longer names a window; the result can
// still be null.
SDL_Window* WindowOf(Uint32 windowId) {
  SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
  return window != nullptr ? window : SDL_GetKeyboardFocus();
}

}  // namespace

std::unique_ptr<SdlInput> SdlInput::Create() {
  // SDL counts these starts, so the destructor's SDL_QuitSubSystem gives back just this one.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Input: SDL events cannot start: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SdlInput>(Token{});
}

SdlInput::~SdlInput() {
  if (m_textActive) {
    SDL_StopTextInput();
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInput::StartTextInput(int x, int y, int width, int height) {
  // The reverse of the mouse conversion: callers pass output pixels, but SDL wants window
  // coordinates. At a scale of 2, an x of 200 becomes 100.
  const WindowScale scale = ScaleOf(SDL_GetKeyboardFocus());
  SDL_Rect area{static_cast<int>(static_cast<float>(x) / scale.x), static_cast<int>(static_cast<float>(y) / scale.y),
                static_cast<int>(static_cast<float>(width) / scale.x),
                static_cast<int>(static_cast<float>(height) / scale.y)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
  m_textActive = true;
}

void SdlInput::StopTextInput() {
  SDL_StopTextInput();
  m_textActive = false;
}

bool SdlInput::IsTextInputActive() const { return m_textActive; }

// Gives a finger the same small number from touch to release. Fingers 7 and 9 get 0 and 1; once 7
// lifts, a new finger 12 takes 0 while 9 keeps 1.
int SdlInput::PointerFor(std::int64_t finger, bool allocate) {
  for (std::size_t i = 0; i < m_fingers.size(); ++i) {
    if (m_fingers[i] == finger) {
      return static_cast<int>(i);
    }
  }
  // A move or release of a finger whose press was not seen gets no slot, and the caller drops the
  // event.
  if (!allocate) {
    return -1;
  }
  for (std::size_t i = 0; i < m_fingers.size(); ++i) {
    if (m_fingers[i] == -1) {
      m_fingers[i] = finger;
      return static_cast<int>(i);
    }
  }
  m_fingers.push_back(finger);
  return static_cast<int>(m_fingers.size() - 1);
}

void SdlInput::Collect(std::vector<InputEvent>& out) {
  // Checked on every poll, since SDL may have switched text input on after this object was made.
  if (!m_textActive && SDL_IsTextInputActive()) {
    SDL_StopTextInput();
  }
  // Losing focus and being minimised can both report the same change, so an event goes out just
  // when the state flips. The state starts as focused, so an initial gain adds nothing.
  const auto focus = [&](bool focused) {
    if (focused != m_focused) {
      m_focused = focused;
      out.push_back(InputEvent::Simple(focused ? InputEventType::FocusGained : InputEventType::FocusLost));
    }
  };
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
          break;  // touches arrive as finger events; only the left button points
        }
        const WindowScale scale = ScaleOf(WindowOf(event.button.windowID));
        const float x = static_cast<float>(event.button.x) * scale.x;
        const float y = static_cast<float>(event.button.y) * scale.y;
        out.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(x, y) : InputEvent::PointerUp(x, y));
        break;
      }
      case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
          break;
        }
        const WindowScale scale = ScaleOf(WindowOf(event.motion.windowID));
        // Without the left button held this is a hover, sent with pressed false.
        out.push_back(InputEvent::PointerMove(static_cast<float>(event.motion.x) * scale.x,
                                              static_cast<float>(event.motion.y) * scale.y,
                                              (event.motion.state & SDL_BUTTON_LMASK) != 0));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Only a press may claim a slot; moves and releases must find an existing one.
        const int pointer = PointerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (pointer < 0) {
          break;
        }
        const WindowScale scale = ScaleOf(WindowOf(event.tfinger.windowID));
        // SDL gives finger positions as fractions of the window, so 0.5 across 1600 pixels is 800.
        const float x = event.tfinger.x * static_cast<float>(scale.pixelWidth);
        const float y = event.tfinger.y * static_cast<float>(scale.pixelHeight);
        if (event.type == SDL_FINGERDOWN) {
          out.push_back(InputEvent::PointerDown(x, y, pointer));
        } else if (event.type == SDL_FINGERMOTION) {
          out.push_back(InputEvent::PointerMove(x, y, true, pointer));
        } else {
          out.push_back(InputEvent::PointerUp(x, y, pointer));
          // Freed after the release event has taken the number, so the next finger can reuse it.
          // The slot is kept rather than erased, as erasing would renumber the fingers after it.
          m_fingers[static_cast<std::size_t>(pointer)] = -1;
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const Key key = ToKey(event.key.keysym.scancode);
        // Unmapped keys are dropped here, so they do not share the Unknown entry in the held-key
        // table.
        if (key == Key::Unknown) {
          break;
        }
        out.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key, event.key.repeat != 0)
                                                : InputEvent::KeyUp(key));
        break;
      }
      case SDL_TEXTINPUT:
        // The text lives inside the SDL event, which the next SDL_PollEvent overwrites, so the
        // InputEvent takes its own copy.
        out.push_back(InputEvent::Text(event.text.text));
        break;
      case SDL_TEXTEDITING:
        out.push_back(InputEvent::Editing(event.edit.text, event.edit.start, event.edit.length));
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          // SDL sends this for resizes by the user and by the program alike. The event's own
          // numbers are window coordinates, so the pixel size is queried instead.
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const WindowScale scale = ScaleOf(WindowOf(event.window.windowID));
            out.push_back(InputEvent::Resized(scale.pixelWidth, scale.pixelHeight));
            break;
          }
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            focus(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            focus(true);
            break;
          default:
            break;
        }
        break;
      // Mobile systems report leaving and returning to the app this way; the same helper absorbs
      // any overlap with the window events.
      case SDL_APP_WILLENTERBACKGROUND:
        focus(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        focus(true);
        break;
      // Either reset means texture contents may be gone, so both lead to the same reload event.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        out.push_back(InputEvent::Simple(InputEventType::RenderReset));
        break;
      case SDL_QUIT:
        out.push_back(InputEvent::Simple(InputEventType::Quit));
        break;
      default:
        break;
    }
  }
}

}  // namespace cv
