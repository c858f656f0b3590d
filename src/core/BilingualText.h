// Interface texts the code gives in both languages (those not in the error-text table), and the
// player's language index that picks one: 0 Korean, any other English.
#pragma once

#include <span>
#include <string_view>

namespace cv {

class Node;

struct BilingualText {
  std::string_view m_Korean;
  std::string_view m_English;

  std::string_view For(int languageIndex) const { return languageIndex == 0 ? m_Korean : m_English; }
};

// The toast shown when the server cannot be reached (on resume, before a random costume, after a
// request that brought no usable answer).
inline constexpr BilingualText kUnreachableText{"서버와 연결할수 없습니다.", "Unable to connect to the server."};

// A label of a window, found by its node name below the window, and its text.
struct NamedText {
  std::string_view m_Node;
  BilingualText m_Text;
};

// The player's language index; English (1) while there is no player state.
int PlayerLanguageIndex();

// Writes each text into the label of that name below `root` (the first in scene order); a missing
// label is logged with the window's path.
void ApplyBilingualTexts(Node& root, std::span<const NamedText> texts, int languageIndex);

}  // namespace cv
