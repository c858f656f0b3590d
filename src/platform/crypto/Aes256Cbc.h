// AES-256 in CBC mode with PKCS#7 padding (128-bit blocks): the cipher of the request envelope.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

class Aes256Cbc {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kBlockSize = 16;
  using Key = std::array<std::uint8_t, kKeySize>;
  using Iv = std::array<std::uint8_t, kBlockSize>;

  Aes256Cbc(const Key& key, const Iv& iv);
  Aes256Cbc(const Aes256Cbc&) = default;
  Aes256Cbc& operator=(const Aes256Cbc&) = default;
  ~Aes256Cbc();  // wipes the key from memory

  // The cipher text of `plain` (padded, so 1 to 16 bytes longer). Empty only when the cipher library
  // itself fails.
  std::string Encrypt(std::string_view plain) const;
  // The plain text, or nothing when `cipher` is not a whole number of blocks or its padding is wrong.
  std::optional<std::string> Decrypt(std::string_view cipher) const;

  struct Opened {
    std::string m_Plain;  // without the padding when it is right, else every decrypted byte
    bool m_Valid = false;
  };
  // The same as Decrypt with the same work whatever is wrong: every block is decrypted (as many zero
  // blocks when `cipher` is not a whole number of them) and the padding is checked without branching
  // on the decrypted bytes, so the time taken tells nothing about them.
  Opened DecryptEvenly(std::string_view cipher) const;

 private:
  Key m_key;
  Iv m_iv;
};

}  // namespace cv
