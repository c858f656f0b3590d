// A scripted session for the headless client: one command per line (see docs/scripting.md). The
// whole script is read and checked before anything runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameRoomState.h"
#include "platform/input/Key.h"

namespace cv {

// A widget by id (a whole number) or a node path below the scene root ("UI Root (2D)/Main/...",
// in double quotes when it holds spaces).
struct ScriptTarget {
  int m_Id = -1;  // -1: by path
  std::string m_Path;

  std::string Describe() const;
};

struct ScriptCommand {
  enum class Op {
    Wait,
    WaitState,
    Click,
    Type,
    Hold,
    Pause,
    Resume,
    ExpectLabel,
    ExpectVisible,
    Screenshot,
    Quit,
    If,
    End
  };

  static constexpr double kDefaultStateTimeout = 30.0;
  static constexpr double kMaxSeconds = 3600.0;

  int m_Line = 0;
  Op m_Op = Op::Wait;
  std::string m_Source;    // the line as written, for messages
  double m_Seconds = 0.0;  // wait; wait-state's time-out
  GAMEROOMSTATE m_State = GAMEROOMSTATE::NONE;
  ScriptTarget m_Target;
  std::string m_Text;  // type, expect-label; screenshot's file name
  Key m_Key = Key::Unknown;
  bool m_Flag = false;         // hold: down; expect-visible, if: visible
  std::size_t m_BlockEnd = 0;  // if: the index of its end in the script's commands
};

struct Script {
  std::vector<ScriptCommand> m_Commands;
  std::vector<std::string> m_Errors;  // "<file>:<line>: <problem>", every bad line

  bool Ok() const { return m_Errors.empty(); }
};

Script ParseScript(std::string_view text, std::string_view fileName);

// Key names as scripts write them ("W", "Enter", "F5"; any case).
Key KeyFromName(std::string_view name);

}  // namespace cv
