/*
 * Turns JSON text into an ordered list of name and value pairs by listening to nlohmann's SAX
 * events. ReadFlatJsonObject runs the parser over a handler that remembers the latest key until
 * its value arrives, then stores the pair. A callback that returns false stops the parse, and the
 * handler's message becomes the result.
 */
#include "platform/json/FlatJsonReader.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonErrorPosition.h"

namespace cv {
namespace {

// Builds the members straight from the parser's events and stops at the first nested value, so a
// hostile body never builds a deep tree.
class FlatObjectSax : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit FlatObjectSax(std::string_view text) : m_text(text) {}

  bool null() override { return Value(std::nullopt); }
  bool boolean(bool) override { return NotText(); }
  bool number_integer(number_integer_t) override { return NotText(); }
  bool number_unsigned(number_unsigned_t) override { return NotText(); }
  bool number_float(number_float_t, const string_t&) override { return NotText(); }
  bool string(string_t& value) override { return Value(std::move(value)); }
  bool binary(binary_t&) override { return NotText(); }
  bool start_object(std::size_t) override {
    // Depth 0 means the outermost object, which is accepted. A second opening brace, as in {"a":{,
    // arrives at depth 1 and fails, naming member a.
    if (m_depth++ == 0) {
      return true;
    }
    return NotText();
  }
  bool key(string_t& name) override {
    m_key = std::move(name);
    return true;
  }
  bool end_object() override {
    --m_depth;
    return true;
  }
  bool start_array(std::size_t) override {
    if (m_depth == 0) {
      return Fail("the JSON text is not an object");
    }
    return NotText();
  }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    // The parser counts bytes from 1 and the position helper from 0, so position 5 becomes offset
    // 4; 0 stays 0 to keep the unsigned subtraction from wrapping.
    return Fail("not valid JSON at " + JsonErrorPosition(m_text, position == 0 ? 0 : position - 1));
  }

  FlatJsonMembers m_members;
  std::string m_error;

 private:
  bool Value(std::optional<std::string> value) {
    if (m_depth == 0) {
      return Fail("the JSON text is not an object");
    }
    m_members.emplace_back(std::move(m_key), std::move(value));
    // A moved-from string has an unspecified value, so it is cleared before the next key.
    m_key.clear();
    return true;
  }
  bool NotText() {
    if (m_depth == 0) {
      return Fail("the JSON text is not an object");
    }
    return Fail("member \"" + m_key + "\" is not a text");
  }
  bool Fail(std::string message) {
    // Keeps the first message; the false returned below is what tells the parser to stop.
    if (m_error.empty()) {
      m_error = std::move(message);
    }
    return false;
  }

  std::string_view m_text;
  std::string m_key;
  int m_depth = 0;
};

}  // namespace

std::variant<FlatJsonMembers, std::string> ReadFlatJsonObject(std::string_view text) {
  FlatObjectSax sax(text);
  const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
  if (!ok) {
    return sax.m_error.empty() ? std::string("not valid JSON") : sax.m_error;
  }
  return std::move(sax.m_members);
}

}  // namespace cv
