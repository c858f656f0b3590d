/*
 * Turns layout JSON into detached node trees in two stages. Parsing reads the text into NodeDesc
 * trees and pulls in included layouts through LayoutLoader::Parse, which caches by name the files
 * that parsed without errors. Building then makes nodes from a description, binds the fields of
 * their components and resolves references once the last node exists. Both stages go on after an
 * error where they can, to gather more of them, but an error in either means no tree is returned.
 * Instantiate enters at the second stage, with the description a template node has kept.
 */
#include "platform/ui/LayoutLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/LayoutDesc.h"
#include "platform/ui/LayoutTemplate.h"

namespace cv {

using nlohmann::json;

std::string LayoutError::Text() const { return file + ": " + (node.empty() ? std::string() : node + ": ") + message; }

std::string LayoutResult::ErrorText() const {
  std::string text;
  for (const LayoutError& error : errors) {
    text += error.Text();
    text += '\n';
  }
  return text;
}

// Walks one step at a time and stops with nullptr once a step leads nowhere. A leading "/" starts
// at the file root, and empty or "." steps stay put: "/Panel//Ok" goes from the file root to Panel
// and then to Ok. An empty path gives the scope's own node.
Node* ResolvePath(const PathScope& scope, std::string_view path) {
  Node* current = scope.node;
  if (!path.empty() && path.front() == '/') {
    current = scope.fileRoot;
    path.remove_prefix(1);
  }
  while (current != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty() || step == ".") {
      continue;
    }
    if (step == "..") {
      // The tree being built is still detached, so its root has no parent to ask, and the node it
      // is meant for is used instead. Load passes nullptr for that, so there the path ends in
      // nullptr.
      current = current == scope.buildRoot ? scope.buildParent : current->Parent();
    } else {
      current = current->FindChild(step);
    }
  }
  return current;
}

// ---- parsing -------------------------------------------------------------------------------------

namespace {

constexpr const char* kNodeKeys[] = {"name",     "active",  "pos",        "scale",   "rot",
                                     "template", "include", "components", "children"};

struct ParseContext {
  std::string file;
  std::vector<LayoutError>& errors;
  void Error(const std::string& path, std::string message) const { errors.push_back({file, path, std::move(message)}); }
};

// Takes two or three numbers, so [3, 4] gives (3, 4, 0). On anything else `out` keeps the value it
// had.
bool ReadVec3(const json& v, Vec3& out) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3 ||
      !std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); })) {
    return false;
  }
  out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
  return true;
}

}  // namespace

struct LayoutLoader::Parsed {
  // A whole file: its root node, or nullptr with the errors.
  static std::shared_ptr<const NodeDesc> Text(LayoutLoader& loader, std::string_view text, const std::string& file,
                                              std::vector<LayoutError>& errors, std::vector<std::string>& including) {
    json doc;
    try {
      doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
      // The JSON library puts an exception id in brackets before its message; only the part from
      // "parse error" on is kept.
      std::string what = e.what();
      if (const std::size_t cut = what.find("parse error"); cut != std::string::npos) {
        what = what.substr(cut);
      }
      errors.push_back({file, "", "not valid JSON: " + what});
      return nullptr;
    }
    const ParseContext ctx{file, errors};
    const std::size_t before = errors.size();
    std::shared_ptr<NodeDesc> root = Node(loader, doc, "", ctx, including, true);
    // Node can return a description even after logging errors, because it reads on to find more of
    // them. The error count is compared as well, so that a half-read tree never reaches the cache
    // or the builder.
    if (root == nullptr || errors.size() != before) {
      return nullptr;
    }
    return root;
  }

  // Reads the node keys of `j`; includes go through `loader`.
  static std::shared_ptr<NodeDesc> Node(LayoutLoader& loader, const json& j, const std::string& parentPath,
                                        const ParseContext& ctx, std::vector<std::string>& including, bool fileRoot) {
    auto desc = std::make_shared<NodeDesc>();
    desc->file = ctx.file;
    desc->fileRoot = fileRoot;
    if (!j.is_object()) {
      ctx.Error(parentPath, "a node must be an object, got " + j.dump().substr(0, 40));
      return nullptr;
    }
    // Without a name there is no path for later errors, so the node ends here. A '/' is refused
    // because ResolvePath would split such a name into two steps.
    const auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty() ||
        name->get_ref<const std::string&>().find('/') != std::string::npos) {
      ctx.Error(parentPath, "a node needs a \"name\" (a string without '/')");
      return nullptr;
    }
    desc->name = name->get<std::string>();
    desc->path = parentPath.empty() ? desc->name : parentPath + "/" + desc->name;
    const std::string& path = desc->path;

