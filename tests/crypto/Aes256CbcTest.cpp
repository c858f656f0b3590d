/*
 * Checks AES-256 in CBC mode against a published example, by round trips, and with damaged cipher
 * texts. The tests share one constant cipher with a fixed key and IV, so equal plain texts give
 * equal cipher texts. Decrypt serves as the reference for DecryptEvenly, which reports its verdict
 * in a flag instead of an empty optional.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Hex.h"

namespace cv {
namespace {

// The hex must not decode to more bytes than Array holds, because transform does not check the end
// of the output. Fewer bytes would leave zeros at the end, and text that is not hex makes value()
// throw.
template <class Array>
Array FromHex(std::string_view hex) {
  const std::string bytes = HexDecode(hex).value();
  Array out{};
  std::transform(bytes.begin(), bytes.end(), out.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
  return out;
}

// The CBC-AES256 example of NIST SP 800-38A (F.2.5), two blocks.
const Aes256Cbc kNist(FromHex<Aes256Cbc::Key>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                      FromHex<Aes256Cbc::Iv>("000102030405060708090a0b0c0d0e0f"));
const std::string kNistPlain = HexDecode("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51").value();
const std::string kNistCipher = "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d";

TEST(Aes256Cbc, MatchesTheNistExampleAndAddsAFullPaddingBlock) {
  const std::string cipher = kNist.Encrypt(kNistPlain);
  // The 32 plain bytes already fill two blocks, so padding adds a third. The published example has
  // no padding, so only the first 32 bytes are compared with it.
  ASSERT_EQ(cipher.size(), 48u);
  EXPECT_EQ(HexEncode(cipher.substr(0, 32)), kNistCipher);
  EXPECT_EQ(kNist.Decrypt(cipher), kNistPlain);
}

TEST(Aes256Cbc, RoundTripsEveryLengthAroundTheBlockSize) {
  for (std::size_t size = 0; size <= 33; ++size) {
    const std::string plain(size, static_cast<char>('a' + size % 26));
    const std::string cipher = kNist.Encrypt(plain);
    // Padding adds 1 to 16 bytes: size 15 gives 16, size 16 gives 32 and size 33 gives 48.
    EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16) << size;
    EXPECT_EQ(kNist.Decrypt(cipher), plain) << size;
  }
}

TEST(Aes256Cbc, RefusesCipherTextsOfBadLengthOrPadding) {
  // The padding block is sixteen bytes of 0x10. A last byte of 0x11 would mean 17 padding bytes,
  // more than a block holds.
  std::string badPadding = kNist.Encrypt(kNistPlain);
  // The last byte of the second block feeds the padding block's last byte: 0x10 becomes 0x11.
  badPadding[31] = static_cast<char>(badPadding[31] ^ 0x01);
  const std::string cases[] = {"", std::string(15, 'x'), std::string(17, 'x'), badPadding};
  for (const std::string& cipher : cases) {
    EXPECT_FALSE(kNist.Decrypt(cipher).has_value()) << cipher.size();
  }
}

TEST(Aes256Cbc, DecryptsEvenlyWithTheSameVerdictAsTheLibrary) {
  // Every value of every byte that feeds the last block: padding right and wrong in every way.
  for (const std::size_t size : {16u, 21u, 47u}) {
    // The sizes 16, 21 and 47 leave 16, 11 and 1 bytes of padding. Each gives at least two cipher
    // blocks, which the index cipher.size() - 32 below needs.
    const std::string cipher = kNist.Encrypt(std::string(size, 'p'));
    for (std::size_t at = cipher.size() - 32; at < cipher.size() - 16; ++at) {
      // A flip of 0 leaves the text unchanged, so the intact cipher text is among the cases.
      for (int flip = 0; flip < 256; ++flip) {
        std::string changed = cipher;
        changed[at] = static_cast<char>(changed[at] ^ flip);
        const std::optional<std::string> expected = kNist.Decrypt(changed);
        const Aes256Cbc::Opened opened = kNist.DecryptEvenly(changed);
        ASSERT_EQ(opened.m_Valid, expected.has_value()) << size << " " << at << " " << flip;
        // With bad padding the plain text keeps the full length of the cipher text; with good
        // padding it is cut to the message.
        EXPECT_EQ(opened.m_Plain.size(), expected ? expected->size() : changed.size());
        if (expected) {
          EXPECT_EQ(opened.m_Plain, *expected);
        }
      }
    }
  }
  for (const std::string& cipher : {std::string(), std::string(15, 'x'), std::string(17, 'x')}) {
    EXPECT_FALSE(kNist.DecryptEvenly(cipher).m_Valid) << cipher.size();
  }
}

}  // namespace
}  // namespace cv
