/*
 * Turns the JSON fields of one component into member values, using the binding session for the
 * fields, the error list and the queue of deferred work. A missing field leaves the member alone,
 * and a value of the wrong kind adds an error without stopping, so one pass can gather several.
 * Plain values and enums are stored at once. Paths and handlers are queued as closures, because
 * the nodes they name may not exist yet. The queue must run while the bound members, the error
 * list and the registry are still alive.
 */
#include "platform/ui/LayoutBinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutDesc.h"
#include "platform/ui/UIEvent.h"

namespace cv {

using nlohmann::json;

namespace {

// Cuts the JSON text to 40 characters plus "..." so that a large object or list does not flood an
// error message.
std::string Shown(const json& value) {
  std::string text = value.dump();
  constexpr std::size_t kMax = 40;
  if (text.size() > kMax) {
    text = text.substr(0, kMax) + "...";
  }
  return text;
}

bool ReadFloat(const json& v, float& out) {
  if (!v.is_number()) {
    return false;
  }
  out = v.get<float>();
  // A number too large for a float becomes infinite in the conversion and is refused here.
  return std::isfinite(out);
}

bool ReadInt(const json& v, int& out) {
  if (v.is_number_integer()) {
    const auto wide = v.get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
      return false;
    }
    out = static_cast<int>(wide);
    return true;
  }
  if (v.is_number_float()) {  // 3.0 is fine, 3.5 is not
    const double d = v.get<double>();
    // The limit of 2e9 lies below the largest int, 2147483647, so the cast below cannot overflow.
    if (std::floor(d) != d || std::abs(d) > 2e9) {
      return false;
    }
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // No digit has the value -1, so callers can test for a negative result.
  return -1;
}

bool ReadColor(const json& v, Color& out) {
  if (!v.is_string()) {
    return false;
  }
  const std::string& s = v.get_ref<const std::string&>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
    return false;
  }
  // Alpha starts at 255, which makes the six-digit form opaque.
  std::uint8_t parts[4] = {0, 0, 0, 255};
  // i counts hex digits after the '#', two per channel: "#ff8000" runs with i = 0, 2, 4 and gives
  // 255, 128, 0. The nine-character form has one more round, i = 6, for alpha.
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    const int hi = HexDigit(s[i + 1]);
    const int lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) {
      return false;
    }
    parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// `out` needs room for maxCount floats. Elements are written as they are read, so a failure can
// leave some of them changed; callers pass a local array and copy it only on success.
bool ReadVec(const json& v, std::size_t minCount, std::size_t maxCount, float* out) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
    return false;
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!ReadFloat(v[i], out[i])) {
      return false;
    }
  }
  return true;
}

template <class T, class F>
bool ReadList(const json& v, std::vector<T>& out, F readOne) {
  if (!v.is_array()) {
    return false;
  }
  // Items are collected in a separate vector, so one bad item leaves the caller's list as it was.
  // An empty array is valid and empties the list.
  std::vector<T> items(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!readOne(v[i], items[i])) {
      return false;
    }
  }
  out = std::move(items);
  return true;
}

}  // namespace

const json* BindSession::Take(std::string_view field) {
  const auto it = fields.find(field);
  if (it == fields.end()) {
    return nullptr;
  }
  // Recorded before the caller checks the kind, so a field with a bad value still counts as named
  // by the component.
  used.emplace_back(field);
  // Points into the session's JSON, so it is valid only while that JSON is alive and unchanged.
  return &*it;
}

void BindSession::FieldError(std::string_view field, std::string_view expected, const json& got) {
  Error(typeName + "." + std::string(field) + ": expected " + std::string(expected) + ", got " + Shown(got));
}

void LayoutBinder::Value(std::string_view field, int& value) {
  if (const json* v = m_session.Take(field); v != nullptr && !ReadInt(*v, value)) {
    m_session.FieldError(field, "an integer", *v);
  }
}

void LayoutBinder::Value(std::string_view field, float& value) {
  if (const json* v = m_session.Take(field); v != nullptr && !ReadFloat(*v, value)) {
    m_session.FieldError(field, "a number", *v);
  }
}

void LayoutBinder::Value(std::string_view field, bool& value) {
  if (const json* v = m_session.Take(field)) {
    if (v->is_boolean()) {
      value = v->get<bool>();
    } else {
      m_session.FieldError(field, "true or false", *v);
    }
  }
}

void LayoutBinder::Value(std::string_view field, std::string& value) {
  if (const json* v = m_session.Take(field)) {
    if (v->is_string()) {
      value = v->get<std::string>();
    } else {
      m_session.FieldError(field, "a string", *v);
    }
  }
}

void LayoutBinder::Value(std::string_view field, Color& value) {
  if (const json* v = m_session.Take(field); v != nullptr && !ReadColor(*v, value)) {
    m_session.FieldError(field, "a colour \"#rrggbb\" or \"#rrggbbaa\"", *v);
  }
}

