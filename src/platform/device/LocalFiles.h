// Small whole-file reads and writes for the client's local state. A write goes to a temporary file
// that then replaces the old one, so a crash mid-write never leaves a half-written file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

// Creates missing parent folders. False (logged) when the file cannot be written.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes);

// The whole file, or nothing when it does not exist or is not a regular file (a read error is logged).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace cv
