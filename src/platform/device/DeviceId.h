// The device identifier on the desktop: a keyed hash of the machine id (so the raw id never leaves
// the machine), or, without a usable machine id, a random id kept in the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

// 32 lowercase hex digits: HMAC-SHA-256 of the machine id under the application's fixed salt,
// truncated to 128 bits. Nothing when the text is not a machine id (32 hex digits; a trailing line
// end is allowed).
std::optional<std::string> DeviceIdFromMachineId(std::string_view machineIdFileText);

// The machine id file's id, else the id stored in `dataFolder`/device-id, else a new random id that
// is stored there (if storing fails it is logged and the id lasts for this run only).
std::string DesktopDeviceId(const std::filesystem::path& machineIdFile, const std::filesystem::path& dataFolder);

}  // namespace cv
