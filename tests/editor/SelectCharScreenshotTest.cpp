// The dress-up window in Avatar mode, drawn by the software renderer: a full costume read from the
// current-costume file, the currency panel above, and the earrings list with its price tags
// (docs/images/dressup_avatar.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "DressUpTestApp.h"
#include "core/FileIO.h"
#include "core/UserData.h"
#include "economy/GoldPanel.h"
#include "editor/CharSlot.h"
#include "editor/Costume.h"

namespace cv::test {
namespace {

constexpr int kEarrings = 18;

TEST(SelectCharScreenshot, AvatarRoomWithAFullCostume) {
  GameTestOptions options;
  options.app.softwareRenderer = true;
  DressUpTestApp app(std::move(options));
  ASSERT_TRUE(app.Built()) << app.BuildError();
  SelectCharWindow& window = app.Window();
  {
    const std::vector<int> costume = FullCostume(app.Tables());
    ASSERT_TRUE(Main::m_FileIO->writeStringToFile(MakeCostumeString(costume), "CurCostumeState"));
    window.LoadCurCostumeStateFile();
    ASSERT_EQ(window.m_CurDeckInfo.m_CostumeIndex, costume);
  }
  GoldPanel& panel = *Main::m_GoldPanel;
  panel.OpenWindow();
  panel.UpdateBuyState();
  Main::m_UserData->SetNickName("Corvina");
  Main::m_UserData->SetJewel(12500);
  Main::m_UserData->m_AlbaIndex = -1;
  app.EnterRoom(RoomType::Avatar);
  ASSERT_TRUE(app.ClickTab(kEarrings));
  for (int step = 0; step < 3; ++step) {
    ASSERT_TRUE(app.Click(SelectCharWindow::kRightTabId));  // the strip scrolls to the earrings tab
  }
  app.StepSeconds(1.0);

  int drawn = 0;
  for (const Node* drawing : window.m_CharSlot->m_CurSetCostumObj) {
    drawn += drawing != nullptr ? 1 : 0;
  }
  EXPECT_EQ(drawn, 33);
  ASSERT_TRUE(app.SaveScreenshot(std::filesystem::path(CORVINELLE_DOC_IMAGES_DIR) / "dressup_avatar.png"));
}

}  // namespace
}  // namespace cv::test
