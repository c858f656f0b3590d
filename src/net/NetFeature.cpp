/*
 * Plugs the transport and the login window into the game as one feature. RegisterComponents makes
 * both types known to layouts, Build creates the windows and hands the transport its settings, and
 * Wire connects them to the room states. Wire uses the pointers that Build publishes, so it has to
 * run after it.
 */
#include "net/NetFeature.h"

#include "core/GameRegistry.h"
#include "core/SceneBuilder.h"
#include "core/Stage.h"
#include "net/DispatchTable.h"
#include "net/LoginRetry.h"
#include "net/LoginWindow.h"
#include "net/PHPServerLayer.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {
namespace {

class NetFeature final : public GameFeature {
 public:
  explicit NetFeature(NetServices services) : m_Services(std::move(services)) {}

  std::string_view Name() const override { return kNetFeature; }

  void RegisterComponents(ComponentRegistry& registry) const override {
    registry.Register<PHPServerLayer>("PHPServerLayer");
    registry.Register<LoginWindow>("LoginWindow");
  }

  void Build(SceneBuilder& builder) override {
    // Without a transport window there is nothing to configure, so the settings are skipped.
    if (PHPServerLayer* server = builder.Window("PHPServerLayer", Main::m_PHPServerLayer)) {
      server->Server1 = m_Services.serverUrl;
      server->tempkey = m_Services.keyText;
      server->m_Iv = m_Services.iv;
      server->m_Http = &m_Services.http;
      server->m_Build = m_Services.build;
    }
    builder.Window("LoginWindow", Main::m_LoginWindow);
  }

  void Wire(GameRegistry& registry) override {
    Stage& stage = *Main::m_Stage;
    PHPServerLayer* server = Main::m_PHPServerLayer;
    LoginWindow* login = Main::m_LoginWindow;
    // These lambdas hold raw pointers to the windows, so they must not be called once the scene is
    // gone.
    stage.m_StartLoginRequest = [server] { return server->REQ_Login(); };
    LoginRetry::Register(*Main::m_MessageBoxManager);
    stage.OnEnter(GAMEROOMSTATE::TITLE, [login] { login->OpenWindow(); });
    stage.OnEnter(GAMEROOMSTATE::LOBBY, [login] { login->CloseWindow(); });
    server->m_LoginHooks.Expect(registry);
    // One expectation per command of the dispatch table, so a feature that is present but forgot
    // its SetResponse call is noticed when the scene is set up, not when an answer arrives. The
    // lambda copies the command's view, not the loop's entry.
    for (const DispatchEntry& entry : DispatchTable()) {
      registry.Expect("the answer handler of \"" + std::string(entry.m_Command) + "\"", std::string(entry.m_Feature),
                      [server, command = entry.m_Command] { return server->HasResponse(command); });
    }
  }

 private:
  NetServices m_Services;
};

}  // namespace

std::unique_ptr<GameFeature> MakeNetFeature(NetServices services) {
  return std::make_unique<NetFeature>(std::move(services));
}

}  // namespace cv
