/*
 * Reads and replaces whole files, reporting failure through the return value. A write fills a
 * neighbouring temporary file and renames it over the target only once its contents have been
 * written out.
 */
#include "platform/device/LocalFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/base/Log.h"

namespace cv {

bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    Log::Error("cannot create folder " + file.parent_path().string() + ": " + error.message());
    return false;
  }
  std::filesystem::path temporary = file;
  // "device-id" becomes "device-id.new" in the same folder, which keeps the rename within one
  // directory.
  temporary += ".new";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes the buffered bytes out now, so that a full disk shows up in the check below.
    out.flush();
    if (!out) {
      Log::Error("cannot write " + temporary.string());
      out.close();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    Log::Error("cannot replace " + file.string() + ": " + error.message());
    // This call overwrites the error, so the message has to be logged first.
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  // With the error code overload, a failed lookup gives false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) {
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("cannot read " + file.string());
    return std::nullopt;
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace cv
