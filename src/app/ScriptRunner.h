// Runs a checked script on the headless client, one frame (1/30 s of game time) at a time. It stops
// at the first failed expectation or timed-out wait, at "quit", or when the game itself quits.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/Script.h"
#include "core/GameRoomState.h"

namespace cv {

class Node;
class TestApp;

// The room state, and whether its entry action has run (the machine runs it at the end of a frame).
struct RoomStateView {
  GAMEROOMSTATE state = GAMEROOMSTATE::NONE;
  bool entered = false;
};

struct ScriptHooks {
  std::function<std::optional<RoomStateView>()> roomState;  // nothing without a room-state machine
  std::function<bool()> quitRequested;                      // the game asked to end
  std::function<void()> beforeFrame;                        // runs before every frame
};

struct ScriptOutcome {
  static constexpr int kPassed = 0;
  static constexpr int kFailed = 1;

  int m_ExitCode = kPassed;
  std::string m_Message;  // the failure ("<file>:<line>: <command>: <what it saw>"), or how it ended
};

class ScriptRunner {
 public:
  ScriptRunner(TestApp& app, ScriptHooks hooks, std::filesystem::path screenshots, std::string fileName);

  ScriptOutcome Run(const Script& script);

 private:
  // Frames until `seconds` have passed; false when the game quit meanwhile.
  bool Wait(double seconds);
  bool StepFrame();
  Node* Find(const ScriptTarget& target) const;
  // Empty on success, the failure otherwise; `quit` set when the game ended the session.
  std::string Execute(const ScriptCommand& command, bool& quit);
  std::string WaitState(const ScriptCommand& command, bool& quit);
  std::string Screenshot(const ScriptCommand& command);

  TestApp& m_App;
  ScriptHooks m_Hooks;
  std::filesystem::path m_Screenshots;
  std::string m_FileName;
};

}  // namespace cv
