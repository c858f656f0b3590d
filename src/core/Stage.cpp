/*
 * Runs the room states as a coroutine that wakes at the end of a frame, looks at m_RoomState and
 * performs that state's entry work if Once() says it is still due. Features register their actions
 * per state; SetState may be called from such an action or from outside the loop, and a later pass
 * picks the new state up.
 */
#include "core/Stage.h"

#include "core/LoadingWindow.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {
namespace {

std::size_t Slot(GAMEROOMSTATE state) { return static_cast<std::size_t>(state); }

void OpenLoadingOverlay() { Main::m_LoadingWindow->OpenWindow(Stage::kLoadingStepTime); }

}  // namespace

void Stage::OnEnter(GAMEROOMSTATE state, Action action) {
  if (Slot(state) < m_EnterActions.size()) {
    m_EnterActions[Slot(state)].push_back(std::move(action));
  }
}

void Stage::OnStart(Action action) { m_StartActions.push_back(std::move(action)); }

void Stage::RunEnterActions(GAMEROOMSTATE state) const {
  for (const Action& action : m_EnterActions[Slot(state)]) {
    action();
  }
}

void Stage::SetState(GAMEROOMSTATE state) {
  m_RoomState = state;
  m_StateChangeOnceAction = false;
}

bool Stage::Once() {
  if (m_StateChangeOnceAction) {
    return false;
  }
  // Marked before the caller does its work, so a SetState made by that work clears the mark again
  // and the new state gets its own entry.
  m_StateChangeOnceAction = true;
  return true;
}

void Stage::Start() {
  StartRoutine(FSM());
  for (const Action& action : m_StartActions) {
    action();
  }
}

Routine Stage::FSM() {
  if (m_FSMStartDelay) {
    m_FSMStartDelay = false;
    co_await WaitForSeconds(kFSMStartDelaySeconds);
  }
  for (;;) {
    // Suspends before every pass; without it, states with nothing to do would spin here and never
    // give the frame back.
    co_await WaitForEndOfFrame{};
    switch (m_RoomState) {
      case GAMEROOMSTATE::NONE:
        if (Once()) {
          EnterNone();
        }
        break;
      case GAMEROOMSTATE::LOGIN:
        // The machine stays here until the request has finished; the login answer meanwhile sets
        // the next states, so the step after it sees the lobby directly.
        if (Once() && m_StartLoginRequest) {
          co_await m_StartLoginRequest();
        }
        break;
      case GAMEROOMSTATE::TITLE:
        if (Once()) {
          RunEnterActions(GAMEROOMSTATE::TITLE);
        }
        break;
      case GAMEROOMSTATE::LOBBY:
      case GAMEROOMSTATE::SELECTCHAR:
        if (Once()) {
          OpenLoadingOverlay();
          RunEnterActions(m_RoomState);
        }
        break;
      case GAMEROOMSTATE::READY:
        if (Once()) {
          RunEnterActions(GAMEROOMSTATE::READY);
        } else {
          // A later pass in READY: the entry actions ran on the first, and PLAYING now follows one
          // frame on, with its mark cleared.
          co_await NextFrame{};
          m_StateChangeOnceAction = false;
          m_RoomState = GAMEROOMSTATE::PLAYING;
        }
        break;
      case GAMEROOMSTATE::GOOGLELOGIN:
        break;
      case GAMEROOMSTATE::PLAYING:
      case GAMEROOMSTATE::RESULTS:
        Once();
        break;
    }
  }
}

void Stage::EnterNone() {
  RunEnterActions(GAMEROOMSTATE::NONE);
  Main::m_SFXManager->PlaySound(kTitleMusic, false, 1.0f);
  // Comes last, so TITLE replaces any state a NONE action has set.
  SetState(GAMEROOMSTATE::TITLE);
}

void Stage::Bind(LayoutBinder& b) { b.Value("m_FSMStartDelay", m_FSMStartDelay); }

}  // namespace cv
