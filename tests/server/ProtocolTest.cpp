// The answer framing and the envelope codec.
#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "server/protocol/RequestCodec.h"

namespace cv {
namespace {

// Each record is closed by "&" and its fields are parted by "`". Both signs are dropped from field
// values, so "x&y" is sent as "xy" and "q`r" as "qr", and a value can never add a field or a
// record.
TEST(Answer, FramesRecordsSoNRecordsSplitIntoNPlusOnePieces) {
  Answer answer("login", "1");
  answer.AddRecord({"a", "b", "c"}).AddRecord({"x&y", "q`r", ""});
  EXPECT_EQ(answer.Line(), "login?1&a`b`c&xy`qr`&");
  EXPECT_EQ(Answer("getcharinfo", "1").Line(), "getcharinfo?1&");
  // A global answer has code 0 and carries its text unchanged: the "&" inside stays and no closing
  // "&" follows.
  EXPECT_EQ(Answer::Global("error", "bad & worse").Line(), "error?0&bad & worse");

  // Back through the test parser, which keeps only pieces closed by "&": the empty piece after the
  // last one is no record, while the empty third field of the second record survives as "".
  const test::ParsedAnswer parsed = test::ParseAnswerLine(answer.Line());
  EXPECT_EQ(parsed.m_Command, "login");
  EXPECT_EQ(parsed.m_Code, "1");
  EXPECT_EQ(parsed.m_Records, (std::vector<std::vector<std::string>>{{"a", "b", "c"}, {"xy", "qr", ""}}));
}

TEST(ParseDecimal, ReadsOnlyTheOneSpellingOfEachNumber) {
  // Both ends of the 64-bit range are read, and one past the top gives nothing instead of
  // wrapping. The NUL case needs its length of 2 spelled out, as a view made from the bare literal
  // would end at the NUL and read as "1".
  const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
      {"0", 0},
      {"7", 7},
      {"8004", 8004},
      {"-1", -1},
      {"-2147483648", -2147483648LL},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"08004", std::nullopt},
      {"00", std::nullopt},
      {"-0", std::nullopt},
      {"-01", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"١", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"000000000000000000000001", std::nullopt},
      {std::string_view("1\0", 2), std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseDecimal(text), value) << '"' << text << '"';
  }
}

TEST(RequestCodec, DecodesTheClientsEnvelopeAndKeepsNullLoginKeys) {
  const RequestCodec codec(test::TestCipher());
  const std::string sealed = test::TestCipher().Seal(WriteFlatJson(
      {{"select", "login"}, {"GoogleID", "a1b2c3d4e5"}, {"UserIDLoginKey", std::nullopt}, {"LoginKey", "-1"}}));
  const auto decoded = codec.Decode(sealed);
  // Decode gives either a Request or the reason as text. The assertion has to stop the test here,
  // since taking a Request out of the other alternative would throw.
  ASSERT_TRUE(std::holds_alternative<Request>(decoded)) << std::get<std::string>(decoded);
  const Request& request = std::get<Request>(decoded);
  EXPECT_EQ(request.Command(), "login");
  EXPECT_EQ(request.Text("GoogleID"), "a1b2c3d4e5");
  // A key sent as null reads as no value, just as "a1b2c3d4e5" does below when asked for as a
  // number.
  EXPECT_FALSE(request.Text("UserIDLoginKey").has_value());
  EXPECT_EQ(request.Integer("LoginKey"), -1);
  EXPECT_FALSE(request.Integer("GoogleID").has_value());
}

TEST(RequestCodec, NamesWhyAnEnvelopeIsRefused) {
  const RequestCodec codec(test::TestCipher());
  // Shares the test IV, so only the key differs.
  const EnvelopeCipher stranger = EnvelopeCipher::Create("someone-elses-key-0123456789abcd", test::kTestIv).value();
  const std::pair<std::string, std::string> cases[] = {
      {"not base64", "does not decrypt"},
      {stranger.Seal(R"({"select":"login"})"), "does not decrypt"},
      {test::TestCipher().Seal("login?1&"), "JSON is wrong"},
      {test::TestCipher().Seal(R"({"select":5})"), "not a text"},
      {test::TestCipher().Seal(R"({"GoogleID":"x"})"), "no \"select\""},
      {test::TestCipher().Seal(R"({"select":null})"), "no \"select\""},
  };
  for (const auto& [sealed, reason] : cases) {
    const auto decoded = codec.Decode(sealed);
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << reason;
    // Only a fragment of the reason is looked for, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(std::get<std::string>(decoded).find(reason), std::string::npos) << std::get<std::string>(decoded);
  }
}

}  // namespace
}  // namespace cv
