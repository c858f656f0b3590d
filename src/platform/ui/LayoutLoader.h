// Layout files (JSON, see docs/architecture.md "Layout files") to node trees. A tree is built
// detached and fully bound (values, references, handlers); the caller attaches it, which runs Awake
// and OnEnable. Any error fails the whole load; every error names the file and the node path.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Node.h"

namespace cv {

class ComponentRegistry;
struct NodeDesc;

struct LayoutError {
  std::string file;  // as shown: "content/layouts/gallery.json"
  std::string node;  // path from the file's root node: "Gallery/Panel/OkButton"
  std::string message;

  // "content/layouts/gallery.json: Gallery/Panel/OkButton: UIButton has no handler ..."
  std::string Text() const;
};

struct LayoutResult {
  std::unique_ptr<Node> node;  // detached; null when loading failed
  std::vector<LayoutError> errors;

  bool Ok() const { return node != nullptr; }
  // Every error, one per line.
  std::string ErrorText() const;
};

class LayoutLoader {
 public:
  // Layouts are found under <contentRoot>/layouts and <contentRoot>/prefabs.
  explicit LayoutLoader(std::filesystem::path contentRoot);
  LayoutLoader(std::filesystem::path contentRoot, const ComponentRegistry& registry);
  ~LayoutLoader();
  LayoutLoader(const LayoutLoader&) = delete;
  LayoutLoader& operator=(const LayoutLoader&) = delete;

  // <contentRoot>/layouts/<name>.json, or else <contentRoot>/prefabs/<name>.json. Files are parsed
  // once and kept (item drawings are built again and again).
  LayoutResult Load(std::string_view name);
  // A layout given as text; `file` names it in errors. Includes are still read from the content root.
  LayoutResult LoadText(std::string_view json, std::string file);

  void ClearCache();
  const std::filesystem::path& ContentRoot() const { return m_contentRoot; }
  const ComponentRegistry& Registry() const { return m_registry; }

 private:
  struct Parsed;
  std::shared_ptr<const NodeDesc> Parse(std::string_view name, std::vector<LayoutError>& errors,
                                        std::vector<std::string>& including);

  std::filesystem::path m_contentRoot;
  const ComponentRegistry& m_registry;
  std::map<std::string, std::shared_ptr<const NodeDesc>, std::less<>> m_cache;
};

// Builds a fresh copy of a template node (one with "template": true in its layout) as the last
// child of `parent`, from the template's layout description, not from its live state. The copy is
// active unless its description says otherwise. nullptr (logged) if `templateNode` is no template
// or the copy cannot be bound.
Node* Instantiate(const Node& templateNode, Node& parent);

}  // namespace cv
