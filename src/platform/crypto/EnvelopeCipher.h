// The envelope's cipher text in both directions: AES-256-CBC with the shared key text and the fixed
// IV, carried as standard Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Aes256Cbc.h"

namespace cv {

class EnvelopeCipher {
 public:
  // The AES key is the UTF-8 bytes of `keyText`, which must be exactly 32 bytes long; nothing otherwise.
  static std::optional<EnvelopeCipher> Create(std::string_view keyText, const Aes256Cbc::Iv& iv);

  // Base64 of the cipher text of `plain`.
  std::string Seal(std::string_view plain) const;
  // The plain text of a sealed text, or nothing when it is not Base64 or does not decrypt.
  std::optional<std::string> Open(std::string_view sealed) const;
  // The same with the same work for every text (not Base64 costs a decryption of as many bytes): for
  // the server, whose answer time must not tell good padding from bad.
  Aes256Cbc::Opened OpenEvenly(std::string_view sealed) const;

 private:
  explicit EnvelopeCipher(Aes256Cbc cipher) : m_cipher(std::move(cipher)) {}

  Aes256Cbc m_cipher;
};

}  // namespace cv
