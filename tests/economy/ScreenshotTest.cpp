// A character in a full costume under the currency panel while a jewel gain flies to it, drawn by
// the software renderer (docs/images/charslot_full_costume.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "EconomyTestApp.h"
#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "economy/GoldPanel.h"
#include "economy/JewelMoveTrailManager.h"
#include "editor/CharSlot.h"
#include "editor/EditorFeature.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv::test {
namespace {

// Every slot wears the first listed item of its category; partner slots wear their source's match.
DeckInfo FullCostume(const GameTableManager& tables) {
  DeckInfo deck;
  for (std::size_t slot = 0; slot < kCostumeSlotCount; ++slot) {
    for (const auto& item : tables.m_ITM) {
      if (item->Category == static_cast<int>(slot) && item->m_isShow != 0) {
        deck.m_CostumeIndex[slot] = item->index;
        break;
      }
    }
  }
  for (const auto& item : tables.m_ITM) {
    const std::size_t slot = static_cast<std::size_t>(item->Category);
    if (item->m_MatchItemIndex != -1 && slot < kCostumeSlotCount && deck.m_CostumeIndex[slot] == item->index) {
      if (const ItemTable* partner = tables.Find_ITM_Table(item->m_MatchItemIndex)) {
        deck.m_CostumeIndex[static_cast<std::size_t>(partner->Category)] = partner->index;
      }
    }
  }
  return deck;
}

TEST(Screenshot, AFullCostumeUnderTheCurrencyPanel) {
  RegisterEditorComponents(ComponentRegistry::Instance());
  GameTestOptions options;
  options.app.softwareRenderer = true;
  EconomyTestApp app(std::move(options));
  ASSERT_TRUE(app.Built()) << app.BuildError();
  Node* room = app.Load("test_char_slot");
  ASSERT_NE(room, nullptr);
  app.StepSeconds(0.5);  // past the room-state machine's first step, which closes the panel

  const DeckInfo costume = FullCostume(*Main::m_GameTableManager);
  CharSlot& character = *room->GetComponentInChildren<CharSlot>();
  character.SetCostume(costume);
  GoldPanel& panel = *Main::m_GoldPanel;
  panel.OpenWindow();
  panel.UpdateBuyState();
  Main::m_UserData->SetNickName("Corvina");
  Main::m_UserData->SetJewel(12800);  // the server's total with the flying 300; the panel shows 12,500
  Main::m_JewelMoveTrailManager->ShowJewel(300, {0.0f, -420.0f});
  app.StepSeconds(1.75);

  int drawn = 0;
  for (const Node* drawing : character.m_CurSetCostumObj) {
    drawn += drawing != nullptr ? 1 : 0;
  }
  EXPECT_EQ(drawn, 33);
  ASSERT_TRUE(app.SaveScreenshot(std::filesystem::path(CORVINELLE_DOC_IMAGES_DIR) / "charslot_full_costume.png"));
}

}  // namespace
}  // namespace cv::test
