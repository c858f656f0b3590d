/*
 * Attaches loaded layouts below the main node and gathers failures into one text, so building can
 * go on after a failed load and report its problems together.
 */
#include "core/SceneBuilder.h"

#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"

namespace cv {

Node* SceneBuilder::Load(std::string_view layout) {
  LayoutResult loaded = m_Loader.Load(std::string(layout));
  if (!loaded.Ok()) {
    Fail(loaded.ErrorText());
    return nullptr;
  }
  return &m_MainNode.AddChild(std::move(loaded.node));
}

void SceneBuilder::Fail(const std::string& error) {
  if (error.empty()) {
    return;
  }
  // The break goes between messages only: "a" then "b" gives two lines, with no empty one first.
  if (!m_Errors.empty()) {
    m_Errors += '\n';
  }
  m_Errors += error;
}

void SceneBuilder::Missing(std::string_view layout, const std::type_info& type) {
  Fail("layout \"" + std::string(layout) + "\" has no " + ComponentRegistry::Instance().NameOf(type));
}

}  // namespace cv
