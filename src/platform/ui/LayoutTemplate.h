// Kept on a template node (private to the UI library): the description Instantiate builds copies
// from, and where the template's "/" paths point.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/LayoutDesc.h"

namespace cv {

class LayoutTemplate final : public Component {
 public:
  LayoutTemplate(std::shared_ptr<const NodeDesc> desc, const ComponentRegistry& registry, Node* fileRoot)
      : m_desc(std::move(desc)),
        m_registry(&registry),
        m_fileRoot(fileRoot),
        m_fileRootLife(fileRoot != nullptr ? fileRoot->LifeToken() : std::weak_ptr<char>{}) {}

  const std::shared_ptr<const NodeDesc>& Desc() const { return m_desc; }
  const ComponentRegistry& Registry() const { return *m_registry; }
  // The node "/" meant where the template was loaded (nullptr once it is gone).
  Node* FileRoot() const { return m_fileRootLife.expired() ? nullptr : m_fileRoot; }

 private:
  std::shared_ptr<const NodeDesc> m_desc;
  const ComponentRegistry* m_registry;
  Node* m_fileRoot;
  std::weak_ptr<char> m_fileRootLife;
};

}  // namespace cv
