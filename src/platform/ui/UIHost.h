// Everything a UI application has apart from its devices: fonts, sprite and text caches, the scene,
// the UI system, the layout loader and the UI root node ("UI Root (2D)", with UIRoot and UICamera).
// The client, the gallery program and TestApp build on it with their own devices.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/LayoutLoader.h"

namespace cv {

class AudioDevice;
class Clock;
class Fonts;
class InputSource;
class Renderer;
class Scene;
class SpriteCache;
class TextCache;
class UICamera;
class UIRoot;
class UISystem;

class UIHost {
 public:
  static constexpr const char* kRootName = "UI Root (2D)";

  UIHost(Renderer& renderer, InputSource& input, AudioDevice& audio, const Clock& clock,
         std::filesystem::path contentRoot, std::uint64_t seed);
  ~UIHost();
  UIHost(const UIHost&) = delete;
  UIHost& operator=(const UIHost&) = delete;

  // Loads a layout and attaches it under `parent` (the UI root node by default). nullptr when it
  // fails; the errors are logged and kept in LastErrors().
  Node* Load(std::string_view layout, Node* parent = nullptr);
  const std::vector<LayoutError>& LastErrors() const { return m_lastErrors; }

  Scene& GetScene() { return *m_scene; }
  UISystem& System() { return *m_system; }
  LayoutLoader& Loader() { return m_loader; }
  Fonts& GetFonts() { return *m_fonts; }
  SpriteCache& Sprites() { return *m_sprites; }
  TextCache& Texts() { return *m_texts; }
  Node& RootNode() { return *m_rootNode; }
  UIRoot& Root();
  UICamera& Camera();

 private:
  std::unique_ptr<Fonts> m_fonts;
  std::unique_ptr<SpriteCache> m_sprites;
  std::unique_ptr<TextCache> m_texts;
  std::unique_ptr<Scene> m_scene;
  std::unique_ptr<UISystem> m_system;
  LayoutLoader m_loader;
  Node* m_rootNode = nullptr;
  std::vector<LayoutError> m_lastErrors;
};

}  // namespace cv
