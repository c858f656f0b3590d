/*
 * Works out a device identifier of 32 hex digits from the first source that serves: the machine id
 * file, the stored id, then fresh random bytes. HexId judges the text of both files. The machine
 * id is hashed before it is returned, while a stored id comes back as it stands.
 */
#include "platform/device/DeviceId.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <random>

#include "platform/base/Log.h"
#include "platform/device/LocalFiles.h"

namespace cv {
namespace {

// Changing the salt changes every player's identifier, and with it their guest account.
constexpr std::string_view kSalt = "corvinelle.device-id.v1";
// Sets the size of the ids accepted and the ids made alike: 16 bytes are 32 hex digits.
constexpr std::size_t kIdBytes = 16;
constexpr std::string_view kStoredIdFile = "device-id";

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
  }
  return text;
}

// The text without one trailing line end, when the rest is exactly 32 hex digits.
std::optional<std::string_view> HexId(std::string_view text) {
  // DesktopDeviceId stores its id with a line end, so this must be dropped before the length is
  // checked. Only one is removed; a second makes the text invalid.
  if (text.ends_with('\n')) {
    text.remove_suffix(1);
  }
  if (text.size() != kIdBytes * 2 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
    return std::nullopt;
  }
  return text;
}

std::string RandomId() {
  std::random_device device;
  std::array<unsigned char, kIdBytes> bytes{};
  for (unsigned char& b : bytes) {
    // Each call gives an unsigned int, of which the low eight bits are kept.
    b = static_cast<unsigned char>(device() & 0xFFu);
  }
  return Hex(bytes.data(), bytes.size());
}

}  // namespace

std::optional<std::string> DeviceIdFromMachineId(std::string_view machineIdFileText) {
  const std::optional<std::string_view> machineId = HexId(machineIdFileText);
  if (!machineId) {
    return std::nullopt;
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int macSize = 0;
  // The digits are hashed as text, not as decoded bytes, so the same id in the other letter case
  // would give a different identifier.
  if (HMAC(EVP_sha256(), kSalt.data(), static_cast<int>(kSalt.size()),
           reinterpret_cast<const unsigned char*>(machineId->data()), machineId->size(), mac.data(),
           &macSize) == nullptr ||
      macSize < kIdBytes) {
    return std::nullopt;
  }
  // SHA-256 yields 32 bytes; the first 16 are used, which gives the same length as a random id.
  return Hex(mac.data(), kIdBytes);
}

std::string DesktopDeviceId(const std::filesystem::path& machineIdFile, const std::filesystem::path& dataFolder) {
  // The machine id is tried first on every call, so a stored id counts only while this file gives
  // none. A file that cannot be read falls through without the warning below.
  if (const std::optional<std::string> text = ReadWholeFile(machineIdFile)) {
    if (std::optional<std::string> id = DeviceIdFromMachineId(*text)) {
      return std::move(*id);
    }
    Log::Warn(machineIdFile.string() + " does not hold a machine id; using a stored random device id");
  }
  const std::filesystem::path stored = dataFolder / kStoredIdFile;
  if (const std::optional<std::string> text = ReadWholeFile(stored)) {
    if (const std::optional<std::string_view> id = HexId(*text)) {
      return std::string(*id);
    }
    Log::Warn(stored.string() + " does not hold a device id; making a new one");
  }
  // Reached when neither file gave an id. The new one is returned even if it cannot be stored, and
  // then the next call makes another.
  std::string id = RandomId();
  if (!WriteFileReplacing(stored, id + "\n")) {
    Log::Warn("the device id could not be stored and lasts for this run only");
  }
  return id;
}

}  // namespace cv
