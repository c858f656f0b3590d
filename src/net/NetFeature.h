// Server communication as a feature of the game: the transport with its busy indicator and the
// login window, handed the server's address, the envelope's key and IV, the HTTP client and the
// build settings. Publishes m_PHPServerLayer and m_LoginWindow; the title's room-state actions.
#pragma once

#include <memory>
#include <string>

#include "core/GameFeature.h"
#include "net/BuildInfo.h"
#include "platform/crypto/Aes256Cbc.h"

namespace cv {

class HttpClient;

struct NetServices {
  HttpClient& http;  // must outlive the scene
  std::string serverUrl;
  std::string keyText;  // the envelope's key text (secret)
  Aes256Cbc::Iv iv{};
  BuildInfo build;
};

inline constexpr std::string_view kNetFeature = "net";

std::unique_ptr<GameFeature> MakeNetFeature(NetServices services);

}  // namespace cv
