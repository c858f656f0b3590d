/*
 * Draws random bytes from OpenSSL and passes failure on to the caller instead of substituting
 * weaker values.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <array>
#include <climits>
#include <cstring>

namespace cv {

bool FillSecureRandom(std::span<std::uint8_t> out) {
  // RAND_bytes takes its count as int, so a larger span is refused before the cast.
  if (out.size() > static_cast<std::size_t>(INT_MAX)) {
    return false;
  }
  return out.empty() || RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

std::optional<std::uint64_t> SecureRandomUInt64() {
  std::array<std::uint8_t, sizeof(std::uint64_t)> bytes{};
  if (!FillSecureRandom(bytes)) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  std::memcpy(&value, bytes.data(), bytes.size());
  return value;
}

}  // namespace cv
