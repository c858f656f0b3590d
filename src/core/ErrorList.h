// The numbered interface texts ("GameTable/ErrorList": number, Korean, English), kept in the
// player's language. Nearly every message the player reads, and the fixed labels 20000 to 20700,
// take their wording from here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableError.h"
#include "data/TextSource.h"

namespace cv {

struct ErrorListStruct {
  int m_Index = 0;
  std::string m_Text;
};

class ErrorList {
 public:
  static constexpr std::string_view kResource = "GameTable/ErrorList";
  // The label with widget id N shows text N.
  static constexpr int kFixedLabelFirst = 20000;
  static constexpr int kFixedLabelLast = 20700;

  // Appends the table's texts in `languageIndex` (0 Korean, 1 English) to m_ErrorList; lines whose
  // number or Korean text is empty are skipped. A line that is malformed (a number that does not
  // parse, a missing text column) is left out and the first such problem is returned, naming the
  // table, line and column; the good lines are loaded all the same. A missing table loads nothing.
  static std::optional<TableError> Load_ErrorListFile(const TextSource& source, std::string_view path,
                                                      int languageIndex);

  // The first loaded text with that number, or "".
  static std::string GetErrorText(int number);

  // Called with every fixed-label number and its text; the caller writes it into the label with that
  // widget id, if there is one.
  using LabelTextSetter = std::function<void(int widgetId, const std::string& text)>;
  static void InitVoidDefaultText(const LabelTextSetter& setLabelText);

  // Never cleared by the game (a later load appends); tests start from empty.
  static void Clear() { m_ErrorList.clear(); }

  static inline std::vector<ErrorListStruct> m_ErrorList;
};

}  // namespace cv
