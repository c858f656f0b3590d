/*
 * Builds the two kinds of text source: one looks for its file on each call, the other owns a map
 * and hands out copies.
 */
#include "data/TextSource.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace cv {

TextSource ContentFolderTextSource(std::filesystem::path root) {
  return [root = std::move(root)](std::string_view path) -> std::optional<std::string> {
    std::filesystem::path file = root / std::filesystem::path(path);
    // Appends to the name as it stands; replace_extension would drop whatever follows a dot
    // already in it.
    file += ".txt";
    // With an error code, a failed file check returns false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      return std::nullopt;
    }
    return text;
  };
}

TextSource MemoryTextSource(TextMap texts) {
  return [texts = std::move(texts)](std::string_view path) -> std::optional<std::string> {
    // The map's std::less<> allows a lookup by string_view without building a string.
    const auto found = texts.find(path);
    if (found == texts.end()) {
      return std::nullopt;
    }
    return found->second;
  };
}

}  // namespace cv