void LayoutBinder::Value(std::string_view field, Vec2& value) {
  float xy[2] = {};
  if (const json* v = m_session.Take(field)) {
    if (ReadVec(*v, 2, 2, xy)) {
      value = {xy[0], xy[1]};
    } else {
      m_session.FieldError(field, "[x, y]", *v);
    }
  }
}

void LayoutBinder::Value(std::string_view field, Vec3& value) {
  // z starts from the current value, so [x, y] moves the component in the plane and keeps its
  // depth: with z = 5, [1, 2] gives (1, 2, 5).
  float xyz[3] = {0.0f, 0.0f, value.z};
  if (const json* v = m_session.Take(field)) {
    if (ReadVec(*v, 2, 3, xyz)) {
      value = {xyz[0], xyz[1], xyz[2]};
    } else {
      m_session.FieldError(field, "[x, y] or [x, y, z]", *v);
    }
  }
}

void LayoutBinder::Value(std::string_view field, std::vector<int>& value) {
  if (const json* v = m_session.Take(field); v != nullptr && !ReadList(*v, value, ReadInt)) {
    m_session.FieldError(field, "a list of integers", *v);
  }
}

void LayoutBinder::Value(std::string_view field, std::vector<float>& value) {
  if (const json* v = m_session.Take(field); v != nullptr && !ReadList(*v, value, ReadFloat)) {
    m_session.FieldError(field, "a list of numbers", *v);
  }
}

void LayoutBinder::Value(std::string_view field, std::vector<std::string>& value) {
  const auto readString = [](const json& item, std::string& out) {
    if (!item.is_string()) return false;
    out = item.get<std::string>();
    return true;
  };
  if (const json* v = m_session.Take(field); v != nullptr && !ReadList(*v, value, readString)) {
    m_session.FieldError(field, "a list of strings", *v);
  }
}

void LayoutBinder::Value(std::string_view field, std::vector<Vec2>& value) {
  const auto readPair = [](const json& item, Vec2& out) {
    float xy[2] = {};
    if (!ReadVec(item, 2, 2, xy)) return false;
    out = {xy[0], xy[1]};
    return true;
  };
  if (const json* v = m_session.Take(field); v != nullptr && !ReadList(*v, value, readPair)) {
    m_session.FieldError(field, "a list of [x, y]", *v);
  }
}

// Returns the position of the name in `names`, which Enum uses to pick the matching value. On
// false, `index` is not written and the member keeps its value.
bool LayoutBinder::EnumIndex(std::string_view field, const std::vector<std::string_view>& names, std::size_t& index) {
  const json* v = m_session.Take(field);
  if (v == nullptr) {
    return false;
  }
  if (v->is_string()) {
    const auto found = std::find(names.begin(), names.end(), v->get_ref<const std::string&>());
    if (found != names.end()) {
      index = static_cast<std::size_t>(found - names.begin());
      return true;
    }
  }
  // Reached both by a value that is not a string and by an unknown name. For the names horizontal
  // and vertical the text is: one of "horizontal", "vertical".
  std::string expected = "one of";
  for (std::size_t i = 0; i < names.size(); ++i) {
    expected += (i == 0 ? " \"" : ", \"") + std::string(names[i]) + "\"";
  }
  m_session.FieldError(field, expected, *v);
  return false;
}

void LayoutBinder::Ref(std::string_view field, Node*& node) {
  // Any node will do, so assign accepts whatever it is given, including the nullptr that RefImpl
  // passes for a JSON null.
  RefImpl(field, std::type_index(typeid(Node)), [&node](Node* found) {
    node = found;
    return true;
  });
}

void LayoutBinder::Refs(std::string_view field, std::vector<Node*>& nodes) {
  RefsImpl(
      field, std::type_index(typeid(Node)), [&nodes] { nodes.clear(); },
      [&nodes](Node* found) {
        nodes.push_back(found);
        return true;
      });
}

namespace {

// Resolves one path for a reference field later, reporting what went wrong.
std::function<void()> DeferRef(BindSession& s, std::string field, std::string path, std::type_index type,
                               std::function<bool(Node*)> assign) {
  // For a plain node, `wanted` stays empty: the assign functions for nodes return true, so the
  // "has no" message is not reached.
  const bool wantsNode = type == std::type_index(typeid(Node));
  const std::string wanted = wantsNode ? std::string() : s.registry.NameOf(type);
  // File, paths, type name and scope are copied, so the closure does not depend on the session,
  // which serves a single component. Only the error list is held by reference.
  return [&errors = s.errors, file = s.file, nodePath = s.path, typeName = s.typeName, scope = s.scope,
          field = std::move(field), path = std::move(path), wanted, assign = std::move(assign)] {
    Node* found = ResolvePath(scope, path);
    const std::string where = typeName + "." + field + ": ";
    if (found == nullptr) {
      errors.push_back({file, nodePath, where + "no node at \"" + path + "\""});
    } else if (!assign(found)) {
      errors.push_back({file, nodePath, where + "\"" + path + "\" has no " + wanted});
    }
  };
}

}  // namespace

