// CharSlot draws a costume slot by slot: only changed slots are rebuilt, the character sits above
// its panel, particle effects are lifted once, and slots it cannot draw stay empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ShippedTables.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "editor/CharSlot.h"
#include "editor/Costume.h"
#include "editor/EditorFeature.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UIPanel.h"

namespace cv::test {
namespace {

constexpr int kEffectItem = 31001;       // slot 31: a sprinkle layer and a particle effect
constexpr int kOtherHair = 2005;         // slot 2
constexpr int kUnknownItem = 999999;     // no such item
constexpr int kUndrawableItem = 999998;  // an item whose drawing does not exist

class CharSlotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterEditorComponents(ComponentRegistry::Instance());
    auto& items = EditorShippedTables().m_ITM;
    if (EditorShippedTables().Find_ITM_Table(kUndrawableItem) == nullptr) {
      auto item = std::make_unique<ItemTable>();
      item->index = kUndrawableItem;
      item->Category = 2;
      item->ResourceFileName = "item_that_was_never_drawn";
      items.push_back(std::move(item));
    }
  }

  void SetUp() override {
    Main::m_GameTableManager = &EditorShippedTables();
    Main::m_LayoutLoader = &app.Host().Loader();
    ASSERT_NE(app.Load("test_char_slot"), nullptr);
    slot = app.RootNode().GetComponentInChildren<CharSlot>();
    ASSERT_NE(slot, nullptr);
  }
  void TearDown() override { Main::Reset(); }

  // The drawings under the character that are not on their way out.
  std::vector<const Node*> LiveDrawings() const {
    std::vector<const Node*> live;
    for (const auto& child : slot->GetNode().Children()) {
      if (!child->IsDestroyPending()) {
        live.push_back(child.get());
      }
    }
    return live;
  }
  std::size_t PendingDestroys() const { return slot->GetNode().ChildCount() - LiveDrawings().size(); }

  static DeckInfo Costume(std::vector<int> slots) {
    DeckInfo deck;
    deck.m_CostumeIndex = std::move(slots);
    return deck;
  }
  static std::size_t Occupied(const std::vector<int>& slots) {
    return static_cast<std::size_t>(std::count_if(slots.begin(), slots.begin() + 33, [](int v) { return v != -1; }));
  }

  TestApp app;
  CharSlot* slot = nullptr;
};

TEST_F(CharSlotTest, OnlyChangedSlotsAreRebuilt) {
  slot->SetCostume(DeckInfo());
  EXPECT_TRUE(LiveDrawings().empty()) << "a new costume draws nothing";

  std::vector<int> slots = DefaultCostume();
  slots[31] = kEffectItem;
  slot->SetCostume(Costume(slots));
  app.StepFrames(1);
  ASSERT_EQ(LiveDrawings().size(), Occupied(slots));
  ASSERT_EQ(slot->GetNode().ChildCount(), Occupied(slots));
  for (std::size_t i = 0; i < 33; ++i) {
    EXPECT_EQ(slot->m_CurSetItemTable[i] != nullptr, slots[i] != -1) << "slot " << i;
    EXPECT_EQ(slot->m_CurSetItemTable[i] != nullptr, slot->m_CurSetCostumObj[i] != nullptr) << "slot " << i;
  }
  const std::array<Node*, 33> before = slot->m_CurSetCostumObj;

  // The same costume again: nothing made, nothing destroyed.
  slot->UpdateCharCostume(Costume(slots));
  EXPECT_EQ(slot->m_CurSetCostumObj, before);
  EXPECT_EQ(PendingDestroys(), 0u);

  // One slot changes: exactly its drawing is replaced.
  slots[2] = kOtherHair;
  slot->UpdateCharCostume(Costume(slots));
  EXPECT_EQ(PendingDestroys(), 1u);
  EXPECT_TRUE(before[2]->IsDestroyPending());
  EXPECT_EQ(slot->m_CurSetItemTable[2]->index, kOtherHair);
  EXPECT_EQ(slot->m_CurSetCostumObj[2]->Name(), "item_2005");
  for (std::size_t i = 0; i < 33; ++i) {
    if (i != 2) {
      EXPECT_EQ(slot->m_CurSetCostumObj[i], before[i]) << "slot " << i;
    }
  }
  const Node& hair = *slot->m_CurSetCostumObj[2];
  EXPECT_EQ(hair.localPosition, (Vec3{}));
  EXPECT_EQ(hair.localScale, (Vec3{1.0f, 1.0f, 1.0f}));

  // A slot emptied loses its drawing; a costume shorter than the drawing leaves the rest alone.
  slots[31] = -1;
  slot->UpdateCharCostume(Costume(slots));
  EXPECT_EQ(slot->m_CurSetCostumObj[31], nullptr);
  EXPECT_EQ(slot->m_CurSetItemTable[31], nullptr);
  slot->UpdateCharCostume(Costume({-1, -1}));
  app.StepFrames(1);
  EXPECT_EQ(LiveDrawings().size(), Occupied(slots) - 2);
  EXPECT_EQ(slot->m_CurSetCostumObj[2], &hair);

  // The empty costume string draws nothing from scratch.
  DeckInfo none;
  UserData::DotSplit(none.m_CostumeIndex, "");
  slot->SetCostume(none);
  app.StepFrames(1);
  EXPECT_EQ(slot->GetNode().ChildCount(), 0u);
}

