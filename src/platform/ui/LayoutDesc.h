// The parsed form of layout files (private to the UI library): node descriptions with their
// components' JSON fields, includes already expanded, and the file and path each came from.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/ui/LayoutLoader.h"

namespace cv {

class ComponentRegistry;

struct ComponentDesc {
  std::string type;
  nlohmann::json fields;  // the component's object without "type"
  std::string file;       // where it is written
  std::string path;
};

struct NodeDesc {
  std::string name;
  bool active = true;
  bool isTemplate = false;
  Vec3 position;
  Vec3 scale{1.0f, 1.0f, 1.0f};
  float rotation = 0.0f;
  std::vector<ComponentDesc> components;
  std::vector<std::shared_ptr<const NodeDesc>> children;
  std::string file;
  std::string path;
  bool fileRoot = false;  // the root node of a file: "/" in that file's paths starts here
};

// Where paths written in a component resolve.
struct PathScope {
  Node* node = nullptr;         // the component's node: relative paths start here
  Node* fileRoot = nullptr;     // "/"
  Node* buildRoot = nullptr;    // the top of the tree being built (detached) ...
  Node* buildParent = nullptr;  // ... and the node it will go under (for ".." above it), if known
};

// Resolves "A/B", "/A/B", ".", ".." (nullptr when a step finds nothing).
Node* ResolvePath(const PathScope& scope, std::string_view path);

// State of binding one component (behind LayoutBinder).
struct BindSession {
  const nlohmann::json& fields;
  const ComponentRegistry& registry;
  std::string typeName;
  std::string file;
  std::string path;
  PathScope scope;
  std::vector<LayoutError>& errors;
  std::vector<std::function<void()>>& deferred;  // reference resolution, after the whole tree exists
  std::vector<std::string> used;

  // The field's value (marked as used), or nullptr when the layout does not give it.
  const nlohmann::json* Take(std::string_view field);
  void Error(std::string message) { errors.push_back({file, path, std::move(message)}); }
  void FieldError(std::string_view field, std::string_view expected, const nlohmann::json& got);
};

// Builds node trees from descriptions: components made and bound, templates kept, references
// resolved at the end.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(const ComponentRegistry& registry) : m_registry(registry) {}

  // `asCopy`: the root is a template's fresh copy (not kept hidden as a template itself);
  // `fileRoot` and `parent` give "/" and ".." for its paths when it is not a file root.
  LayoutResult Build(const std::shared_ptr<const NodeDesc>& desc, bool asCopy, Node* fileRoot, Node* parent);

 private:
  std::unique_ptr<Node> BuildNode(const std::shared_ptr<const NodeDesc>& desc, Node* fileRoot, bool asCopy);
  void AddComponent(Node& node, const ComponentDesc& desc, Node* fileRoot);

  const ComponentRegistry& m_registry;
  std::vector<LayoutError> m_errors;
  std::vector<std::function<void()>> m_deferred;
  Node* m_buildRoot = nullptr;
  Node* m_buildParent = nullptr;
};

}  // namespace cv
