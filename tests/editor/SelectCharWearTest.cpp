// Wearing in the dress-up window: a touch wears an item, a second touch takes it off (the
// category default comes back, or nothing when the default is -1), priced and advertised items
// are offered before they can be worn, one change redraws its slot and that slot's partner, the
// check mark follows the worn item, and the Avatar room keeps the current-costume file.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "DressUpTestApp.h"
#include "ShippedTables.h"
#include "core/ErrorList.h"
#include "core/MessageBoxManager.h"
#include "core/UserData.h"
#include "data/ItemTable.h"
#include "editor/CharSlot.h"
#include "editor/Costume.h"
#include "editor/SelectCharBuyItem.h"
#include "platform/engine/Format.h"

namespace cv::test {
namespace {

using protocol::BuyType;

// Most steps go through real clicks, so the list entry, the check mark and the window's own
// handling are exercised together. Where only the outcome counts, a test calls ClickItem on the
// window directly.
class SelectCharWearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test touches a window that
    // was not built.
    ASSERT_TRUE(app.Built()) << app.BuildError();
    Main::m_UserData->m_AlbaIndex = -1;
    app.Window().LoadCurCostumeStateFile();  // as the lobby does: no file yet, so the defaults
  }

  // A real touch on the item's entry.
  void Touch(int itemIndex) {
    // The item must be in the list that is open, so a test calls ShowListOf first. The assertions
    // here leave only this helper; the calling test goes on after a failure.
    ItemListSlot* entry = app.EntryOf(itemIndex);
    ASSERT_NE(entry, nullptr) << "item " << itemIndex << " is not listed";
    ASSERT_TRUE(app.Click(entry->GetNode())) << "item " << itemIndex << " is not on screen";
  }
  // An item without an entry in the open list counts as unchecked. That lets the tests ask about a
  // default of -1 and get false.
  bool Checked(int itemIndex) {
    ItemListSlot* entry = app.EntryOf(itemIndex);
    return entry != nullptr && entry->m_CheckObj->ActiveSelf();
  }
  Node& Effect() { return *app.Window().m_ChangeEffectObj; }
  SelectCharBuyItem& BuyItem() { return *app.Window().m_SelectCharBuyItem; }

  DressUpTestApp app;
};

