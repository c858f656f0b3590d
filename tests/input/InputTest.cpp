/*
 * Checks two input sources that share one event form: a scripted one fed by Push, and one that
 * translates SDL's own event queue. In both, Poll is the step that hands over the waiting events.
 * The scripted tests also check the key and pointer state that Poll updates, and the SDL tests
 * push raw SDL events and compare the translated list.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInput.h"

namespace cv {
namespace {

using Type = InputEventType;

TEST(ScriptedInput, EventsComeOutInOrderAtTheNextPoll) {
  ScriptedInput input;
  input.Push(InputEvent::KeyDown(Key::W));
  // A tap is two events, down and up, which is why four pushes give five events.
  input.PushTap(10, 20);
  input.Push(InputEvent::Text("안녕"));
  input.Push(InputEvent::Simple(Type::Quit));
  EXPECT_FALSE(input.IsKeyDown(Key::W));  // nothing before the poll

  const auto& events = input.Poll();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].type, Type::KeyDown);
  EXPECT_EQ(events[1].type, Type::PointerDown);
  EXPECT_EQ(events[1].x, 10.0f);
  EXPECT_EQ(events[2].type, Type::PointerUp);
  EXPECT_EQ(events[3].text, "안녕");
  EXPECT_EQ(events[4].type, Type::Quit);
  EXPECT_TRUE(input.IsKeyDown(Key::W));
  EXPECT_FALSE(input.IsKeyDown(Key::A));
  EXPECT_FALSE(input.IsPointerDown());
  // The position stays where the tap ended, although the pointer is up again.
  EXPECT_EQ(input.PointerY(), 20.0f);
  EXPECT_TRUE(input.QuitRequested());
  // Events are handed out once; a poll with nothing new gives an empty list.
  EXPECT_TRUE(input.Poll().empty());
}

TEST(ScriptedInput, KeyboardStateFollowsKeysAndFocus) {
  ScriptedInput input;
  input.Push(InputEvent::KeyDown(Key::A));
  input.Push(InputEvent::KeyDown(Key::D));
  input.Push(InputEvent::KeyUp(Key::A));
  input.Push(InputEvent::PointerDown(1, 1));
  input.Poll();
  EXPECT_FALSE(input.IsKeyDown(Key::A));
  EXPECT_TRUE(input.IsKeyDown(Key::D));
  EXPECT_TRUE(input.IsPointerDown());
  // D and the pointer are still held and get no release event. Losing focus must let go of them,
  // or they would seem stuck.
  input.Push(InputEvent::Simple(Type::FocusLost));
  input.Poll();
  EXPECT_FALSE(input.IsKeyDown(Key::D));
  EXPECT_FALSE(input.IsPointerDown());
}

// Gives each test a window and an SdlInput with an empty queue. The window's size of 100 by 200
// matters, because the expected finger position and resize event are worked out from it.
class SdlEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      GTEST_SKIP() << "no SDL video driver (the tests set SDL_VIDEODRIVER=dummy)";
    }
    m_window = SDL_CreateWindow("input test", 0, 0, 100, 200, 0);
    ASSERT_NE(m_window, nullptr) << SDL_GetError();
    m_input = SdlInput::Create();
    ASSERT_NE(m_input, nullptr);
    m_input->Poll();  // drop what SDL queued while starting
  }
  void TearDown() override {
    // The input goes before the window and the video subsystem it was created on.
    m_input.reset();
    // TearDown also runs after a skipped SetUp, and then there is no window to destroy.
    if (m_window != nullptr) {
      SDL_DestroyWindow(m_window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }

  // SDL returns 1 when the event was queued and 0 when a filter dropped it. SDL copies the event,
  // so a caller may change its struct and push it again.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void PushKey(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    // Sets the scancode and no key symbol, so the translation has to go by the key's position.
    e.key.keysym.scancode = code;
    Push(e);
  }
  void PushWindow(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    e.window.windowID = SDL_GetWindowID(m_window);
    Push(e);
  }

  SDL_Window* m_window = nullptr;
  std::unique_ptr<SdlInput> m_input;
};

// Thirteen events go in and ten come out: F13, the mouse copy of the touch and the second pause
// signal are dropped.
TEST_F(SdlEvents, BecomeOurEventsInOrder) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F13);  // not one of ours: dropped
  PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 30;
  click.button.y = 40;
  click.button.windowID = SDL_GetWindowID(m_window);
  Push(click);
  click.button.which = SDL_TOUCH_MOUSEID;  // the mouse copy of a touch: the finger event counts
  Push(click);

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  finger.tfinger.windowID = SDL_GetWindowID(m_window);
  Push(finger);

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The target is a fixed array inside the event, so the text must stay short; this syllable takes
  // three bytes and a terminator in UTF-8.
  std::strcpy(text.text.text, "한");
  Push(text);
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  std::strcpy(editing.edit.text, "ㅎ");
  editing.edit.start = 1;
  Push(editing);

  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);  // still one pause
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);

  const auto& events = m_input->Poll();
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(events[0].type, Type::KeyDown);
  EXPECT_EQ(events[0].key, Key::W);
  EXPECT_EQ(events[1].type, Type::KeyUp);
  EXPECT_EQ(events[1].key, Key::Enter);
  EXPECT_EQ(events[2].type, Type::PointerDown);
  EXPECT_EQ(events[2].x, 30.0f);
  EXPECT_EQ(events[2].y, 40.0f);
  EXPECT_EQ(events[3].type, Type::PointerDown);
  // SDL's finger id 77 is not passed on; the first finger down becomes pointer 0.
  EXPECT_EQ(events[3].pointer, 0);
  // 0.5 of the width 100 and 0.25 of the height 200 both make 50.
  EXPECT_EQ(events[3].x, 50.0f);  // normalised finger position in output pixels
  EXPECT_EQ(events[3].y, 50.0f);
  EXPECT_EQ(events[4].type, Type::TextInput);
  EXPECT_EQ(events[4].text, "한");
  EXPECT_EQ(events[5].type, Type::TextEditing);
  EXPECT_EQ(events[5].editStart, 1);
  EXPECT_EQ(events[6].type, Type::FocusLost);
  EXPECT_EQ(events[7].type, Type::FocusGained);
  EXPECT_EQ(events[8].type, Type::WindowResized);
  // The pushed event carried no size, so these numbers have to come from the window itself.
  EXPECT_EQ(events[8].width, 100);
  EXPECT_EQ(events[8].height, 200);
  EXPECT_EQ(events[9].type, Type::Quit);
}

TEST_F(SdlEvents, TextInputIsOffUntilAsked) {
  m_input->Poll();
  // SDL 2 can turn text input on by itself when video starts, so the off state has to be brought
  // about by SdlInput.
  EXPECT_FALSE(SDL_IsTextInputActive());
  m_input->StartTextInput(0, 0, 50, 20);
  EXPECT_TRUE(m_input->IsTextInputActive());
  EXPECT_TRUE(SDL_IsTextInputActive());
  m_input->StopTextInput();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace cv
