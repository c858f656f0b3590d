// How server communication joins the game scene: its components for layouts, and its two layouts
// (the transport with its busy indicator, the login window), publishing m_PHPServerLayer and
// m_LoginWindow and handing the transport its address, key, IV, HTTP client and build settings.
#pragma once

#include <string>
#include <vector>

#include "core/GameScene.h"
#include "net/BuildInfo.h"
#include "platform/crypto/Aes256Cbc.h"

namespace cv {

class ComponentRegistry;
class HttpClient;

struct NetServices {
  HttpClient& http;  // must outlive the scene
  std::string serverUrl;
  std::string keyText;  // the envelope's key text (secret)
  Aes256Cbc::Iv iv{};
  BuildInfo build;
};

void RegisterNetComponents(ComponentRegistry& registry);

// "PHPServerLayer" and "LoginWindow"; registers the components first.
std::vector<GameSceneWindow> NetSceneWindows(const NetServices& services);

}  // namespace cv
