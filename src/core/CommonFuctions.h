// Helpers shared by many windows, as static operations. Each group lives in its own source file:
// the nickname word filter (BadmentList.cpp, CommonFuctions.cpp) and the window effects
// (WindowEffects.cpp).
#pragma once

#include <span>
#include <string_view>

namespace cv {

class Node;
class UIPanel;

struct CommonFuctions {
  // The standard show effect: the window panel grows from 1.2 to 1 while both panels fade in
  // (0.5 s, ease-out-quart). The tweens belong to `owner`.
  static void ShowWindowEffect(const Node& owner, UIPanel* bgPanel, UIPanel* windowPanel);
  // The standard hide effect: the window panel shrinks to 0 (0.25 s, ease-in-back) while the
  // background panel fades out (0.25 s, ease-out-quart).
  static void HideWindowEffect(const Node& owner, UIPanel* bgPanel, UIPanel* windowPanel);

  // The words a nickname may not contain: Korean insults and their variant, digit and bare-jamo
  // spellings, two mixed forms and English words. Built in, not loaded; BadmentList.cpp.
  static const std::span<const std::string_view> m_BadmentList;

  // True when any listed word occurs in the text (exact bytes, so case-sensitive).
  static bool isContainBadMent(std::string_view text);
};

}  // namespace cv
