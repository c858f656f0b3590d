// The fixed labels (widget ids 20000 to 20700) take their error text in the player's language.
#include <gtest/gtest.h>

#include "core/ErrorList.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

TEST(FixedTextLabels, TakeTheirErrorTextInThePlayersLanguage) {
  const struct {
    SystemLanguage language;
    const char* shared;
    const char* ready;
  } cases[] = {{SystemLanguage::Korean, "코르비넬에서 꾸민 내 아바타!", "시작 가능"},
               {SystemLanguage::English, "My look in Corvinelle!", "Ready"}};
  for (const auto& c : cases) {
    GameTestOptions options;
    options.language = c.language;
    options.features.push_back(LayoutsFeature({"test_fixed_labels"}));
    GameTestApp app(std::move(options));
    ASSERT_TRUE(app.Built()) << app.BuildError();
    EXPECT_EQ(app.LabelText(20000), "scene text");  // until the table is loaded
    EXPECT_EQ(ErrorList::GetErrorText(20000), "");

    app.LoadErrorTexts();
    EXPECT_EQ(app.LabelText(20000), c.shared);
    EXPECT_EQ(app.LabelText(20002), c.ready);
    EXPECT_EQ(app.LabelText(20001), "");  // the table has no text 20001
    EXPECT_EQ(ErrorList::GetErrorText(20001), "");
  }
}

}  // namespace
}  // namespace cv::test
