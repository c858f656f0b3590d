// A parsed JSON document read by member paths ("build.version"): settings files and their errors. The
// parser stays behind this interface.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace cv {

class JsonDocument {
 public:
  enum class Kind { Missing, Null, Boolean, Number, Text, Array, Object };

  // The document, or an error message with line and column that never quotes the text.
  static std::variant<JsonDocument, std::string> Parse(std::string_view text);

  // `path` names object members separated by "."; the empty path is the whole document.
  Kind KindAt(std::string_view path) const;
  std::optional<std::string> TextAt(std::string_view path) const;  // only for a text member

 private:
  struct Impl;
  explicit JsonDocument(std::shared_ptr<const Impl> impl) : m_impl(std::move(impl)) {}

  std::shared_ptr<const Impl> m_impl;
};

// "text", "number", ... for error messages.
std::string_view JsonKindName(JsonDocument::Kind kind);

}  // namespace cv
