// A cryptographic random source (OpenSSL's): login keys, codes and request ids.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace cv {

// Fills `out`; false when the source cannot deliver (the bytes are then not to be used).
bool FillSecureRandom(std::span<std::uint8_t> out);
std::optional<std::uint64_t> SecureRandomUInt64();

}  // namespace cv
