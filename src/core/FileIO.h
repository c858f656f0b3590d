// The client's local files ("OptionState", "CurCostumeState"): one line of text each, addressed by
// a bare name and kept in the folder the application names for them. A phone names the folder above
// its persistent data folder; the desktop names its data folder itself (--data), so that nothing is
// written outside the folder the user chose.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace cv {

class FileIO : public Component {
 public:
  // The platform's default data folder (on the desktop ~/.local/share/corvinelle/data).
  FileIO();
  explicit FileIO(std::filesystem::path folder);

  // The full path of a local file; empty when the name is refused (logged): a name must be bare,
  // without path separators or "..".
  std::filesystem::path pathForDocumentsFile(std::string_view fileName) const;
  // Replaces the file with the text and a line end, creating folders as needed. False (logged) when
  // the name is refused or the file cannot be written; the old file then stays as it was.
  bool writeStringToFile(std::string_view text, std::string_view fileName) const;
  // The file's first line without its line end; "" for an empty file; nothing when the file does
  // not exist or the name is refused.
  std::optional<std::string> readStringFromFile(std::string_view fileName) const;

 private:
  std::filesystem::path m_Folder;
};

}  // namespace cv
