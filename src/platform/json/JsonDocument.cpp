/*
 * Parses text into an order-keeping nlohmann tree and answers questions about the node at a dotted
 * path. Parse turns a syntax error into a message; KindAt and TextAt both go through Impl::Find
 * and treat a path that leads nowhere as an ordinary answer. Copies of a document share one
 * immutable tree.
 */
#include "platform/json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonErrorPosition.h"

namespace cv {

struct JsonDocument::Impl {
  nlohmann::ordered_json m_root;

  // Walks one name per round: "build.version" looks up build, then version inside it. Returns null
  // when a name is absent or the node reached is not an object, so array elements and names that
  // contain a dot cannot be addressed. The pointer lives as long as this Impl.
  const nlohmann::ordered_json* Find(std::string_view path) const {
    const nlohmann::ordered_json* node = &m_root;
    while (!path.empty()) {
      const std::size_t dot = path.find('.');
      const std::string name(path.substr(0, dot));
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
      if (!node->is_object()) {
        return nullptr;
      }
      const auto it = node->find(name);
      if (it == node->end()) {
        return nullptr;
      }
      node = &*it;
    }
    return node;
  }
};

std::variant<JsonDocument, std::string> JsonDocument::Parse(std::string_view text) {
  try {
    auto impl = std::make_shared<Impl>();
    impl->m_root = nlohmann::ordered_json::parse(text.begin(), text.end());
    return JsonDocument(std::move(impl));
  } catch (const nlohmann::json::parse_error& error) {
    // The byte in the error counts from 1, the helper's offset from 0.
    return "not valid JSON at " + JsonErrorPosition(text, error.byte == 0 ? 0 : error.byte - 1);
  }
}

JsonDocument::Kind JsonDocument::KindAt(std::string_view path) const {
  const nlohmann::ordered_json* node = m_impl->Find(path);
  if (node == nullptr) {
    return Kind::Missing;
  }
  switch (node->type()) {
    case nlohmann::json::value_t::null:
      return Kind::Null;
    case nlohmann::json::value_t::boolean:
      return Kind::Boolean;
    case nlohmann::json::value_t::string:
      return Kind::Text;
    case nlohmann::json::value_t::array:
      return Kind::Array;
    case nlohmann::json::value_t::object:
      return Kind::Object;
    default:
      return Kind::Number;
  }
}

std::optional<std::string> JsonDocument::TextAt(std::string_view path) const {
  const nlohmann::ordered_json* node = m_impl->Find(path);
  if (node == nullptr || !node->is_string()) {
    // Missing, null and non-text members all end here; KindAt tells them apart.
    return std::nullopt;
  }
  return node->get<std::string>();
}

std::string_view JsonKindName(JsonDocument::Kind kind) {
  switch (kind) {
    case JsonDocument::Kind::Missing:
      return "missing";
    case JsonDocument::Kind::Null:
      return "null";
    case JsonDocument::Kind::Boolean:
      return "a boolean";
    case JsonDocument::Kind::Number:
      return "a number";
    case JsonDocument::Kind::Text:
      return "a text";
    case JsonDocument::Kind::Array:
      return "an array";
    case JsonDocument::Kind::Object:
      return "an object";
  }
  return "unknown";
}

}  // namespace cv