TEST_F(SelectCharWearTest, ATouchWearsASecondTakesOffAndOnlyThatSlotAndItsPartnerAreRedrawn) {
  app.EnterRoom(RoomType::Avatar);
  const struct {
    const char* what;
    int slot;
    int partner;  // -1: none
  } cases[] = {{"hair, default 2001, with back hair", 2, 3},
               {"coat, no default, with coat back", 6, 7},
               {"earrings, no default, no partner", 18, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CategoryTable& category = *app.Tables().Find_CAT_Table(c.slot);
    // This is what the slot falls back to when an item is taken off; -1 means the slot is then
    // empty.
    const int fallback = category.m_DefaultItemIndex;
    // A free item listed beside the default (same colour tab when the default has one).
    const ItemTable* defaultItem = app.Tables().Find_ITM_Table(fallback);
    // The default itself is left out because it is already worn, so touching it would not be a
    // first touch. Sharing its m_iSubCATIndex keeps both entries in one list, which the check mark
    // tests on the default below depend on.
    const ItemTable* item = app.FirstItem([&](const ItemTable& i) {
      return i.Category == c.slot && i.m_isShow != 0 && HasBuyType(i, BuyType::Free) && i.index != fallback &&
             (defaultItem == nullptr || i.m_iSubCATIndex == defaultItem->m_iSubCATIndex);
    });
    ASSERT_NE(item, nullptr);
    app.ShowListOf(*item);
    // The slot has to start on its default, or the first touch would not be the plain change from
    // default to item that the rest compares.
    ASSERT_EQ(app.Worn(c.slot), fallback);
    // The array is copied, not referenced, because wearing rewrites it in place and a reference
    // would compare the new state with itself.
    const std::array<Node*, kCostumeSlotCount> before = app.Window().m_CharSlot->m_CurSetCostumObj;

    // The effect is switched off first, so finding it active afterwards can only come from the
    // touch.
    Effect().SetActive(false);
    Touch(item->index);
    EXPECT_EQ(app.Worn(c.slot), item->index);
    const std::array<Node*, kCostumeSlotCount> after = app.Window().m_CharSlot->m_CurSetCostumObj;
    for (int slot = 0; slot < static_cast<int>(kCostumeSlotCount); ++slot) {
      // A redrawn slot holds another node pointer, while an untouched one keeps its old pointer.
      // For the hair case slots 2 and 3 must differ and all the others must match; for earrings
      // only slot 18 may differ.
      EXPECT_EQ(after[static_cast<std::size_t>(slot)] != before[static_cast<std::size_t>(slot)],
                slot == c.slot || slot == c.partner)
          << "slot " << slot;
    }
    EXPECT_EQ(app.Window().m_CharSlot->m_CurSetItemTable[static_cast<std::size_t>(c.slot)], item);
    if (c.partner != -1) {
      EXPECT_EQ(app.Worn(c.partner), item->m_MatchItemIndex) << "the partner slot wears the item's partner";
    }
    EXPECT_TRUE(Effect().ActiveSelf()) << "the change effect plays";
    EXPECT_EQ(Effect().localPosition, (Vec3{static_cast<float>(category.m_ChangeEffectXPos),
                                            static_cast<float>(category.m_ChangeEffectYPos), 0.0f}));
    EXPECT_TRUE(Checked(item->index));
    EXPECT_FALSE(Checked(fallback));
    // The file already matches here, while the room is still open, so it is written on the change
    // and not just on leaving.
    EXPECT_EQ(app.LocalFile("CurCostumeState"), app.Window().GetCurDeckString());

    Effect().SetActive(false);
    Touch(item->index);
    EXPECT_EQ(app.Worn(c.slot), fallback) << "taken off";
    if (c.partner != -1) {
      // The partner goes back to the default of its own category, not to a match taken from the
      // fallback item.
      EXPECT_EQ(app.Worn(c.partner), CategoryDefault(app.Tables(), static_cast<std::size_t>(c.partner)));
    }
    EXPECT_FALSE(Effect().ActiveSelf()) << "taking off plays no effect";
    EXPECT_FALSE(Checked(item->index));
    // For hair the mark returns to 2001. For coat and earrings the default is -1, so both sides
    // are false.
    EXPECT_EQ(Checked(fallback), fallback != -1) << "the check mark moves to the default";
    EXPECT_EQ(app.Window().m_CharSlot->m_CurSetCostumObj[static_cast<std::size_t>(c.slot)] != nullptr, fallback != -1);

    // The third touch shows that taking off leaves the item wearable, and it gives the empty entry
    // below something to remove.
    Touch(item->index);
    EXPECT_EQ(app.Worn(c.slot), item->index) << "worn again";
    EXPECT_TRUE(Effect().ActiveSelf());

    // The entry for wearing nothing puts the default back, without an effect.
    Effect().SetActive(false);
    ASSERT_TRUE(app.Click(*app.Window().m_SlotList2.Grid()->GetNode().FindChild("Empty")));
    EXPECT_EQ(app.Worn(c.slot), fallback);
    EXPECT_FALSE(Effect().ActiveSelf());
    EXPECT_FALSE(Checked(item->index));
    EXPECT_EQ(app.LocalFile("CurCostumeState"), app.Window().GetCurDeckString());
  }
}

// Reward and Prize items are worn with m_isBuy at 0, while the Jewels and Advertisement rows need
// it at 1. The Contest room is used so that the last check can show that wearing there writes no
// file.
TEST_F(SelectCharWearTest, OwnedFreeJobAndPrizeItemsAreWornAtOnce) {
  app.EnterRoom(RoomType::Contest);
  const struct {
    BuyType buyType;
    int owned;
  } cases[] = {
      {BuyType::Free, 1}, {BuyType::Jewels, 1}, {BuyType::Reward, 0}, {BuyType::Prize, 0}, {BuyType::Advertisement, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("buy type " + std::to_string(static_cast<int>(c.buyType)));
    // The pointer is not const because the case sets m_isBuy on the row itself. The category
    // default is skipped, since it may already be worn and would prove nothing.
    ItemTable* item = app.FirstItem([&](const ItemTable& i) {
      return i.m_isShow != 0 && i.m_iSTOIndex == 0 && HasBuyType(i, c.buyType) &&
             i.index != app.Tables().Find_CAT_Table(i.Category)->m_DefaultItemIndex;
    });
    ASSERT_NE(item, nullptr);
    item->m_isBuy = c.owned;
    app.ShowListOf(*item);
    app.Window().ClickItem(item);
    EXPECT_EQ(app.Worn(item->Category), item->index);
    // A null m_pBuyItemTable means that the click did not start a purchase.
    EXPECT_EQ(BuyItem().m_pBuyItemTable, nullptr);
  }
  EXPECT_EQ(app.LocalFile("CurCostumeState"), "") << "only the Avatar room keeps the file";
}

TEST_F(SelectCharWearTest, PricedAndAdvertisedItemsAreOfferedAndNotWorn) {
  app.EnterRoom(RoomType::Avatar);
  // A filled toast selects the toast checks below; an empty one expects the message box. An empty
  // boxText then stands for error text 109 with the item's price put in, which is not known until
  // the item has been picked.
  const struct {
    const char* what;
    BuyType buyType;
    bool adReady;
    std::int64_t jewels;
    std::string toast;  // error text shown as a toast, or the message box below
    GameMessageType box;
    std::string boxText;
  } cases[] = {
      {"an advertised item, no advertisement ready",
       BuyType::Advertisement,
       false,
       0,
       ErrorList::GetErrorText(117),
       {},
       ""},
      {"an advertised item", BuyType::Advertisement, true, 0, "", GameMessageType::BuyItemAds,
       ErrorList::GetErrorText(127)},
      {"a priced item, too few jewels", BuyType::Jewels, false, 0, ErrorList::GetErrorText(108), {}, ""},
      {"a priced item", BuyType::Jewels, false, 100000, "", GameMessageType::BuyItem, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ItemTable* item = app.FirstItem([&](const ItemTable& i) {
      return i.m_isShow != 0 && i.m_iSTOIndex == 0 && HasBuyType(i, c.buyType) && i.m_isBuy == 0;
    });
    ASSERT_NE(item, nullptr);
    app.ShowListOf(*item);
    // Something of the same list is worn and checked.
    const ItemTable* free = app.FirstItem([&](const ItemTable& i) {
      // Category and m_iSubCATIndex both match the offered item, so the two entries share a list
      // and Checked can see either one.
      return i.Category == item->Category && i.m_iSubCATIndex == item->m_iSubCATIndex && HasBuyType(i, BuyType::Free);
    });
    ASSERT_NE(free, nullptr);
    // Clicking a worn item would take it off, and a later case can find this one still worn from
    // an earlier case, so it is clicked only when needed.
    if (app.Worn(item->Category) != free->index) {
      app.Window().ClickItem(app.Tables().Find_ITM_Table(free->index));
    }
    const int worn = free->index;
    ASSERT_TRUE(Checked(worn)) << "the worn item carries the check mark";
    if (c.adReady) {
      // The case without an advertisement stands first in the table, so no earlier Fill can serve
      // it.
      ASSERT_TRUE(app.Ads().Fill(AdFormat::Rewarded));
    }
    Main::m_UserData->m_HaveJewel = c.jewels;
    // Clearing the pending item means that a pointer found after the touch was set by this touch
    // and not by the case before.
    BuyItem().m_pBuyItemTable = nullptr;

    Touch(item->index);
    app.StepFrames(1);
    EXPECT_EQ(app.Worn(item->Category), worn);
    EXPECT_TRUE(Checked(worn)) << "and keeps it";
    EXPECT_FALSE(Checked(item->index));
    MessageBoxManager& box = *Main::m_MessageBoxManager;
    if (!c.toast.empty()) {
      ASSERT_FALSE(app.Toasts().empty());
      EXPECT_EQ(app.Toasts().front(), c.toast);
      EXPECT_FALSE(box.isShow());
      EXPECT_EQ(BuyItem().m_pBuyItemTable, nullptr);
    } else {
      ASSERT_TRUE(box.isShow());
      EXPECT_EQ(box.m_CurWindowInfo.WindowType, c.box);
      EXPECT_EQ(box.m_CurWindowInfo.exp,
                c.boxText.empty() ? Format(ErrorList::GetErrorText(109), item->m_isPrice) : c.boxText);
      EXPECT_EQ(box.m_CurWindowInfo.m_ShowItemIndex, item->index);
      EXPECT_EQ(BuyItem().m_pBuyItemTable, item);
      // The box is declined and given time to close, because a following toast case expects isShow
      // to be false.
      box.ClickNo();
      app.StepSeconds(0.6);
    }
  }
  // Not a dead end: the priced box names the price.
  EXPECT_NE(ErrorList::GetErrorText(109).find("{0}"), std::string::npos);
}

// The stored text names just two slots. The expected costume differs from the defaults only in
// slot 0, so the -1 must end up as slot 1's default and the slots left out must be filled from the
// tables.
TEST(SelectCharCostumeFile, EnteringTheAvatarRoomReadsTheFileAndGoingHomeWritesIt) {
  GameTestOptions options;
  options.localFiles = {{"CurCostumeState", "4,-1"}};
  DressUpTestApp app(std::move(options));
  ASSERT_TRUE(app.Built()) << app.BuildError();
  SelectCharWindow& window = app.Window();
  window.LoadCurCostumeStateFile();
  app.EnterRoom(RoomType::Avatar);
  std::vector<int> expected = DefaultCostume();
  expected[0] = 4;
  EXPECT_EQ(window.m_CurDeckInfo.m_CostumeIndex, expected);
  ASSERT_NE(window.m_CharSlot->m_CurSetItemTable[0], nullptr);
  EXPECT_EQ(window.m_CharSlot->m_CurSetItemTable[0]->index, 4);

  // Home saves it whole and leaves for the lobby, which closes the room.
  app.ClickTab(2);
  // Choosing nothing under tab 2 leaves that slot on the default it already has, so the expected
  // costume stays the same.
  window.ClickItem(nullptr);
  ASSERT_TRUE(app.Click(SelectCharWindow::kHomeId));
  // The file began with two values and now holds one for each slot.
  EXPECT_EQ(app.LocalFile("CurCostumeState"), MakeCostumeString(expected));
  app.StepFrames(2);
  EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::LOBBY);
  EXPECT_FALSE(window.m_isVisible);
  EXPECT_FALSE(app.IsVisible(SelectCharWindow::kMainPanelId));
}

}  // namespace
}  // namespace cv::test
