// The game scene the client runs: the core and every feature of ClientFeatures.cpp, built from the
// layouts and wired to the configuration, with house advertisements on the desktop.
#pragma once

#include <memory>
#include <string>

#include "core/GameScene.h"

namespace cv {

class HouseAdService;
class HttpClient;
class UIHost;
struct GameServices;
struct SharedConfig;

class ClientScene {
 public:
  // Builds the scene under the host's UI root; on failure nothing is attached and Error() says why.
  // The host must outlive this object.
  ClientScene(UIHost& host, GameServices& services, HttpClient& http, const SharedConfig& config);
  ~ClientScene();
  ClientScene(const ClientScene&) = delete;
  ClientScene& operator=(const ClientScene&) = delete;

  bool Ok() const { return m_Error.empty(); }
  const std::string& Error() const { return m_Error; }

 private:
  std::unique_ptr<HouseAdService> m_Ads;
  GameFeatures m_Features;
  std::string m_Error;
};

}  // namespace cv
