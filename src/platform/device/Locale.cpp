#include "platform/device/Locale.h"

#include <array>
#include <string>
#include <utility>

namespace cv {

SystemLanguage LanguageFromLocale(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language.empty() || language == "C" || language == "POSIX") {
    return SystemLanguage::Unknown;
  }
  static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 5> kLanguages = {{
      {"ko", SystemLanguage::Korean},
      {"en", SystemLanguage::English},
      {"ja", SystemLanguage::Japanese},
      {"zh", SystemLanguage::Chinese},
      {"th", SystemLanguage::Thai},
  }};
  for (const auto& [code, value] : kLanguages) {
    if (language == code) {
      return value;
    }
  }
  return SystemLanguage::Other;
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
