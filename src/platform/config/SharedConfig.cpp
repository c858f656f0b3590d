/*
 * Turns a JSON file into a checked SharedConfig, or into a ConfigError naming the file and the
 * field. LoadSharedConfig reads the bytes and hands them to ParseSharedConfig, which checks the
 * root, then copies the required texts, then checks the address, key and IV. The first problem
 * ends the work, so a caller gets either a complete configuration or a single error.
 */
#include "platform/config/SharedConfig.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/crypto/Hex.h"
#include "platform/json/JsonDocument.h"

namespace cv {
namespace {

// An empty field means the problem concerns the whole file, and the text then leaves the field
// out. Otherwise it reads like: app.json: field "key": is missing.
ConfigError Error(std::string_view file, std::string_view field, std::string_view message) {
  std::string text(file);
  text += ": ";
  if (!field.empty()) {
    text += "field \"";
    text += field;
    text += "\": ";
  }
  text += message;
  return ConfigError{std::string(file), std::string(field), std::move(text)};
}

// Reads one required text field into `out`; the error otherwise.
std::optional<ConfigError> ReadText(const JsonDocument& document, std::string_view file, std::string_view path,
                                    std::string& out) {
  // The kind is checked first so that a missing field and one of the wrong type get different
  // messages, and so that TextAt is dereferenced only for a text.
  const JsonDocument::Kind kind = document.KindAt(path);
  if (kind == JsonDocument::Kind::Missing) {
    return Error(file, path, "is missing");
  }
  if (kind != JsonDocument::Kind::Text) {
    return Error(file, path, "must be a text, not " + std::string(JsonKindName(kind)));
  }
  out = *document.TextAt(path);
  if (out.empty()) {
    return Error(file, path, "must not be empty");
  }
  return std::nullopt;
}

std::optional<ConfigError> CheckServerUrl(std::string_view file, const std::string& url) {
  const bool scheme = url.starts_with("http://") || url.starts_with("https://");
  // Without "//" the sum wraps round to 1, which does no harm because the scheme test has then
  // failed already.
  const std::size_t hostStart = url.find("//") + 2;
  if (!scheme || hostStart >= url.size() || url[hostStart] == '/') {
    return Error(file, "server_url", "must be an http:// or https:// address with a host");
  }
  return std::nullopt;
}

}  // namespace

std::string SharedConfig::ServerPath() const {
  const std::size_t hostStart = m_ServerUrl.find("//");
  const std::size_t pathStart =
      hostStart == std::string::npos ? std::string::npos : m_ServerUrl.find('/', hostStart + 2);
  if (pathStart == std::string::npos) {
    return "/";
  }
  std::string path = m_ServerUrl.substr(pathStart);
  path = path.substr(0, path.find_first_of("?#"));
  return path.empty() ? "/" : path;
}

ConfigResult ParseSharedConfig(std::string_view text, std::string_view fileName) {
  std::variant<JsonDocument, std::string> parsed = JsonDocument::Parse(text);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return Error(fileName, "", *message);
  }
  const JsonDocument& document = std::get<JsonDocument>(parsed);
  // The empty path addresses the root of the document.
  if (document.KindAt("") != JsonDocument::Kind::Object) {
    return Error(fileName, "", "must hold one JSON object");
  }

  SharedConfig config;
  // Held as text first, because the configuration stores the decoded bytes.
  std::string iv;
  // Every entry is required and must be a non-empty text. The order decides which error is
  // reported when several fields are wrong. A new text field needs only a line here.
  const std::pair<std::string_view, std::string*> fields[] = {
      {"server_url", &config.m_ServerUrl},
      {"key", &config.m_Key},
      {"iv", &iv},
      {"build.company_name", &config.m_Build.m_CompanyName},
      {"build.product_name", &config.m_Build.m_ProductName},
      {"build.version", &config.m_Build.m_Version},
      {"build.identifier", &config.m_Build.m_Identifier},
      {"build.build_guid", &config.m_Build.m_BuildGuid},
      {"ads.rewarded", &config.m_Ads.m_Rewarded},
      {"ads.interstitial", &config.m_Ads.m_Interstitial},
      {"ads.interstitial_keyword", &config.m_Ads.m_InterstitialKeyword},
  };
  for (const auto& [path, out] : fields) {
    if (std::optional<ConfigError> error = ReadText(document, fileName, path, *out)) {
      return *error;
    }
  }

  if (std::optional<ConfigError> error = CheckServerUrl(fileName, config.m_ServerUrl)) {
    return *error;
  }
  // The size is in bytes, not characters: 16 two-byte characters pass as well as 32 ASCII ones.
  // The text itself is the key and is not decoded.
  if (config.m_Key.size() != Aes256Cbc::kKeySize) {
    return Error(fileName, "key",
                 "must be 32 bytes of UTF-8 text (it has " + std::to_string(config.m_Key.size()) + ")");
  }
  const std::optional<std::string> ivBytes = HexDecode(iv);
  // Both tests must pass before the copy below, which writes as many bytes as were decoded and
  // checks no bounds: 32 digits give exactly one 16-byte block.
  if (iv.size() != Aes256Cbc::kBlockSize * 2 || !ivBytes) {
    return Error(fileName, "iv", "must be 32 hex digits");
  }
  std::transform(ivBytes->begin(), ivBytes->end(), config.m_Iv.begin(),
                 [](char c) { return static_cast<std::uint8_t>(c); });
  return config;
}

ConfigResult LoadSharedConfig(const std::filesystem::path& file) {
  const std::string name = file.string();
  // Binary mode hands the parser the bytes as stored, without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return Error(name, "", "cannot be read (missing or not accessible)");
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    return Error(name, "", "cannot be read");
  }
  return ParseSharedConfig(text.str(), name);
}

}  // namespace cv
