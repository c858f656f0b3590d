// The flat request object: the writer's exact escaping, and the reader that takes it back.
#include <gtest/gtest.h>

#include "platform/json/FlatJsonReader.h"
#include "platform/json/FlatJsonWriter.h"

namespace cv {
namespace {

// Starts from an empty string because AppendJsonString adds to what is there; the quotation marks
// are part of its output.
std::string Quoted(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

TEST(FlatJsonWriter, EscapesExactlyAsTheTransportExpects) {
  const std::pair<std::string, std::string> cases[] = {
      {"NoNamea1b2", R"("NoNamea1b2")"},
      {" ~/", R"(" ~/")"},
      {"say \"hi\" \\ now", R"("say \"hi\" \\ now")"},
      {"\n\r\t\f\b", R"("\n\r\t\f\b")"},
      {std::string("\x00\x01\x1f\x7f", 4), R"("\u0000\u0001\u001F\u007F")"},
      {"\xed\x95\x9c\xea\xb8\x80", R"("\uD55C\uAE00")"},  // Korean
      {"caf\xc3\xa9", R"("caf\u00E9")"},
      {"\xf0\x9f\x98\x80", R"("\uD83D\uDE00")"},  // above U+FFFF: a UTF-16 pair
      {"a\xff"
       "b\xc3",
       R"("a\uFFFDb\uFFFD")"},                      // not UTF-8
      {"\xed\xa0\x80", R"("\uFFFD\uFFFD\uFFFD")"},  // an encoded surrogate
      {"\xc0\xaf", R"("\uFFFD\uFFFD")"},            // an overlong form
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(Quoted(text), json);
  }
}

TEST(FlatJsonWriter, WritesMembersInOrderWithNullAndNoWhiteSpace) {
  // A missing value is written as a bare null, whereas "-1" remains a quoted text.
  const FlatJsonMembers members = {
      {"select", "login"}, {"UserNickName", "\xed\x95\x9c"}, {"UserIDLoginKey", std::nullopt}, {"LoginKey", "-1"}};
  const std::string json = WriteFlatJson(members);
  EXPECT_EQ(json, R"({"select":"login","UserNickName":"\uD55C","UserIDLoginKey":null,"LoginKey":"-1"})");
  EXPECT_EQ(WriteFlatJson({}), "{}");
  // Thanks to the escapes the output is printable ASCII, whatever the members hold.
  EXPECT_TRUE(std::all_of(json.begin(), json.end(), [](char c) { return c >= 32 && c <= 126; }));
}

TEST(FlatJsonReader, ReadsBackWhatTheWriterWrites) {
  // The empty name and empty value must survive the round trip, and the missing value must not
  // turn into an empty text.
  const FlatJsonMembers members = {{"select", "getcharinfo"},
                                   {"name", "\xed\x95\x9c \"q\" \\ \n \xf0\x9f\x98\x80"},
                                   {"UserIDLoginKey", std::nullopt},
                                   {"", ""}};
  const auto read = ReadFlatJsonObject(WriteFlatJson(members));
  // The message after << is evaluated just on failure. That matters, since std::get throws when
  // the variant holds the members instead of the error text.
  ASSERT_TRUE(std::holds_alternative<FlatJsonMembers>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<FlatJsonMembers>(read), members);
}

TEST(FlatJsonReader, NamesWhatIsWrong) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a":"1",)", "not valid JSON at line 1, column"},
      {"{\n\"a\":\"1\"\n\"b\"}", "not valid JSON at line 3"},
      {R"(["a"])", "not an object"},
      {R"("a")", "not an object"},
      {"", "not valid JSON"},
      {R"({"a":"1"} x)", "not valid JSON"},
      {R"({"LoginKey":5})", "member \"LoginKey\" is not a text"},
      {R"({"deep":{"x":"1"}})", "member \"deep\" is not a text"},
      {R"({"list":["x"]})", "member \"list\" is not a text"},
      {"{\"bad\":\"\xff\"}", "not valid JSON"},
  };
  for (const auto& [text, message] : cases) {
    const auto read = ReadFlatJsonObject(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
    // Looks for a part of the message, so the exact column and the parser's own wording may
    // change.
    EXPECT_NE(std::get<std::string>(read).find(message), std::string::npos)
        << text << " -> " << std::get<std::string>(read);
  }
}

TEST(FlatJsonReader, StopsAtTheFirstNestedValueOfADeepDocument) {
  // A reader that called itself for each of the 100000 levels could run out of stack, so it has to
  // give up at the first bracket.
  const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_TRUE(std::holds_alternative<std::string>(ReadFlatJsonObject(deep)));
}

}  // namespace
}  // namespace cv
