#include "platform/device/Locale.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace cv {
namespace {

using enum SystemLanguage;

// ISO 639 codes, with the older ones glibc still accepts (iw, in) and every code the engine counts
// as Serbo-Croatian or Norwegian. Chinese ("zh") is decided by its territory or script.
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian},    {"bg", Bulgarian},
    {"ca", Catalan},       {"cs", Czech},         {"da", Danish},        {"nl", Dutch},         {"en", English},
    {"et", Estonian},      {"fo", Faroese},       {"fi", Finnish},       {"fr", French},        {"de", German},
    {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},        {"hi", Hindi},         {"hu", Hungarian},
    {"is", Icelandic},     {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},       {"ja", Japanese},
    {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},    {"no", Norwegian},     {"nb", Norwegian},
    {"nn", Norwegian},     {"pl", Polish},        {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},
    {"sh", SerboCroatian}, {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian},     {"es", Spanish},       {"sv", Swedish},       {"th", Thai},          {"tr", Turkish},
    {"uk", Ukrainian},     {"vi", Vietnamese},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

// Taiwan, Hong Kong and Macau write traditional characters, as does an explicit "Hant" script
// ("zh_Hant_TW", "zh-Hant"); everything else simplified.
SystemLanguage Chinese(std::string_view rest) {
  while (!rest.empty()) {
    rest.remove_prefix(1);  // the separator
    const std::size_t end = std::min(rest.find_first_of("_-"), rest.size());
    const std::string part = Lower(rest.substr(0, end));
    if (part == "tw" || part == "hk" || part == "mo" || part == "hant") {
      return ChineseTraditional;
    }
    rest.remove_prefix(end);
  }
  return ChineseSimplified;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));  // codeset and modifier do not matter
  const std::size_t languageEnd = std::min(locale.find_first_of("_-"), locale.size());
  const std::string language = Lower(locale.substr(0, languageEnd));
  if (language == "zh") {
    return Chinese(locale.substr(languageEnd));
  }
  const auto* found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                   [&language](const auto& entry) { return entry.first == language; });
  return found != std::end(kLanguages) ? found->second : Unknown;  // also "C" and "POSIX"
}

std::string MessagesLocale(const EnvironmentLookup& environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::optional<std::string> value = environment(name); value && !value->empty()) {
      return std::move(*value);
    }
  }
  return {};
}

}  // namespace cv
