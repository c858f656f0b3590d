/*
 * Encryption and decryption both go through Run, which makes a fresh OpenSSL context for each
 * call, so an object carries only its key and IV from one text to the next. Encrypt and Decrypt
 * leave the padding to the library. DecryptEvenly turns that off and checks the padding itself
 * with bit masks, reporting the outcome as a flag beside the decrypted bytes.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace cv {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the whole text through one encryption or decryption; nothing on any failure (for decryption:
// wrong length or, when `padded`, padding).
std::optional<std::string> Run(bool encrypt, const Aes256Cbc::Key& key, const Aes256Cbc::Iv& iv, std::string_view input,
                               bool padded = true) {
  // OpenSSL takes and returns lengths as int; the margin of one block keeps the padded output
  // length within int too.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Cbc::kBlockSize) {
    return std::nullopt;
  }
  const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context ||
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), padded ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // Padding can add a whole block: 16 bytes of plain text become 32 of cipher text. The surplus is
  // cut off once both written counts are known.
  std::string output(input.size() + Aes256Cbc::kBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int finalWritten = 0;
  if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
  return output;
}

// All ones when `a` < `b`, else zero; both below 2^31, no branch.
std::uint32_t LessMask(std::uint32_t a, std::uint32_t b) { return 0u - ((a - b) >> 31); }

}  // namespace

Aes256Cbc::Aes256Cbc(const Key& key, const Iv& iv) : m_key(key), m_iv(iv) {}

Aes256Cbc::~Aes256Cbc() { OPENSSL_cleanse(m_key.data(), m_key.size()); }

// A successful result has at least one block, even for empty input, so the empty string can stand
// for failure.
std::string Aes256Cbc::Encrypt(std::string_view plain) const {
  return Run(true, m_key, m_iv, plain).value_or(std::string());
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher) const {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) {
    return std::nullopt;
  }
  return Run(false, m_key, m_iv, cipher);
}

Aes256Cbc::Opened Aes256Cbc::DecryptEvenly(std::string_view cipher) const {
  // The length is the sender's own business; only the decrypted bytes must not steer the time.
  const bool whole = !cipher.empty() && cipher.size() % kBlockSize == 0;
  // A length of 20 becomes (20 / 16 + 1) * 16 = 32 zero bytes, and an empty input 16, so there is
  // always a last block to check below.
  const std::string blocks =
      whole ? std::string(cipher) : std::string((cipher.size() / kBlockSize + 1) * kBlockSize, '\0');
  // If Run fails, the zero bytes put in its place end in 0, which the range check rejects as a
  // padding length.
  Opened opened{Run(false, m_key, m_iv, blocks, false).value_or(std::string(blocks.size(), '\0')), false};
  const std::string& plain = opened.m_Plain;
  const std::uint32_t pad = static_cast<std::uint8_t>(plain.back());
  // All ones unless pad is 1 to 16: pad 0 trips the first mask, pad 17 the second.
  std::uint32_t wrong = LessMask(pad, 1) | LessMask(static_cast<std::uint32_t>(kBlockSize), pad);
  // All 16 places are visited whatever pad is. With pad 3 the mask lets only i = 0, 1 and 2 count,
  // and those bytes must each equal 3.
  for (std::uint32_t i = 0; i < kBlockSize; ++i) {
    wrong |= LessMask(i, pad) & (static_cast<std::uint8_t>(plain[plain.size() - 1 - i]) ^ pad);
  }
  opened.m_Valid = whole && wrong == 0;
  if (opened.m_Valid) {
    opened.m_Plain.resize(plain.size() - pad);
  }
  return opened;
}

}  // namespace cv
