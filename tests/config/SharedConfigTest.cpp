/*
 * Checks how the shared JSON configuration is read from a file or parsed from text. ConfigText
 * supplies one valid document, which the tests load whole or break in a single place to provoke
 * one particular error. Loading and parsing return a ConfigResult, a variant holding either a
 * SharedConfig or a ConfigError, so the tests assert which one it holds before taking it out.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../platform/TempFolder.h"
#include "platform/config/SharedConfig.h"

namespace cv {
namespace {

// Throw-away values; the key is recognisable so a test can prove it never shows up in an error.
constexpr std::string_view kKey = "KEYTEXT-abcdefghijklmnopqrstuvwx";

// With no arguments the valid text comes back unchanged. Otherwise the first occurrence of replace
// is swapped for with, and an empty with deletes it. The fragment must occur in the text letter
// for letter, because a failed find gives npos and std::string::replace then throws
// std::out_of_range.
std::string ConfigText(std::string_view replace = "", std::string_view with = "") {
  std::string text = R"({
  "server_url": "http://127.0.0.1:8940/game/endpoint",
  "key": "KEYTEXT-abcdefghijklmnopqrstuvwx",
  "iv": "001E38F911E8A7F933C5248693016D0F",
  "build": {"company_name": "Corvinelle Games", "product_name": "Corvinelle", "version": "8.0",
            "identifier": "com.corvinelle.game", "build_guid": "b-1"},
  "ads": {"rewarded": "reward-unit", "interstitial": "screen-unit", "interstitial_keyword": "fashion"}
})";
  if (!replace.empty()) {
    text.replace(text.find(replace), replace.size(), with);
  }
  return text;
}

TEST(SharedConfig, LoadsEveryFieldFromAFile) {
  const test::TempFolder folder;
  const auto file = folder.Path() / "corvinelle.json";
  std::ofstream(file) << ConfigText();
  const ConfigResult result = LoadSharedConfig(file);
  // The streamed std::get runs only when the assertion fails, which is when the variant does hold
  // the error.
  ASSERT_TRUE(std::holds_alternative<SharedConfig>(result)) << std::get<ConfigError>(result).m_Message;
  const SharedConfig& config = std::get<SharedConfig>(result);
  EXPECT_EQ(config.m_ServerUrl, "http://127.0.0.1:8940/game/endpoint");
  EXPECT_EQ(config.m_Key, kKey);
  // The 32 hex digits become 16 bytes in written order: the first pair, 00, lands at index 0 and
  // the last, 0F, at index 15.
  EXPECT_EQ(config.m_Iv[0], 0x00);
  EXPECT_EQ(config.m_Iv[15], 0x0F);
  EXPECT_EQ(config.m_Build.m_Version, "8.0");
  EXPECT_EQ(config.m_Build.m_Identifier, "com.corvinelle.game");
  EXPECT_EQ(config.m_Ads.m_InterstitialKeyword, "fashion");
  EXPECT_EQ(config.ServerPath(), "/game/endpoint");
}

TEST(SharedConfig, ServerPathIsSlashWhenTheUrlHasNone) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://127.0.0.1:8940", "/"}, {"https://example.test/", "/"}, {"http://h/a.php?x=1", "/a.php"}};
  for (const auto& [url, path] : cases) {
    SharedConfig config;
    config.m_ServerUrl = url;
    EXPECT_EQ(config.ServerPath(), path) << url;
  }
}

TEST(SharedConfig, ErrorsNameTheFileAndTheFieldAndNeverTheKey) {
  // m_Field is the dotted path the error must carry, such as "build.version". It is empty when the
  // document as a whole is at fault.
  struct Case {
    std::string m_Text;
    std::string m_Field;
    std::string m_Fragment;
  };
  // The shortened key has 31 bytes. The first bad iv has 30 digits, while the second keeps the
  // length of 32 but ends in ZZ, so length and digits are tested apart.
  const Case cases[] = {
      {"{ not json", "", "not valid JSON at line 1"},
      {"[1, 2]", "", "one JSON object"},
      {ConfigText(R"("key": "KEYTEXT-abcdefghijklmnopqrstuvwx",)", ""), "key", "is missing"},
      {ConfigText("KEYTEXT-abcdefghijklmnopqrstuvwx", "KEYTEXT-abcdefghijklmnopqrstuvw"), "key", "32 bytes"},
      {ConfigText(R"("KEYTEXT-abcdefghijklmnopqrstuvwx")", "12345"), "key", "must be a text, not a number"},
      {ConfigText("001E38F911E8A7F933C5248693016D0F", "001E38F911E8A7F933C5248693016D"), "iv", "32 hex digits"},
      {ConfigText("001E38F911E8A7F933C5248693016D0F", "008563608779595560191C5N5O9A7TQS"), "iv", "32 hex digits"},
      {ConfigText(R"("version": "8.0",)", ""), "build.version", "is missing"},
      {ConfigText("http://127.0.0.1:8940/game/endpoint", "ftp://127.0.0.1/"), "server_url", "http://"},
      {ConfigText(R"("reward-unit")", R"("")"), "ads.rewarded", "must not be empty"},
  };
  for (const Case& c : cases) {
    const ConfigResult result = ParseSharedConfig(c.m_Text, "settings/corvinelle.json");
    ASSERT_TRUE(std::holds_alternative<ConfigError>(result)) << c.m_Field;
    const ConfigError& error = std::get<ConfigError>(result);
    EXPECT_EQ(error.m_Field, c.m_Field);
    EXPECT_TRUE(error.m_Message.starts_with("settings/corvinelle.json: ")) << error.m_Message;
    EXPECT_NE(error.m_Message.find(c.m_Fragment), std::string::npos) << error.m_Message;
    if (!c.m_Field.empty()) {
      EXPECT_NE(error.m_Message.find("\"" + c.m_Field + "\""), std::string::npos) << error.m_Message;
    }
    // Searching for the start of the key also catches a message that quotes only part of it.
    EXPECT_EQ(error.m_Message.find("KEYTEXT"), std::string::npos) << error.m_Message;
  }
}

TEST(SharedConfig, AMissingFileIsAnErrorNamingIt) {
  const test::TempFolder folder;
  const auto file = folder.Path() / "absent.json";
  const ConfigResult result = LoadSharedConfig(file);
  ASSERT_TRUE(std::holds_alternative<ConfigError>(result));
  EXPECT_NE(std::get<ConfigError>(result).m_Message.find(file.string()), std::string::npos);
}

}  // namespace
}  // namespace cv
