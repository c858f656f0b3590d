#include "platform/crypto/Aes256Cbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace cv {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the whole text through one encryption or decryption; nothing on any failure (for decryption:
// wrong length or padding).
std::optional<std::string> Run(bool encrypt, const Aes256Cbc::Key& key, const Aes256Cbc::Iv& iv,
                               std::string_view input) {
  if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Cbc::kBlockSize) {
    return std::nullopt;
  }
  const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                    encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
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

}  // namespace

Aes256Cbc::Aes256Cbc(const Key& key, const Iv& iv) : m_key(key), m_iv(iv) {}

Aes256Cbc::~Aes256Cbc() { OPENSSL_cleanse(m_key.data(), m_key.size()); }

std::string Aes256Cbc::Encrypt(std::string_view plain) const {
  return Run(true, m_key, m_iv, plain).value_or(std::string());
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher) const {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) {
    return std::nullopt;
  }
  return Run(false, m_key, m_iv, cipher);
}

}  // namespace cv