    // Unknown keys are errors, so a misspelt key is reported instead of being dropped. A new node
    // key must be added to kNodeKeys as well.
    for (const auto& [key, value] : j.items()) {
      if (std::find(std::begin(kNodeKeys), std::end(kNodeKeys), key) == std::end(kNodeKeys)) {
        ctx.Error(path, "unknown node key \"" + key + "\"");
      }
    }
    const auto flag = [&](const char* key, bool& out) {
      if (const auto it = j.find(key); it != j.end()) {
        if (it->is_boolean()) {
          out = it->get<bool>();
        } else {
          ctx.Error(path, std::string("\"") + key + "\" must be true or false");
        }
      }
    };
    const auto vec = [&](const char* key, Vec3& out) {
      if (const auto it = j.find(key); it != j.end() && !ReadVec3(*it, out)) {
        ctx.Error(path, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
      }
    };
    flag("active", desc->active);
    flag("template", desc->isTemplate);
    vec("pos", desc->position);
    vec("scale", desc->scale);
    if (const auto it = j.find("rot"); it != j.end()) {
      if (it->is_number()) {
        desc->rotation = it->get<float>();
      } else {
        ctx.Error(path, "\"rot\" must be a number of degrees");
      }
    }

    // The include supplies components and children, so the node is complete after it. The node's
    // own transform and flags were read above, and Include replaces just those whose key is
    // absent.
    if (const auto inc = j.find("include"); inc != j.end()) {
      if (j.contains("components") || j.contains("children")) {
        ctx.Error(path, "\"include\" stands in place of \"components\" and \"children\"");
      } else if (!inc->is_string()) {
        ctx.Error(path, "\"include\" must be a layout name");
      } else {
        Include(loader, j, *desc, inc->get<std::string>(), ctx, including);
      }
      return desc;
    }

    if (const auto comps = j.find("components"); comps != j.end()) {
      if (!comps->is_array()) {
        ctx.Error(path, "\"components\" must be a list");
      } else {
        for (const json& c : *comps) {
          const auto type = c.is_object() ? c.find("type") : c.end();
          if (!c.is_object() || type == c.end() || !type->is_string()) {
            ctx.Error(path, "a component must be an object with a \"type\"");
            continue;
          }
          // The type is taken out of the copy because AddComponent reports each field that no
          // binding used. File and path travel with the component, so its errors still name the
          // included file after Include has copied it elsewhere.
          json fields = c;
          fields.erase("type");
          desc->components.push_back({type->get<std::string>(), std::move(fields), ctx.file, path});
        }
      }
    }
    if (const auto kids = j.find("children"); kids != j.end()) {
      if (!kids->is_array()) {
        ctx.Error(path, "\"children\" must be a list");
      } else {
        for (const json& child : *kids) {
          if (auto built = Node(loader, child, path, ctx, including, false)) {
            desc->children.push_back(std::move(built));
          }
        }
      }
    }
    return desc;
  }

  // The included file's root lends its components and children; this node's own keys win.
  static void Include(LayoutLoader& loader, const json& j, NodeDesc& desc, const std::string& name,
                      const ParseContext& ctx, std::vector<std::string>& including) {
    // Collected apart from ctx.errors, so that errors with neither file nor node, which Parse
    // gives for a missing layout or a cycle, can be pinned on the including node.
    std::vector<LayoutError> errors;
    const std::shared_ptr<const NodeDesc> other = loader.Parse(name, errors, including);
    for (LayoutError& e : errors) {
      if (e.node.empty() && e.file.empty()) {
        e.file = ctx.file;
        e.node = desc.path;
      }
      ctx.errors.push_back(std::move(e));
    }
    if (other == nullptr) {
      return;
    }
    // The child descriptions are shared with the included file's tree, not cloned, so they must
    // not change after parsing.
    desc.components = other->components;
    desc.children = other->children;
    // Makes "/" paths in the included file's components start at this node, which takes the place
    // of that file's root.
    desc.fileRoot = true;
    // Presence of the key decides, not its value: an explicit "active": true wins over an included
    // root that is inactive.
    if (!j.contains("active")) desc.active = other->active;
    if (!j.contains("template")) desc.isTemplate = other->isTemplate;
    if (!j.contains("pos")) desc.position = other->position;
    if (!j.contains("scale")) desc.scale = other->scale;
    if (!j.contains("rot")) desc.rotation = other->rotation;
  }
};

