/*
 * Follows the system language from environment variables to the name that is sent. MessagesLocale
 * picks one locale string from the environment, LanguageFromLocale turns it into an enum value,
 * and SystemLanguageName gives that value's English name. The tests take these steps separately
 * and then let DesktopDevice run the path from environment to enum value. The environment is
 * always a fake map, so the locale of the machine running the tests has no effect.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/device/DesktopDevice.h"
#include "platform/device/Locale.h"

namespace cv {
namespace {

// The map is moved into the returned closure, which therefore owns its values. A variable set to
// "" is returned as a present but empty string, unlike a missing one, which gives nullopt; the
// precedence test needs that difference.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    const auto found = values.find(name);
    return found != values.end() ? std::optional<std::string>(found->second) : std::nullopt;
  };
}

// What the login request sends for each locale the system may report.
TEST(Locale, EachLocaleGivesTheLanguagesEnglishName) {
  // Encoding and modifier are ignored, and so is letter case ("EN_us"). The language part must
  // match as a whole: "kok_IN" is not Korean although it starts with "ko". Several codes can share
  // a language, as "he" and the older "iw" do. For Chinese the region or script decides, and a
  // bare "zh" counts as simplified.
  const std::pair<const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "Korean"},
      {"ko", "Korean"},
      {"ko.UTF-8", "Korean"},
      {"ko_KR@euro", "Korean"},
      {"en_US.UTF-8", "English"},
      {"en_GB", "English"},
      {"EN_us", "English"},
      {"ja_JP.UTF-8", "Japanese"},
      {"de_DE.UTF-8", "German"},
      {"de_AT@euro", "German"},
      {"fr_FR.UTF-8", "French"},
      {"fr_CA", "French"},
      {"es_MX.UTF-8", "Spanish"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"pt_PT", "Portuguese"},
      {"it_IT", "Italian"},
      {"ru_RU.KOI8-R", "Russian"},
      {"th_TH.UTF-8", "Thai"},
      {"vi_VN", "Vietnamese"},
      {"id_ID", "Indonesian"},
      {"he_IL", "Hebrew"},
      {"iw_IL", "Hebrew"},
      {"nb_NO.UTF-8", "Norwegian"},
      {"nn_NO", "Norwegian"},
      {"sr_RS@latin", "SerboCroatian"},
      {"hr_HR", "SerboCroatian"},
      {"hu_HU", "Hungarian"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_TW.Big5", "ChineseTraditional"},
      {"zh_HK.UTF-8", "ChineseTraditional"},
      {"zh_MO", "ChineseTraditional"},
      {"zh_Hant_TW", "ChineseTraditional"},
      {"zh-Hant", "ChineseTraditional"},
      {"kok_IN", "Unknown"},
      {"eo", "Unknown"},
      {"C", "Unknown"},
      {"C.UTF-8", "Unknown"},
      {"POSIX", "Unknown"},
      {"", "Unknown"},
  };
  for (const auto& [locale, name] : cases) {
    EXPECT_EQ(SystemLanguageName(LanguageFromLocale(locale)), name) << locale;
  }
}

TEST(Locale, EveryLanguageHasItsOwnName) {
  std::set<std::string_view> names;
  // The loop relies on the enumerators running from 0 without gaps and on Vietnamese being the
  // last. A language added after it would not be visited until this bound is changed.
  for (int value = 0; value <= static_cast<int>(SystemLanguage::Vietnamese); ++value) {
    names.insert(SystemLanguageName(static_cast<SystemLanguage>(value)));
  }
  // A set drops duplicates, so two languages sharing a name would make it smaller than the number
  // of values visited.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(SystemLanguage::Vietnamese) + 1);
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Vietnamese), "Vietnamese");
}

TEST(Locale, LcAllThenLcMessagesThenLangAndEmptyValuesAreSkipped) {
  EXPECT_EQ(MessagesLocale(
                FakeEnvironment({{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}})),
            "ja_JP.UTF-8");
  // LC_ALL is set but empty, so the choice falls through to LC_MESSAGES rather than ending with an
  // empty locale.
  EXPECT_EQ(MessagesLocale(FakeEnvironment({{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}})),
            "ko_KR.UTF-8");
  EXPECT_EQ(MessagesLocale(FakeEnvironment({{"LANG", "en_US.UTF-8"}})), "en_US.UTF-8");
  EXPECT_EQ(MessagesLocale(FakeEnvironment({})), "");
}

TEST(Locale, DesktopDeviceReportsTheLanguageOfItsEnvironment) {
  DesktopDeviceSettings settings;
  settings.environment = FakeEnvironment({{"LANG", "ko_KR.UTF-8"}});
  EXPECT_EQ(DesktopDevice(settings).GetSystemLanguage(), SystemLanguage::Korean);
  settings.environment = FakeEnvironment({{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}});
  EXPECT_EQ(DesktopDevice(settings).GetSystemLanguage(), SystemLanguage::English);
}

}  // namespace
}  // namespace cv
