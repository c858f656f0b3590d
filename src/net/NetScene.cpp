/*
 * Describes the transport and the login window as scene layouts, with a callback that finds the
 * transport in its node tree, configures it and publishes it in Main.
 */
#include "net/NetScene.h"

#include "net/LoginWindow.h"
#include "net/PHPServerLayer.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

void RegisterNetComponents(ComponentRegistry& registry) {
  registry.Register<PHPServerLayer>("PHPServerLayer");
  registry.Register<LoginWindow>("LoginWindow");
}

std::vector<GameSceneWindow> NetSceneWindows(const NetServices& services) {
  RegisterNetComponents(ComponentRegistry::Instance());
  // The callback captures the services by value because it may run after this function has
  // returned; the HTTP client inside stays a reference and must still be alive then.
  GameSceneWindow transport{"PHPServerLayer", [services](Main& main, Node& tree) {
                              PHPServerLayer* server = nullptr;
                              std::string missing = FindInLayout(tree, "PHPServerLayer", server);
                              if (server != nullptr) {
                                server->Server1 = services.serverUrl;
                                server->tempkey = services.keyText;
                                server->m_Iv = services.iv;
                                server->m_Http = &services.http;
                                server->m_Build = services.build;
                              }
                              // Published even when the lookup found nothing, so the pointer is
                              // then null and the returned text reports what is missing.
                              main.temp_PHPServerLayer = server;
                              return missing;
                            }};
  return {transport, WindowLayout("LoginWindow", &Main::temp_LoginWindow)};
}

}  // namespace cv
