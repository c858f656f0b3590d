/*
 * Builds the objects a UI needs in dependency order and creates the root node that loaded layouts
 * hang from. Load parses a layout, keeps its errors, and only on success moves the new tree into
 * the scene.
 */
#include "platform/ui/UIHost.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/Fonts.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace cv {

// Members initialise in their declaration order: the text cache uses the fonts, and the system
// uses the scene and both caches. Destruction runs in reverse, so users go before what they refer
// to. Reordering the fields in the header would break this.
UIHost::UIHost(Renderer& renderer, InputSource& input, AudioDevice& audio, const Clock& clock,
               std::filesystem::path contentRoot, std::uint64_t seed)
    : m_fonts(std::make_unique<Fonts>()),
      m_sprites(std::make_unique<SpriteCache>(renderer, contentRoot)),
      m_texts(std::make_unique<TextCache>(renderer, *m_fonts)),
      m_scene(std::make_unique<Scene>(clock, seed)),
      m_system(std::make_unique<UISystem>(*m_scene, UIServices{renderer, *m_sprites, *m_texts, input, audio})),
      m_loader(contentRoot) {
  Node& root = m_scene->Root().CreateChild(kRootName);
  root.AddComponent<UIRoot>();
  root.AddComponent<UICamera>();
  m_rootNode = &root;
}

UIHost::~UIHost() = default;

UIRoot& UIHost::Root() { return *m_rootNode->GetComponent<UIRoot>(); }

UICamera& UIHost::Camera() { return *m_rootNode->GetComponent<UICamera>(); }

Node* UIHost::Load(std::string_view layout, Node* parent) {
  LayoutResult result = m_loader.Load(layout);
  // Replaced on each load, so errors from an earlier layout do not linger.
  m_lastErrors = std::move(result.errors);
  if (!result.Ok()) {
    for (const LayoutError& error : m_lastErrors) {
      Log::Error(error.Text());
    }
    return nullptr;
  }
  return &(parent != nullptr ? *parent : *m_rootNode).AddChild(std::move(result.node));
}

}  // namespace cv
