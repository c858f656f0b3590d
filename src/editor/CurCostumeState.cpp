/*
 * Saves the costume being dressed as one line of text and reads it back. Loading picks one of
 * three results: defaults when there is no content, no change when the line is empty, and the
 * stored pieces otherwise.
 */
#include "editor/CurCostumeState.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/FileIO.h"
#include "core/UserData.h"
#include "data/DeckInfo.h"
#include "editor/Costume.h"

namespace cv {

bool SaveCurCostumeState(const FileIO& files, const DeckInfo& costume) {
  return files.writeStringToFile(MakeCostumeString(costume), kCurCostumeStateFile);
}

CurCostumeLoad LoadCurCostumeState(const FileIO& files, const GameTableManager& tables, DeckInfo& costume) {
  const std::optional<std::string> line = files.readStringFromFile(kCurCostumeStateFile);
  std::error_code error;
  // The size tells a file with no content from one that holds an empty line. On an error file_size
  // gives the largest value, not 0, so a failed query alone does not choose the defaults.
  const bool noLine = !line || std::filesystem::file_size(files.pathForDocumentsFile(kCurCostumeStateFile), error) == 0;
  if (noLine) {
    ResetCostume(costume, tables);
    return CurCostumeLoad::Defaults;
  }
  if (line->empty()) {
    return CurCostumeLoad::Unchanged;
  }
  std::vector<int> pieces;
  UserData::DotSplit(pieces, *line);
  // Missing pieces count as empty slots, which take their defaults like -1 pieces do.
  pieces.resize(kCostumeSlotCount, kEmptySlot);
  ApplyCostume(costume, pieces, tables);
  return CurCostumeLoad::FromFile;
}

}  // namespace cv
