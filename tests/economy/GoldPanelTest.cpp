// The currency panel: the labels UserData writes, ownership of free and pack items, the points.
#include <gtest/gtest.h>

#include "EconomyTestApp.h"
#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "economy/GoldPanel.h"
#include "protocol/GameRules.h"

namespace cv::test {
namespace {

using protocol::BuyType;

// Drives the currency panel inside a complete game scene and compares its labels with what the
// user data holds. One test writes values through UserData and SetPoint and reads the labels back
// while the window opens and closes. The other edits purchase state in the game tables, then has
// the panel derive ownership and points, because the total counts owned items and the label must
// follow it.
TEST(GoldPanelTest, ShowsTheJewelsNicknameAndPoints) {
  EconomyTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  GoldPanel* panel = Main::m_GoldPanel;
  ASSERT_NE(panel, nullptr);
  app.StepFrames(1);
  EXPECT_FALSE(app.IsVisible(GoldPanel::kMainPanelId));  // hidden until the lobby opens it
  panel->OpenWindow();
  app.StepFrames(1);
  EXPECT_TRUE(app.IsVisible(GoldPanel::kMainPanelId));
  EXPECT_TRUE(panel->m_isVisible);

  Main::m_UserData->SetJewel(1234567);
  Main::m_UserData->SetNickName("Mina");
  EXPECT_EQ(app.LabelText(GoldPanel::kJewelLabelId), "1,234,567");
  EXPECT_EQ(app.LabelText(GoldPanel::kNickNameLabelId), "Mina");
  panel->SetPoint(42);
  EXPECT_EQ(app.LabelText(GoldPanel::kPointLabelId), "42");

  panel->CloseWindow();
  app.StepFrames(1);
  EXPECT_FALSE(app.IsVisible(GoldPanel::kMainPanelId));
  EXPECT_FALSE(panel->m_isVisible);
}

TEST(GoldPanelTest, OwnershipAndPoints) {
  EconomyTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  GameTableManager& tables = *Main::m_GameTableManager;
  ItemTable* free = nullptr;
  ItemTable* pack = nullptr;
  ItemTable* jewelItem = nullptr;
  for (const auto& item : tables.m_ITM) {
    if (item->m_BuyType == static_cast<int>(BuyType::Free) && free == nullptr) {
      free = item.get();
    } else if (protocol::IsPackBuyType(item->m_BuyType) && pack == nullptr) {
      pack = item.get();
    } else if (item->m_BuyType == static_cast<int>(BuyType::Jewels) && jewelItem == nullptr) {
      jewelItem = item.get();
    }
  }
  ASSERT_TRUE(free != nullptr && pack != nullptr && jewelItem != nullptr);
  // A pack item's buy type doubles as the pack index that leads to its shop offer.
  ShopTable* offer = tables.Find_SHT_TableByPackIndex(pack->m_BuyType);
  ASSERT_NE(offer, nullptr);
  // An item worth no points would let the sums below match even if nothing were added.
  ASSERT_GT(pack->m_iPoint, 0);
  ASSERT_GT(jewelItem->m_iPoint, 0);

  GoldPanel& panel = *Main::m_GoldPanel;
  panel.UpdateBuyState();
  EXPECT_EQ(free->m_isBuy, 1);
  EXPECT_EQ(pack->m_isBuy, 0);
  const std::int64_t before = Main::m_UserData->m_Point;
  EXPECT_GT(before, 0);
  EXPECT_EQ(app.LabelText(GoldPanel::kPointLabelId), std::to_string(before));

  // Buying the pack owns every item of it.
  std::int64_t packPoints = 0;
  // One purchase turns over every item that shares the buy type, so the expected rise is the sum
  // of all their points, not just the picked item's.
  for (const auto& item : tables.m_ITM) {
    packPoints += item->m_BuyType == pack->m_BuyType ? item->m_iPoint : 0;
  }
  offer->m_BuyCnt = 1;
  panel.UpdateBuyState();
  EXPECT_EQ(pack->m_isBuy, 1);
  const std::int64_t withPack = before + packPoints;
  EXPECT_EQ(Main::m_UserData->m_Point, withPack);

  // Owned some other way (not exactly 1): no points.
  jewelItem->m_isBuy = 2;
  // UpdatePoint counts again from the m_isBuy flags, so a flag set by hand takes effect without a
  // shop purchase.
  panel.UpdatePoint();
  EXPECT_EQ(Main::m_UserData->m_Point, withPack);
  jewelItem->m_isBuy = 1;
  panel.UpdatePoint();
  EXPECT_EQ(Main::m_UserData->m_Point, withPack + jewelItem->m_iPoint);
  EXPECT_EQ(app.LabelText(GoldPanel::kPointLabelId), std::to_string(withPack + jewelItem->m_iPoint));
}

}  // namespace
}  // namespace cv::test
