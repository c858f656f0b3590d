// The system languages the engine reports, and their English names as the login request sends them.
#pragma once

#include <string_view>

namespace cv {

enum class SystemLanguage {
  Unknown,
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};

// The enumerator's name: "German", "ChineseSimplified", ...; "Unknown" for Unknown.
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace cv