LayoutLoader::LayoutLoader(std::filesystem::path contentRoot)
    : LayoutLoader(std::move(contentRoot), ComponentRegistry::Instance()) {}

LayoutLoader::LayoutLoader(std::filesystem::path contentRoot, const ComponentRegistry& registry)
    : m_contentRoot(std::move(contentRoot)), m_registry(registry) {}

LayoutLoader::~LayoutLoader() = default;

void LayoutLoader::ClearCache() { m_cache.clear(); }

namespace {

// "content/layouts/x.json": the content folder's own name and the path below it.
std::string DisplayName(const std::filesystem::path& contentRoot, const std::filesystem::path& relative) {
  // A path with a trailing slash has an empty file name, so "game/content/" is first cut to
  // "game/content" and "content" is shown.
  std::filesystem::path root = contentRoot.lexically_normal();
  if (root.filename().empty()) {
    root = root.parent_path();
  }
  return (root.filename() / relative).generic_string();
}

}  // namespace

std::shared_ptr<const NodeDesc> LayoutLoader::Parse(std::string_view name, std::vector<LayoutError>& errors,
                                                    std::vector<std::string>& including) {
  // A file enters the cache only after it has been read in full, so one still being read is not
  // found here and goes on to the cycle check.
  if (const auto cached = m_cache.find(name); cached != m_cache.end()) {
    return cached->second;
  }
  // `including` is the stack of layouts being read. If a includes b and b includes a, it holds a
  // and b at the second visit to a, and the message shows "a -> b -> a".
  if (std::find(including.begin(), including.end(), name) != including.end()) {
    std::string chain;
    for (const std::string& n : including) {
      chain += n + " -> ";
    }
    errors.push_back({"", "", "layouts include each other: " + chain + std::string(name)});
    return nullptr;
  }
  std::filesystem::path relative;
  std::error_code ignored;
  for (const char* folder : {"layouts", "prefabs"}) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / (std::string(name) + ".json");
    if (std::filesystem::exists(m_contentRoot / candidate, ignored)) {
      relative = candidate;
      break;
    }
  }
  if (relative.empty()) {
    errors.push_back({"", "",
                      "no layout \"" + std::string(name) + "\" in " + DisplayName(m_contentRoot, "layouts") + " or " +
                          DisplayName(m_contentRoot, "prefabs")});
    return nullptr;
  }
  const std::string file = DisplayName(m_contentRoot, relative);
  std::ifstream in(m_contentRoot / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    errors.push_back({file, "", "cannot be read"});
    return nullptr;
  }
  // The name is on the stack just while its own text is read, so two sibling nodes may include the
  // same layout.
  including.emplace_back(name);
  std::shared_ptr<const NodeDesc> desc = Parsed::Text(*this, text.str(), file, errors, including);
  including.pop_back();
  if (desc != nullptr) {
    // Failures are not kept, so a corrected file loads at the next try without ClearCache.
    m_cache.emplace(std::string(name), desc);
  }
  return desc;
}

LayoutResult LayoutLoader::Load(std::string_view name) {
  LayoutResult result;
  std::vector<std::string> including;
  const std::shared_ptr<const NodeDesc> desc = Parse(name, result.errors, including);
  if (desc == nullptr) {
    // A layout that was not found has no file to name and no including node to carry the error, so
    // the layouts folder is shown.
    for (LayoutError& e : result.errors) {
      if (e.file.empty()) e.file = DisplayName(m_contentRoot, "layouts");
    }
    return result;
  }
  return LayoutBuilder(m_registry).Build(desc, false, nullptr, nullptr);
}

