// The game scene the client runs, built from the layouts: the core windows, server communication
// (transport and login window), the currency panel and the advertising managers (house
// advertisements), wired to the configuration. Later features add their windows in ClientScene.cpp.
#pragma once

#include <memory>
#include <string>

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
  std::string m_Error;
};

}  // namespace cv
