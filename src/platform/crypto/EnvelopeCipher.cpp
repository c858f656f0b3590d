/*
 * Joins the two layers of the envelope: sealing encrypts and then encodes, opening decodes and
 * then decrypts. Create is the only public way to make one from a key text, so the key length is
 * settled before a cipher exists.
 */
#include "platform/crypto/EnvelopeCipher.h"

#include <algorithm>

#include "platform/crypto/Base64.h"

namespace cv {

std::optional<EnvelopeCipher> EnvelopeCipher::Create(std::string_view keyText, const Aes256Cbc::Iv& iv) {
  if (keyText.size() != Aes256Cbc::kKeySize) {
    return std::nullopt;
  }
  Aes256Cbc::Key key{};
  std::transform(keyText.begin(), keyText.end(), key.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
  return EnvelopeCipher(Aes256Cbc(key, iv));
}

std::string EnvelopeCipher::Seal(std::string_view plain) const { return Base64Encode(m_cipher.Encrypt(plain)); }

std::optional<std::string> EnvelopeCipher::Open(std::string_view sealed) const {
  const std::optional<std::string> cipher = Base64Decode(sealed);
  if (!cipher) {
    return std::nullopt;
  }
  return m_cipher.Decrypt(*cipher);
}

Aes256Cbc::Opened EnvelopeCipher::OpenEvenly(std::string_view sealed) const {
  const std::optional<std::string> cipher = Base64Decode(sealed);
  // Ten characters give 10 / 4 * 3 = 6 zero bytes, which DecryptEvenly rounds up to one block. Its
  // result is dropped, and the caller gets an empty text with m_Valid false.
  if (!cipher) {
    // Not Base64 (public knowledge): the bytes the text would carry are decrypted all the same.
    m_cipher.DecryptEvenly(std::string(sealed.size() / 4 * 3, '\0'));
    return {};
  }
  return m_cipher.DecryptEvenly(*cipher);
}

}  // namespace cv
