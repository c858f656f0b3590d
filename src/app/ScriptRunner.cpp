/*
 * Plays a parsed script against the app, command by command, until one fails, the session quits or
 * the list ends. Run resolves the if blocks itself and hands the other work to Execute, which
 * finds the target node where one is needed and acts on it. Results travel two ways: a non-empty
 * string is a failure, while the quit flag ends the run as passed. Both waits advance the game
 * through StepFrame, so a quit by the game is noticed after each of their frames.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "app/RoomStateNames.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UILabel.h"

namespace cv {
namespace {

using Op = ScriptCommand::Op;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

ScriptRunner::ScriptRunner(TestApp& app, ScriptHooks hooks, std::filesystem::path screenshots, std::string fileName)
    : m_App(app), m_Hooks(std::move(hooks)), m_Screenshots(std::move(screenshots)), m_FileName(std::move(fileName)) {}

// The hook runs before the frame and the quit question comes after it, so a quit raised during
// this frame is seen at once. Both hooks may be unset, and calling an empty std::function would
// throw.
bool ScriptRunner::StepFrame() {
  if (m_Hooks.beforeFrame) {
    m_Hooks.beforeFrame();
  }
  m_App.StepFrames(1);
  return !(m_Hooks.quitRequested && m_Hooks.quitRequested());
}

bool ScriptRunner::Wait(double seconds) {
  // Rounds up to whole frames: at 30 frames a second, 0.05 s is 1.5 and so takes 2 frames. The
  // tiny subtraction keeps a product that rounding error lifted just above a whole number from
  // costing an extra frame. Zero seconds runs none.
  const auto frames = static_cast<long>(std::ceil(seconds * FrameDriver::kDefaultFrameRate - 1e-9));
  for (long frame = 0; frame < frames; ++frame) {
    if (!StepFrame()) {
      return false;
    }
  }
  return true;
}

namespace {

// A path below the scene root; a segment "Name#N" is the N-th child of that name (list rows all
// carry their template's name), counting from 1.
Node* FindScriptPath(Node& root, std::string_view path) {
  // Goes down one segment per turn. An empty path gives the root itself, and a segment without a
  // match sets current to null, which ends the loop and is the result.
  Node* current = &root;
  while (!path.empty() && current != nullptr) {
    const std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    // Without a slash the rest must be emptied here: npos + 1 wraps to 0, so substr would return
    // the same path again and the loop would not advance.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    int wanted = 1;
    if (const std::size_t hash = segment.rfind('#'); hash != std::string_view::npos && hash + 1 < segment.size()) {
      int n = 0;
      const auto [end, ec] = std::from_chars(segment.data() + hash + 1, segment.data() + segment.size(), n);
      // The suffix counts only when everything after the last '#' is a number from 1 up: "Row#2"
      // seeks the second "Row", while "Row#0" and "Row#x" are looked up as literal names.
      if (ec == std::errc{} && end == segment.data() + segment.size() && n >= 1) {
        wanted = n;
        segment = segment.substr(0, hash);
      }
    }
    Node* next = nullptr;
    for (const auto& child : current->Children()) {
      // The count drops only on a matching name, so children with other names in between do not
      // shift the position.
      if (child->Name() == segment && --wanted == 0) {
        next = child.get();
        break;
      }
    }
    current = next;
  }
  return current;
}

}  // namespace

Node* ScriptRunner::Find(const ScriptTarget& target) const {
  return target.m_Id >= 0 ? m_App.FindById(target.m_Id) : FindScriptPath(m_App.GetScene().Root(), target.m_Path);
}

ScriptOutcome ScriptRunner::Run(const Script& script) {
  for (std::size_t index = 0; index < script.m_Commands.size(); ++index) {
    const ScriptCommand& command = script.m_Commands[index];
    // An if does not go through the missing-node failure in Execute: whatever Find gives, null
    // included, is passed to IsVisible.
    if (command.m_Op == Op::If && TestApp::IsVisible(Find(command.m_Target)) != command.m_Flag) {
      // The loop's own increment does the last step: with the end at index 5, index becomes 5 and
      // the next command is 6.
      index = command.m_BlockEnd;  // on to the command after its end
      continue;
    }
    bool quit = false;
    const std::string failure = Execute(command, quit);
    const std::string where = m_FileName + ":" + std::to_string(command.m_Line) + ": ";
    // Failure is tested before quit, so a command that reports both ends the run as failed.
    if (!failure.empty()) {
      return {ScriptOutcome::kFailed, where + command.m_Source + ": " + failure};
    }
    if (quit) {
      const bool byScript = command.m_Op == Op::Quit;
      return {ScriptOutcome::kPassed,
              where + (byScript ? "quit" : "the game quit during \"" + command.m_Source + "\"")};
    }
  }
  return {ScriptOutcome::kPassed, m_FileName + ": ran to its end"};
}

std::string ScriptRunner::Execute(const ScriptCommand& command, bool& quit) {
  Node* node = nullptr;
  // Only these commands need an existing node; past this check their cases below can dereference
  // it. For the others it stays null.
  if (command.m_Op == Op::Click || command.m_Op == Op::ExpectLabel || command.m_Op == Op::ExpectVisible) {
    node = Find(command.m_Target);
    if (node == nullptr) {
      return command.m_Target.m_Id >= 0 ? "no widget has this id" : "no node at this path";
    }
  }
  switch (command.m_Op) {
    case Op::Wait:
      quit = !Wait(command.m_Seconds);
      return {};
    case Op::WaitState:
      return WaitState(command, quit);
    case Op::Click:
      // Tested before the click, so a hidden widget fails the script instead of being clicked.
      if (!TestApp::IsVisible(node)) {
        return "not visible, so not clicked";
      }
      if (m_Hooks.beforeFrame) {
        m_Hooks.beforeFrame();
      }
      if (!m_App.Click(*node)) {
        return "has no widget to click";
      }
      break;
    case Op::Type:
      m_App.Type(command.m_Text);
      break;
    case Op::Hold:
      m_App.HoldKey(command.m_Key, command.m_Flag);
      break;
    case Op::Pause:
    case Op::Resume:
      m_App.SetFocus(command.m_Op == Op::Resume);
      break;
    case Op::ExpectLabel: {
      const UILabel* label = node->GetComponentInChildren<UILabel>(true);
      if (label == nullptr) {
        return "has no label";
      }
      if (label->Text() != command.m_Text) {
        return "expected " + Quoted(command.m_Text) + ", saw " + Quoted(label->Text());
      }
      return {};
    }
    case Op::ExpectVisible: {
      const bool visible = TestApp::IsVisible(node);
      if (visible != command.m_Flag) {
        return std::string("expected ") + (command.m_Flag ? "visible" : "hidden") + ", saw it " +
               (visible ? "visible" : "hidden");
      }
      return {};
    }
    case Op::Screenshot:
      return Screenshot(command);
    case Op::Quit:
      quit = true;
      return {};
    case Op::If:  // decided by Run
    case Op::End:
      return {};
  }
  // The commands that ran a frame of their own.
  quit = m_Hooks.quitRequested && m_Hooks.quitRequested();
  return {};
}

std::string ScriptRunner::WaitState(const ScriptCommand& command, bool& quit) {
  const auto frames = static_cast<long>(std::ceil(command.m_Seconds * FrameDriver::kDefaultFrameRate - 1e-9));
  // The state is tested before the first frame and again after each one, so a state already
  // reached costs no frame. A time-out of 1 s allows 30 frames and 31 tests, and a state reached
  // on the last frame still passes.
  for (long frame = 0;; ++frame) {
    const std::optional<RoomStateView> view = m_Hooks.roomState ? m_Hooks.roomState() : std::nullopt;
    // The state alone is not enough: its entry action must have run too, or the next command could
    // act on a room that is not set up yet.
    if (view && view->state == command.m_State && view->entered) {
      return {};
    }
    if (frame >= frames) {
      const std::string seen = !view           ? "no room-state machine"
                               : view->entered ? std::string(RoomStateName(view->state))
                                               : std::string(RoomStateName(view->state)) + " (not entered yet)";
      std::ostringstream waited;
      waited << static_cast<double>(frame) / FrameDriver::kDefaultFrameRate;
      return "still " + seen + " after " + waited.str() + " s";
    }
    // A quit while waiting is no failure: the empty result with quit set makes Run end as passed.
    if (!StepFrame()) {
      quit = true;
      return {};
    }
  }
}

std::string ScriptRunner::Screenshot(const ScriptCommand& command) {
  std::error_code error;
  // The error_code form reports through error instead of throwing, and a directory that already
  // exists is not an error. When it fails, the condition below skips the save.
  std::filesystem::create_directories(m_Screenshots, error);
  const std::filesystem::path file = m_Screenshots / command.m_Text;
  if (error || !m_App.SaveScreenshot(file)) {
    return "cannot write " + file.string();
  }
  std::cout << "screenshot: " << file.string() << "\n";
  return {};
}

}  // namespace cv
