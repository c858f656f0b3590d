/*
 * Maps bare names to paths inside one folder and keeps a single line of text in each file. Reading
 * and writing both ask pathForDocumentsFile first and stop on its empty path, so a refused name
 * never reaches the disk.
 */
#include "core/FileIO.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/LocalFiles.h"

namespace cv {
namespace {

bool IsBareName(std::string_view name) {
  // The explicit length 3 keeps the NUL among the refused characters. ".." is refused anywhere, so
  // "a..b" fails too.
  return !name.empty() && name != "." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace

FileIO::FileIO() : FileIO(DefaultDataFolder()) {}

FileIO::FileIO(std::filesystem::path folder) : m_Folder(std::move(folder).lexically_normal()) {}

std::filesystem::path FileIO::pathForDocumentsFile(std::string_view fileName) const {
  if (!IsBareName(fileName)) {
    Log::Error("local file name \"" + std::string(fileName) +
               "\" refused: names are bare, without path separators or \"..\"");
    return {};
  }
  return m_Folder / std::filesystem::path(fileName);
}

bool FileIO::writeStringToFile(std::string_view text, std::string_view fileName) const {
  const std::filesystem::path path = pathForDocumentsFile(fileName);
  if (path.empty()) {
    return false;
  }
  std::string line(text);
  line += '\n';
  return WriteFileReplacing(path, line);
}

std::optional<std::string> FileIO::readStringFromFile(std::string_view fileName) const {
  const std::filesystem::path path = pathForDocumentsFile(fileName);
  if (path.empty()) {
    return std::nullopt;
  }
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    return std::nullopt;
  }
  // Without a line end, find gives npos and min keeps the whole text. "abc\r\n" is cut to four
  // characters here and loses its '\r' next.
  text->resize(std::min(text->find('\n'), text->size()));
  if (text->ends_with('\r')) {
    text->pop_back();
  }
  return text;
}

}  // namespace cv
