/*
 * Checks a parsed JSON document that is read by dotted paths. Parse returns either the document or
 * an error text, so each test first asserts which of the two it got.
 */
#include <gtest/gtest.h>

#include "platform/json/JsonDocument.h"

namespace cv {
namespace {

TEST(JsonDocument, ReadsTextsByPathAndReportsKinds) {
  const auto parsed = JsonDocument::Parse(R"({"a":"x","b":{"c":"y","n":3,"z":null},"l":[1]})");
  ASSERT_TRUE(std::holds_alternative<JsonDocument>(parsed));
  const JsonDocument& document = std::get<JsonDocument>(parsed);
  EXPECT_EQ(document.TextAt("a"), "x");
  EXPECT_EQ(document.TextAt("b.c"), "y");
  // A number is not converted to text: TextAt gives no value, and KindAt tells why.
  EXPECT_FALSE(document.TextAt("b.n").has_value());
  EXPECT_EQ(document.KindAt(""), JsonDocument::Kind::Object);
  EXPECT_EQ(document.KindAt("b.n"), JsonDocument::Kind::Number);
  EXPECT_EQ(document.KindAt("b.z"), JsonDocument::Kind::Null);
  EXPECT_EQ(document.KindAt("l"), JsonDocument::Kind::Array);
  EXPECT_EQ(document.KindAt("b.missing"), JsonDocument::Kind::Missing);
  // "a" is a text and has no members, so a path through it counts as missing, not as an error.
  EXPECT_EQ(document.KindAt("a.c"), JsonDocument::Kind::Missing);
}

TEST(JsonDocument, ParseErrorsGiveThePositionWithoutQuotingTheText) {
  const auto parsed = JsonDocument::Parse("{\n  \"key\": \"secret-value\",\n  oops\n}");
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  const std::string& message = std::get<std::string>(parsed);
  // The stray word stands on the third line. The message may give that position but none of the
  // document's content, which could be confidential.
  EXPECT_NE(message.find("line 3"), std::string::npos) << message;
  EXPECT_EQ(message.find("secret"), std::string::npos) << message;
  EXPECT_EQ(message.find("oops"), std::string::npos) << message;
}

}  // namespace
}  // namespace cv