LayoutResult LayoutLoader::LoadText(std::string_view text, std::string file) {
  LayoutResult result;
  std::vector<std::string> including;
  // The text has no layout name, so it is neither put on the include stack nor cached, while the
  // layouts it includes are.
  const std::shared_ptr<const NodeDesc> desc = Parsed::Text(*this, text, file, result.errors, including);
  if (desc == nullptr) {
    return result;
  }
  return LayoutBuilder(m_registry).Build(desc, false, nullptr, nullptr);
}

// ---- building ------------------------------------------------------------------------------------

LayoutResult LayoutBuilder::Build(const std::shared_ptr<const NodeDesc>& desc, bool asCopy, Node* fileRoot,
                                  Node* parent) {
  m_errors.clear();
  m_deferred.clear();
  m_buildRoot = nullptr;
  m_buildParent = parent;
  LayoutResult result;
  std::unique_ptr<Node> root = BuildNode(desc, fileRoot, asCopy);
  // Every node exists now: references can point anywhere in the tree.
  for (const auto& resolve : m_deferred) {
    resolve();
  }
  // Taken after the resolvers have run, so errors they add to m_errors still fail the build. On
  // failure the root is dropped here with all its nodes.
  result.errors = std::move(m_errors);
  if (result.errors.empty()) {
    result.node = std::move(root);
  }
  return result;
}

std::unique_ptr<Node> LayoutBuilder::BuildNode(const std::shared_ptr<const NodeDesc>& desc, Node* fileRoot,
                                               bool asCopy) {
  auto node = std::make_unique<Node>(desc->name);
  if (m_buildRoot == nullptr) {
    m_buildRoot = node.get();
  }
  node->localPosition = desc->position;
  node->localScale = desc->scale;
  node->localRotation = desc->rotation;
  // Set before the components are added, so that "/" in them already means this node. Only the
  // parameter changes, so the new root holds for this node and its subtree, not for its siblings.
  if (desc->fileRoot) {
    fileRoot = node.get();
  }
  for (const ComponentDesc& component : desc->components) {
    AddComponent(*node, component, fileRoot);
  }
  // The template stays in the tree as an inactive node that holds its own description. A copy
  // skips this, or it would become one more inactive template.
  if (desc->isTemplate && !asCopy) {
    node->AddComponent<LayoutTemplate>(desc, m_registry, fileRoot);
    node->SetActive(false);
  } else {
    node->SetActive(desc->active);
  }
  for (const auto& child : desc->children) {
    // asCopy covers just the root of the copy; templates nested inside it remain templates.
    node->AddChild(BuildNode(child, fileRoot, false));
  }
  return node;
}

void LayoutBuilder::AddComponent(Node& node, const ComponentDesc& desc, Node* fileRoot) {
  const ComponentType* type = m_registry.Find(desc.type);
  if (type == nullptr) {
    m_errors.push_back({desc.file, desc.path, "unknown component type \"" + desc.type + "\""});
    return;
  }
  Component& component = type->add(node);
  BindSession session{desc.fields, m_registry, type->name,
                      desc.file,   desc.path,  PathScope{&node, fileRoot, m_buildRoot, m_buildParent},
                      m_errors,    m_deferred, {}};
  if (type->bind) {
    LayoutBinder binder(session);
    type->bind(component, binder);
  }
  // A field the binding did not ask for is an error, which catches misspelt names. A type without
  // a bind function therefore accepts no fields at all.
  for (const auto& [key, value] : desc.fields.items()) {
    if (std::find(session.used.begin(), session.used.end(), key) == session.used.end()) {
      m_errors.push_back({desc.file, desc.path, type->name + " has no field \"" + key + "\""});
    }
  }
}

Node* Instantiate(const Node& templateNode, Node& parent) {
  const auto* kept = templateNode.GetComponent<LayoutTemplate>();
  if (kept == nullptr) {
    Log::Error("Instantiate: " + templateNode.Path() + " is not a layout template");
    return nullptr;
  }
  // The parent is passed so that ".." can reach it, but it receives the child only after a build
  // without errors. If the description is itself a file root, BuildNode uses the copy in place of
  // the kept file root.
  LayoutResult result = LayoutBuilder(kept->Registry()).Build(kept->Desc(), true, kept->FileRoot(), &parent);
  if (!result.Ok()) {
    Log::Error("Instantiate: " + templateNode.Path() + ":\n" + result.ErrorText());
    return nullptr;
  }
  return &parent.AddChild(std::move(result.node));
}

}  // namespace cv
