// Base64, hex and the form encoding.
#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"
#include "platform/crypto/FormEncoding.h"
#include "platform/crypto/Hex.h"

namespace cv {
namespace {

// The vectors of one to six bytes cover all three padding lengths, and the bytes fb ff bring in
// both '+' and '/'.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xfb\xff", "+/8="},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
}

TEST(Base64, RefusesTextThatIsNotPaddedBase64) {
  // Several of these are four characters long, so the length alone does not rule them out: "Zm 9"
  // fails for its space and "Zm-_" for the URL-safe alphabet. "Zg==Zg==" shows that padding may
  // only stand at the very end.
  for (const char* text : {"Zg=", "Zg", "Zg=a", "Z===", "=Zg=", "Zg==Zg==", "Zm9v\n", "Zm 9", "Zm-_", "Zm9v Zm9v"}) {
    EXPECT_FALSE(Base64Decode(text).has_value()) << text;
  }
}

TEST(Hex, RoundTripsAndRefusesOddOrForeignDigits) {
  // The length is given because the first byte is zero and would end a C string at once.
  EXPECT_EQ(HexEncode(std::string_view("\x00\x7f\xff", 3)), "007fff");
  EXPECT_EQ(HexDecode("007FfF"), std::string("\x00\x7f\xff", 3));
  EXPECT_FALSE(HexDecode("abc").has_value());
  EXPECT_FALSE(HexDecode("zz").has_value());
}

TEST(FormEncoding, EscapesEverythingButUnreservedCharacters) {
  // Characters outside ASCII are escaped byte by byte, so one Korean syllable of three UTF-8 bytes
  // becomes three escapes.
  const std::pair<std::string, std::string> cases[] = {
      {"Zm9v+/8=", "Zm9v%2B%2F8%3D"},
      {"a b&c", "a%20b%26c"},
      {"AZaz09-._~", "AZaz09-._~"},
      {"\xed\x95\x9c", "%ED%95%9C"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(FormEscape(text), escaped);
  }
  EXPECT_EQ(FormEncode({{"data", "a+b"}, {"x y", ""}}), "data=a%2Bb&x%20y=");
}

TEST(FormEncoding, DecodesFieldsInOrderAndRefusesBrokenEscapes) {
  // Decoding accepts more than encoding writes: '+' is read as a space and %2f may be lower case,
  // while FormEncode writes %20 and upper-case digits.
  const std::optional<FormFields> fields = FormDecode("data=Zm9v%2B%2f8%3D&b=x+y&empty=");
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(*fields, (FormFields{{"data", "Zm9v+/8="}, {"b", "x y"}, {"empty", ""}}));
  EXPECT_EQ(FormDecode(""), FormFields{});
  // One bad part refuses the whole body: in "a=1&b" the first field is good, but "b" has no equals
  // sign.
  for (const char* body : {"data=%2", "data=%zz", "data", "a=1&b"}) {
    EXPECT_FALSE(FormDecode(body).has_value()) << body;
  }
}

}  // namespace
}  // namespace cv
