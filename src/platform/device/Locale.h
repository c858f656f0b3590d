// The system language, from the POSIX locale variables ("ko_KR.UTF-8" is Korean).
#pragma once

#include <string_view>

#include "platform/device/Device.h"
#include "platform/device/Environment.h"

namespace cv {

// The language part of a locale name: "ko_KR.UTF-8", "ko.UTF-8" and "ko_KR@euro" are Korean; Chinese
// is traditional for Taiwan, Hong Kong and Macau ("zh_TW") and simplified otherwise; "C", "POSIX",
// "" and languages the engine has no name for are Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The locale that decides the language of messages: LC_ALL, then LC_MESSAGES, then LANG, the first
// that is set and not empty; "" when none is.
std::string MessagesLocale(const EnvironmentLookup& environment);

}  // namespace cv