TEST_F(CharSlotTest, SpritesSitAboveThePanelAndParticlesAreLiftedOnce) {
  const int panelDepth = slot->GetNode().GetComponentInParent<UIPanel>()->Depth();
  const int depth = slot->m_SortingOrderDepth;
  ASSERT_GT(depth, 0);

  std::vector<int> slots(33, -1);
  slots[31] = kEffectItem;
  slot->SetCostume(Costume(slots));
  const auto expectOrders = [&](const char* when) {
    SCOPED_TRACE(when);
    const Node& effect = *slot->m_CurSetCostumObj[31];
    // The prefab's authored orders: its sprinkle layer and its particles both at 50.
    EXPECT_EQ(effect.Find("a")->GetComponent<SpriteRenderer>()->SortingOrder(), 50 + panelDepth + 10);
    int checked = 0;
    for (const ParticleSystem* p : slot->GetNode().GetComponentsInChildren<ParticleSystem>(true)) {
      if (!p->GetNode().IsDestroyPending()) {
        EXPECT_EQ(p->SortingOrder(), 50 + depth + 10);
        ++checked;
      }
    }
    EXPECT_EQ(checked, 1);
  };
  expectOrders("first drawing");
  EXPECT_EQ(slot->m_ParentPanel, slot->GetNode().GetComponentInParent<UIPanel>());

  for (const int hair : {2001, kOtherHair, 2003, kOtherHair}) {
    slots[2] = hair;
    slot->UpdateCharCostume(Costume(slots));
    app.StepFrames(1);
  }
  expectOrders("after repeated changes");

  slot->SetCostume(Costume(slots));
  app.StepFrames(1);
  expectOrders("drawn again from scratch");
}

TEST_F(CharSlotTest, DrawsAtMostThirtyThreeSlotsAndSkipsWhatItCannotDraw) {
  // Forty values: the last seven name items that would draw, but there is no slot for them.
  std::vector<int> slots = DefaultCostume();
  slots.resize(40, kEffectItem);
  DeckInfo forty;
  UserData::DotSplit(forty.m_CostumeIndex, MakeCostumeString(slots) + ",31001,31001,31001,31001,31001,31001,31001");
  ASSERT_EQ(forty.m_CostumeIndex.size(), 40u);
  slot->SetCostume(forty);
  EXPECT_EQ(LiveDrawings().size(), Occupied(slots));
  EXPECT_EQ(slot->GetNode().Find("item_31001"), nullptr);

  // An unknown item and one without a drawing leave their slots empty, removing what was there.
  slots = DefaultCostume();
  ASSERT_NE(slot->m_CurSetCostumObj[0], nullptr);
  slots[0] = kUnknownItem;
  slots[2] = kUndrawableItem;
  slot->UpdateCharCostume(Costume(slots));
  for (const std::size_t i : {0u, 2u}) {
    EXPECT_EQ(slot->m_CurSetItemTable[i], nullptr) << "slot " << i;
    EXPECT_EQ(slot->m_CurSetCostumObj[i], nullptr) << "slot " << i;
  }
  app.StepFrames(1);
  EXPECT_EQ(LiveDrawings().size(), Occupied(slots) - 2);
}

}  // namespace
}  // namespace cv::test
