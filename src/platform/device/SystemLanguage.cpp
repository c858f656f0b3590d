/*
 * Turns a language value into its English name by using the enumerator's number as an index into a
 * table.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <cstddef>

namespace cv {
namespace {

// In the enumeration's order.
constexpr std::array<std::string_view, 43> kNames = {
    "Unknown",
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hindi",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
};
// Catches an enumerator added or removed without its name, as long as Vietnamese stays last: its
// value 42 plus 1 matches the 43 names. Two swapped names would still compile.
static_assert(kNames.size() == static_cast<std::size_t>(SystemLanguage::Vietnamese) + 1);

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  // A negative value wraps to a huge index, so the single bound below covers it too.
  const auto index = static_cast<std::size_t>(language);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace cv
