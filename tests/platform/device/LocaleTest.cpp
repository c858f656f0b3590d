#include <gtest/gtest.h>

#include <map>

#include "platform/device/DesktopDevice.h"
#include "platform/device/Locale.h"

namespace cv {
namespace {

EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    const auto found = values.find(name);
    return found != values.end() ? std::optional<std::string>(found->second) : std::nullopt;
  };
}

TEST(Locale, LanguageIsTheCodeBeforeTerritoryCharsetAndModifier) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ko_KR.UTF-8", SystemLanguage::Korean},   {"ko", SystemLanguage::Korean},
      {"ko.UTF-8", SystemLanguage::Korean},      {"ko_KR@euro", SystemLanguage::Korean},
      {"en_US.UTF-8", SystemLanguage::English},  {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"zh_TW.UTF-8", SystemLanguage::Chinese},  {"th_TH.UTF-8", SystemLanguage::Thai},
      {"de_DE.UTF-8", SystemLanguage::Other},    {"kok_IN", SystemLanguage::Other},
      {"C", SystemLanguage::Unknown},            {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},        {"", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
  }
}

TEST(Locale, LcAllThenLcMessagesThenLangAndEmptyValuesAreSkipped) {
  EXPECT_EQ(MessagesLocale(FakeEnvironment({{"LC_ALL", "ja_JP.UTF-8"},
                                            {"LC_MESSAGES", "ko_KR.UTF-8"},
                                            {"LANG", "en_US.UTF-8"}})),
            "ja_JP.UTF-8");
  EXPECT_EQ(MessagesLocale(FakeEnvironment(
                {{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}})),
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
