/*
 * Describes the lobby's window for the game scene, registering its component with the shared
 * registry first on each call.
 */
#include "lobby/LobbyScene.h"

#include "lobby/LobbyWindow.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

void RegisterLobbyComponents(ComponentRegistry& registry) { registry.Register<LobbyWindow>("LobbyWindow"); }

std::vector<GameSceneWindow> LobbySceneWindows() {
  RegisterLobbyComponents(ComponentRegistry::Instance());
  return {WindowLayout("LobbyWindow", &Main::temp_LobbyWindow)};
}

}  // namespace cv