void LayoutBinder::RefImpl(std::string_view field, std::type_index type, Assign assign) {
  const json* v = m_session.Take(field);
  if (v == nullptr) {
    return;
  }
  // null clears the reference at once, since there is nothing to look up; a path waits in the
  // queue.
  if (v->is_null()) {
    assign(nullptr);
  } else if (v->is_string()) {
    m_session.deferred.push_back(
        DeferRef(m_session, std::string(field), v->get<std::string>(), type, std::move(assign)));
  } else {
    m_session.FieldError(field, "a path", *v);
  }
}

void LayoutBinder::RefsImpl(std::string_view field, std::type_index type, std::function<void()> clear, Assign append) {
  const json* v = m_session.Take(field);
  if (v == nullptr) {
    return;
  }
  // The whole list is checked before anything changes, so a wrong item leaves the old list in
  // place and queues nothing.
  if (!v->is_array() || !std::all_of(v->begin(), v->end(), [](const json& item) { return item.is_string(); })) {
    m_session.FieldError(field, "a list of paths", *v);
    return;
  }
  // Cleared now, filled when the queue runs. A path that fails then adds an error and no entry, so
  // the result can be shorter than the layout's list.
  clear();
  for (const json& item : *v) {
    // `append` is copied for each path, because every closure needs its own.
    m_session.deferred.push_back(DeferRef(m_session, std::string(field), item.get<std::string>(), type, append));
  }
}

void LayoutBinder::Event(std::string_view field, UIEvent& event) {
  const json* v = m_session.Take(field);
  if (v == nullptr) {
    return;
  }
  // A single object becomes a list of one, so both forms share the loop below.
  const json list = v->is_array() ? *v : json::array({*v});
  for (const json& entry : list) {
    const auto text = [&entry](const char* key) -> const json* {
      const auto it = entry.find(key);
      return it != entry.end() ? &*it : nullptr;
    };
    const json* handler = entry.is_object() ? text("handler") : nullptr;
    const json* target = entry.is_object() ? text("target") : nullptr;
    const json* component = entry.is_object() ? text("component") : nullptr;
    // The allowed size is the handler plus whichever optional keys are present. {"handler",
    // "target", "foo"} has 3 keys where 2 are allowed, so a misspelt key is reported rather than
    // ignored.
    const bool extraKeys =
        entry.is_object() && entry.size() > static_cast<std::size_t>(1 + (target != nullptr) + (component != nullptr));
    if (handler == nullptr || !handler->is_string() || (target != nullptr && !target->is_string()) ||
        (component != nullptr && !component->is_string()) || extraKeys) {
      m_session.FieldError(field, "{\"handler\": name, \"target\": path, \"component\": type}", entry);
      // Only this entry is dropped; the others in the list are still bound.
      continue;
    }
    const ComponentType* wantedType = nullptr;
    if (component != nullptr) {
      // The type name does not depend on the tree, so it is checked now rather than in the
      // closure.
      wantedType = m_session.registry.Find(component->get_ref<const std::string&>());
      if (wantedType == nullptr) {
        m_session.Error(m_session.typeName + "." + std::string(field) + ": unknown component type \"" +
                        component->get<std::string>() + "\"");
        continue;
      }
    }
    // The strings are copied because `list` is gone when the closure runs. wantedType points at
    // the registry's own entry, and `event` is the component's member, so both must still exist
    // then.
    m_session.deferred.push_back([&s = m_session.errors, &registry = m_session.registry, &event, file = m_session.file,
                                  nodePath = m_session.path, typeName = m_session.typeName, scope = m_session.scope,
                                  path = target != nullptr ? target->get<std::string>() : "/",
                                  name = handler->get<std::string>(), wantedType] {
      Node* node = ResolvePath(scope, path);
      if (node == nullptr) {
        s.push_back({file, nodePath, typeName + ": no handler target at \"" + path + "\""});
        return;
      }
      Component* owner = nullptr;
      if (wantedType != nullptr) {
        for (const auto& c : node->Components()) {
          // Compares the exact dynamic type, so a class derived from the wanted one does not
          // match. If the node has several of that type, the first is taken.
          if (std::type_index(typeid(*c)) == wantedType->type) {
            owner = c.get();
            break;
          }
        }
        if (owner == nullptr) {
          s.push_back({file, nodePath, typeName + ": \"" + path + "\" has no " + wantedType->name});
          return;
        }
        // Checked against the type's table, so a wrong handler name is reported while the layout
        // is built, not when the event fires.
        if (wantedType->FindHandler(name) == nullptr) {
          s.push_back({file, nodePath, typeName + " has no handler \"" + name + "\" on " + wantedType->name});
          return;
        }
      } else {
        // With no component named, order on the node decides: the first one whose registered type
        // offers the handler gets the call.
        owner = registry.FindHandlerOwner(*node, name);
        if (owner == nullptr) {
          s.push_back(
              {file, nodePath, typeName + " has no handler \"" + name + "\" on any component of \"" + path + "\""});
          return;
        }
      }
      event.Add(*owner, name, registry);
    });
  }
}

}  // namespace cv
