// The room-state machine: a routine that runs as long as the scene and, once per state change,
// performs the new state's entry action: the title music, the login request, the loading overlay,
// and the room-state actions the features registered (opening and closing their screens).
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/GameRoomState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace cv {

class LayoutBinder;

class Stage : public Component {
 public:
  static constexpr float kFSMStartDelaySeconds = 0.1f;
  static constexpr float kLoadingStepTime = 0.35f;
  static constexpr std::string_view kTitleMusic = "Casual Theme #5";

  GAMEROOMSTATE m_RoomState = GAMEROOMSTATE::NONE;
  // The current state's entry action has run; every state change clears it.
  bool m_StateChangeOnceAction = false;
  // Set by the scene: wait 0.1 s before the first step.
  bool m_FSMStartDelay = false;

  // Starts the login request. LOGIN's step waits until the routine has finished; while unset the
  // step only marks itself done. Set by the login feature.
  std::function<Routine()> m_StartLoginRequest;

  using Action = std::function<void()>;

  // A feature's room-state action: run when the machine enters `state` (NONE, TITLE, LOBBY,
  // SELECTCHAR, READY), after the core's own step (the loading overlay for the two rooms), in the
  // order registered.
  void OnEnter(GAMEROOMSTATE state, Action action);
  // Run when the machine starts (a feature closes its screen there).
  void OnStart(Action action);

  // The state's entry action runs again at the next step, even when it is the current state.
  void SetState(GAMEROOMSTATE state);
  GAMEROOMSTATE GetState() const { return m_RoomState; }

  // The machine: after the optional start delay, one step at the end of every frame.
  Routine FSM();

  // Starts the machine, then runs the start actions.
  void Start() override;
  void Bind(LayoutBinder& b);

 private:
  // True (and marks the action done) when the current state's entry action has not run yet.
  bool Once();
  // The entry actions that do not suspend the machine.
  void EnterNone();
  void RunEnterActions(GAMEROOMSTATE state) const;

  std::array<std::vector<Action>, kGameRoomStateCount> m_EnterActions;
  std::vector<Action> m_StartActions;
};

}  // namespace cv
