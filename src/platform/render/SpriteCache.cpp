/*
 * Turns sprite names into textures on first request and answers later requests from a map. Get
 * calls Load on a miss; Load finds the picture file, decodes it, has the renderer make the texture
 * and then reads the optional border. Failures are stored as null entries, so a missing file is
 * neither searched for nor logged again until Clear.
 */
#include "platform/render/SpriteCache.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/render/ImageFile.h"

namespace cv {

namespace {

// {"border": [left, right, top, bottom]} in texture pixels; a bad file is logged and ignored.
Border ReadBorder(const std::filesystem::path& path) {
  std::error_code ignored;
  // Having no sidecar is normal and gives a zero border without a log line. The error code keeps
  // exists from throwing.
  if (!std::filesystem::exists(path, ignored)) {
    return {};
  }
  std::ifstream in(path);
  // With exceptions turned off, broken JSON comes back as a discarded value, checked below.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  const auto bad = [&](const char* why) {
    Log::Error("SpriteCache: " + path.string() + ": " + why + "; expected {\"border\": [l, r, t, b]}");
    return Border{};
  };
  if (json.is_discarded()) {
    return bad("not valid JSON");
  }
  if (!json.is_object() || !json.contains("border")) {
    return bad("no \"border\"");
  }
  const nlohmann::json& border = json["border"];
  if (!border.is_array() || border.size() != 4) {
    return bad("\"border\" is not four numbers");
  }
  for (const auto& value : border) {
    // The type is tested first because get<float> throws on a string or an object.
    if (!value.is_number() || value.get<float>() < 0.0f) {
      return bad("\"border\" holds something other than a number >= 0");
    }
  }
  return {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(), border[3].get<float>()};
}

}  // namespace

SpriteCache::SpriteCache(Renderer& renderer, std::filesystem::path contentRoot)
    : m_renderer(renderer), m_contentRoot(std::move(contentRoot)) {}

const Sprite* SpriteCache::Get(std::string_view name) {
  // The map's transparent comparison looks up the string_view directly; a std::string is built
  // only on a miss.
  auto found = m_sprites.find(name);
  if (found == m_sprites.end()) {
    std::string key(name);
    found = m_sprites.emplace(key, Load(key)).first;
  }
  return found->second.get();
}

std::unique_ptr<Sprite> SpriteCache::Load(const std::string& name) const {
  const std::filesystem::path folder = m_contentRoot / "sprites";
  std::filesystem::path file;
  std::error_code ignored;
  // The order decides: when both files exist, the .svg wins.
  for (const char* extension : {".svg", ".png"}) {
    std::filesystem::path candidate = folder / (name + extension);
    if (std::filesystem::exists(candidate, ignored)) {
      file = std::move(candidate);
      break;
    }
  }
  if (file.empty()) {
    Log::Warn("SpriteCache: no sprite \"" + name + "\" (" + (folder / name).string() + ".svg or .png)");
    return nullptr;
  }
  std::string error;
  const std::optional<Image> image = LoadImageFile(file, &error);
  if (!image) {
    Log::Error("SpriteCache: cannot decode sprite \"" + name + "\": " + error);
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->texture = m_renderer.CreateTexture(*image);
  if (!sprite->texture) {
    Log::Error("SpriteCache: no texture for sprite \"" + name + "\" (" + file.string() + ")");
    return nullptr;
  }
  sprite->border = ReadBorder(folder / (name + ".json"));
  return sprite;
}

}  // namespace cv
