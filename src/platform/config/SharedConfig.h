// The configuration shared by client and server, read from one JSON file. Every field is required; a
// missing or malformed file is an error naming the file and the field, and never shows a secret value.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "platform/crypto/Aes256Cbc.h"

namespace cv {

// The client's build settings, sent with the login request.
struct BuildSettings {
  std::string m_CompanyName;  // "build.company_name"
  std::string m_ProductName;  // "build.product_name"
  std::string m_Version;      // "build.version"
  std::string m_Identifier;   // "build.identifier": the package identifier
  std::string m_BuildGuid;    // "build.build_guid"
};

struct AdUnitIds {
  std::string m_Rewarded;             // "ads.rewarded"
  std::string m_Interstitial;         // "ads.interstitial"
  std::string m_InterstitialKeyword;  // "ads.interstitial_keyword"
};

struct SharedConfig {
  std::string m_ServerUrl;  // "server_url": the endpoint, http:// or https://
  std::string m_Key;        // "key": 32 bytes of UTF-8 text; its bytes are the AES-256 key (secret)
  Aes256Cbc::Iv m_Iv{};     // "iv": 32 hex digits
  BuildSettings m_Build;
  AdUnitIds m_Ads;

  // The path part of the server URL ("/" when it has none); the server serves this path.
  std::string ServerPath() const;
};

// The error of a configuration that cannot be used.
struct ConfigError {
  std::string m_File;     // the file as given
  std::string m_Field;    // e.g. "iv"; empty when the whole file is at fault
  std::string m_Message;  // full text: "<file>: field \"iv\": must be 32 hex digits"
};

using ConfigResult = std::variant<SharedConfig, ConfigError>;

ConfigResult LoadSharedConfig(const std::filesystem::path& file);
// The same from a text already read; `fileName` names it in errors.
ConfigResult ParseSharedConfig(std::string_view text, std::string_view fileName);

}  // namespace cv
