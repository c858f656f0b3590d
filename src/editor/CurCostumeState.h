// The local file "CurCostumeState": one line, the costume string of the costume the player is
// dressing in the avatar room, kept between visits.
#pragma once

#include <string_view>

namespace cv {

class FileIO;
class GameTableManager;
struct DeckInfo;

inline constexpr std::string_view kCurCostumeStateFile = "CurCostumeState";

// What reading the file did to the costume.
enum class CurCostumeLoad {
  Defaults,   // no file, or a file without a line: every slot took its category default
  Unchanged,  // the line is empty: the costume keeps its content and is not to be redrawn
  FromFile,   // the slots came from the line (missing or -1 pieces took their defaults)
};

// Writes the costume string as the file's one line. False (logged by FileIO) when it cannot.
bool SaveCurCostumeState(const FileIO& files, const DeckInfo& costume);

// Fills the 33 slots of `costume` from the file. Pieces beyond the 33rd are ignored; a piece that
// is not a number counts as -1.
CurCostumeLoad LoadCurCostumeState(const FileIO& files, const GameTableManager& tables, DeckInfo& costume);

}  // namespace cv
