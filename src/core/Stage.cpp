#include "core/Stage.h"

#include "core/LoadingWindow.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {
namespace {

// The screens come with later features; until their registry entry is filled these do nothing.
void OpenScreen(WindowBase* screen) {
  if (screen != nullptr) {
    screen->OpenWindow();
  }
}

void CloseScreen(WindowBase* screen) {
  if (screen != nullptr) {
    screen->CloseWindow();
  }
}

void OpenLoadingOverlay() {
  if (Main::m_LoadingWindow != nullptr) {
    Main::m_LoadingWindow->OpenWindow(Stage::kLoadingStepTime);
  }
}

}  // namespace

void Stage::SetState(GAMEROOMSTATE state) {
  m_RoomState = state;
  m_StateChangeOnceAction = false;
}

bool Stage::Once() {
  if (m_StateChangeOnceAction) {
    return false;
  }
  m_StateChangeOnceAction = true;
  return true;
}

void Stage::Start() {
  StartRoutine(FSM());
  CloseScreen(Main::m_LobbyWindow.AsWindow());
  CloseScreen(Main::m_SelectCharWindow.AsWindow());
}

Routine Stage::FSM() {
  if (m_FSMStartDelay) {
    m_FSMStartDelay = false;
    co_await WaitForSeconds(kFSMStartDelaySeconds);
  }
  for (;;) {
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
          EnterTitle();
        }
        break;
      case GAMEROOMSTATE::LOBBY:
        if (Once()) {
          EnterLobby();
        }
        break;
      case GAMEROOMSTATE::SELECTCHAR:
        if (Once()) {
          EnterSelectChar();
        }
        break;
      case GAMEROOMSTATE::READY:
        if (Once()) {
          CloseScreen(Main::m_SelectCharWindow.AsWindow());
        } else {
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
  CloseScreen(Main::m_GoldPanel.AsWindow());
  if (Main::m_SFXManager != nullptr) {
    Main::m_SFXManager->PlaySound(kTitleMusic, false, 1.0f);
  }
  SetState(GAMEROOMSTATE::TITLE);
}

void Stage::EnterTitle() { OpenScreen(Main::m_LoginWindow.AsWindow()); }

void Stage::EnterLobby() {
  OpenLoadingOverlay();
  CloseScreen(Main::m_LoginWindow.AsWindow());
  CloseScreen(Main::m_SelectCharWindow.AsWindow());
  OpenScreen(Main::m_LobbyWindow.AsWindow());
  OpenScreen(Main::m_GoldPanel.AsWindow());
}

void Stage::EnterSelectChar() {
  OpenLoadingOverlay();
  CloseScreen(Main::m_LobbyWindow.AsWindow());
  OpenScreen(Main::m_SelectCharWindow.AsWindow());
}

void Stage::Bind(LayoutBinder& b) { b.Value("m_FSMStartDelay", m_FSMStartDelay); }

}  // namespace cv
