// The envelope cipher, and that it speaks the same AES-256-CBC and Base64 as the openssl tool.
#include <gtest/gtest.h>

#include "OpenSslCommand.h"
#include "platform/crypto/EnvelopeCipher.h"
#include "platform/crypto/Hex.h"

namespace cv {
namespace {

// Throw-away test material.
constexpr std::string_view kKeyText = "test-key-0123456789abcdefghijklm";
// The IV belongs to the cipher and is not an argument of Seal, so sealing the same text twice
// gives the same result. The comparison with the tool's output depends on that.
constexpr Aes256Cbc::Iv kIv = {0x0f, 0x1e, 0x2d, 0x3c, 0x4b, 0x5a, 0x69, 0x78,
                               0x87, 0x96, 0xa5, 0xb4, 0xc3, 0xd2, 0xe1, 0xf0};

// HexEncode takes characters, so the bytes are viewed as such. The size is passed because the
// array has no terminator.
std::string IvHex() { return HexEncode(std::string_view(reinterpret_cast<const char*>(kIv.data()), kIv.size())); }

TEST(EnvelopeCipher, NeedsAKeyOfExactly32Bytes) {
  EXPECT_TRUE(EnvelopeCipher::Create(kKeyText, kIv).has_value());
  // Dropping the first character leaves 31 bytes; the line after has 33.
  EXPECT_FALSE(EnvelopeCipher::Create(kKeyText.substr(1), kIv).has_value());
  EXPECT_FALSE(EnvelopeCipher::Create(std::string(kKeyText) + "x", kIv).has_value());
}

TEST(EnvelopeCipher, OpensWhatItSealsAndNothingElse) {
  const EnvelopeCipher cipher = EnvelopeCipher::Create(kKeyText, kIv).value();
  const std::string plain = R"({"select":"login","UserIDLoginKey":null,"LoginKey":"-1"})";
  const std::string sealed = cipher.Seal(plain);
  EXPECT_EQ(cipher.Open(sealed), plain);

  const EnvelopeCipher other = EnvelopeCipher::Create("another-key-0123456789abcdefghij", kIv).value();
  // A wrong key usually breaks the padding, but the garbage can end in valid padding by chance. So
  // the test only asks that the result differs from the plain text, not that it is empty.
  EXPECT_NE(other.Open(sealed), plain);
  EXPECT_FALSE(cipher.Open("not base64!").has_value());
  // Empty text is valid Base64 for zero bytes, but a cipher text has at least one block.
  EXPECT_FALSE(cipher.Open("").has_value());
}

TEST(EnvelopeCipher, InteroperatesWithTheOpenSslTool) {
  const EnvelopeCipher cipher = EnvelopeCipher::Create(kKeyText, kIv).value();
  // The tool takes its key in hex, while the cipher uses the characters of the key text as the raw
  // key bytes.
  const std::string keyHex = HexEncode(kKeyText);
  const std::string plain = R"({"select":"login","UserNickName":"\uD55C\uAE00","LoginKey":"-1"})";

  const std::optional<std::string> decrypted = test::OpenSslDecrypt(keyHex, IvHex(), cipher.Seal(plain));
  ASSERT_TRUE(decrypted.has_value()) << "openssl enc -d failed";
  EXPECT_EQ(*decrypted, plain);

  const std::optional<std::string> sealed = test::OpenSslEncrypt(keyHex, IvHex(), plain);
  ASSERT_TRUE(sealed.has_value()) << "openssl enc failed";
  // Exact equality is possible because key, IV and padding leave nothing to chance. It also shows
  // that Seal writes its Base64 without line breaks.
  EXPECT_EQ(*sealed, cipher.Seal(plain));
  EXPECT_EQ(cipher.Open(*sealed), plain);
}

}  // namespace
}  // namespace cv
