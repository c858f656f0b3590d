// The dress-up window's lists: which items a category and colour tab list, the tag each buy type
// shows, the colour tabs a category brings (and their one delayed rebuild), and the item list
// settling at its start 0.1 s after a rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "DressUpTestApp.h"
#include "ShippedTables.h"
#include "data/ItemTable.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"

namespace cv::test {
namespace {

using protocol::BuyType;

// Unlike earrings, hair has colour tabs, which the colour tests rely on.
constexpr int kHair = 2;
constexpr int kEarrings = 18;  // no colour tabs, four rows of entries

class SelectCharListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    // This steps 2.5 s, past the delayed colour-tab rebuild, so no test of this fixture can have
    // its colour selection reset halfway.
    app.EnterRoom(RoomType::Avatar);
  }

  SelectCharWindow& window() { return app.Window(); }

  DressUpTestApp app;
};

TEST_F(SelectCharListTest, ListsShownItemsThatAreOwnedOrOnOfferOutsideStoresAndPacks) {
  using Pick = std::function<bool(const ItemTable&)>;
  // Narrows a pick to shown items. The returned lambda captures pick by value because it outlives
  // the call that made it.
  const auto shown = [](const Pick& pick) { return [pick](const ItemTable& i) { return i.m_isShow != 0 && pick(i); }; };
  // Packs are left out here because they have their own cases below; otherwise an item could be
  // refused for either reason.
  const Pick storeItem =
      shown([](const ItemTable& i) { return i.m_iSTOIndex != 0 && !protocol::IsPackBuyType(i.m_BuyType); });
  const Pick packItem = shown([](const ItemTable& i) { return protocol::IsPackBuyType(i.m_BuyType); });
  // owned is written into the item, otherColour opens a colour tab the item does not belong to,
  // and listed is the expected outcome. The unowned priced, job and prize items need m_iSTOIndex
  // == 0, since a store item that is not owned is left out whatever its buy type.
  const struct {
    const char* what;
    Pick pick;
    int owned;
    bool otherColour;
    bool listed;
  } cases[] = {
      {"a free item", shown([](const ItemTable& i) { return HasBuyType(i, BuyType::Free); }), 1, false, true},
      {"a priced item not owned",
       shown([](const ItemTable& i) { return HasBuyType(i, BuyType::Jewels) && i.m_iSTOIndex == 0; }), 0, false, true},
      {"a job item not owned",
       shown([](const ItemTable& i) { return HasBuyType(i, BuyType::Reward) && i.m_iSTOIndex == 0; }), 0, false, true},
      {"a prize item not owned",
       shown([](const ItemTable& i) { return HasBuyType(i, BuyType::Prize) && i.m_iSTOIndex == 0; }), 0, false, true},
      {"a store item not owned", storeItem, 0, false, false},
      {"a store item owned", storeItem, 1, false, true},
      {"a pack item not owned", packItem, 0, false, false},
      {"a pack item owned", packItem, 1, false, true},
      {"a hidden partner item, even owned", [](const ItemTable& i) { return i.m_isShow == 0; }, 1, false, false},
      {"an item of another colour tab", shown([](const ItemTable& i) { return i.m_iSubCATIndex != 0; }), 1, true,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ItemTable* found = app.FirstItem(c.pick);
    ASSERT_NE(found, nullptr);
    ItemTable& item = *found;
    // Ownership has to be set before ShowListOf, whose tab clicks build the list from it.
    item.m_isBuy = c.owned;
    app.ShowListOf(item, c.otherColour);
    EXPECT_EQ(app.EntryOf(item.index) != nullptr, c.listed);
    if (c.listed) {
      // The item points back at the entry that shows it, and the link must match the entry found
      // by searching the grid.
      EXPECT_EQ(item.m_pItemListSlot, app.EntryOf(item.index));
    }
    // Every listed item belongs to the list, in table order.
    const std::vector<int> listed = app.ListedItems();
    // Starts below position 0 so that the first row of the table passes the strict comparison.
    int lastPosition = -1;
    for (const int index : listed) {
      const ItemTable& entry = *app.Tables().Find_ITM_Table(index);
      EXPECT_EQ(entry.Category, item.Category) << index;
      // Without a selected colour the category has no colour tabs, and there is no colour to
      // compare.
      if (window().m_pCurSCA != nullptr) {
        EXPECT_EQ(entry.m_iSubCATIndex, window().m_pCurSCA->m_Index) << index;
      }
      // Finds the row's place in the item table. As each place must be greater than the last, this
      // catches an item listed twice as well as a wrong order.
      const auto position = std::find_if(app.Tables().m_ITM.begin(), app.Tables().m_ITM.end(),
                                         [index](const auto& row) { return row->index == index; }) -
                            app.Tables().m_ITM.begin();
      EXPECT_GT(position, lastPosition) << index;
      lastPosition = static_cast<int>(position);
    }
  }
}

TEST_F(SelectCharListTest, EachBuyTypeShowsItsTagUntilOwned) {
  ASSERT_TRUE(app.ClickTab(kEarrings));
  // One entry is reused for all the cases, so SetData must also switch off what the previous case
  // showed: the owned Jewels case follows the unowned one and has to hide its tag and ruby again.
  ItemListSlot& entry = *app.Entries().front();
  const struct {
    BuyType buyType;
    int owned;
    bool tag;
    bool ruby;
    bool ads;
    bool pack;
    std::string text;
  } cases[] = {
      {BuyType::Free, 1, false, false, false, false, ""},
      {BuyType::Jewels, 0, true, true, false, false, "350"},
      {BuyType::Jewels, 1, false, false, false, false, ""},
      {BuyType::Reward, 0, true, false, false, false, "Alb"},
      {BuyType::Prize, 0, true, false, false, false, "1st"},
      {BuyType::Advertisement, 0, true, false, true, false, ""},
      {BuyType::Advertisement, 1, false, false, false, false, ""},
      {BuyType::Pack, 0, true, false, false, true, "Pak"},
      {BuyType{104}, 0, true, false, false, true, "Pak"},  // a later pack
      {BuyType{104}, 1, false, false, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("buy type " + std::to_string(static_cast<int>(c.buyType)) + (c.owned != 0 ? ", owned" : ""));
    ItemTable item;
    item.index = 18999;
    item.Category = kEarrings;
    item.IconFileName = "icon_18001";
    item.m_BuyType = static_cast<int>(c.buyType);
    item.m_isBuy = c.owned;
    item.m_isPrice = 350;
    item.m_iPoint = 45;
    entry.SetData(item);
    EXPECT_EQ(entry.m_PriceRoot->ActiveSelf(), c.tag);
    EXPECT_EQ(entry.m_RubyRoot->ActiveSelf(), c.ruby);
    EXPECT_EQ(entry.m_AdsRoot->ActiveSelf(), c.ads);
    EXPECT_EQ(entry.m_PackRoot->ActiveSelf(), c.pack);
    // An empty text means the label is not checked, either because the tag is hidden or because
    // the advertisement tag is recognised by m_AdsRoot.
    if (!c.text.empty()) {
      EXPECT_EQ(entry.m_BuyPriceLabel->Text(), c.text);
    }
    // The points are shown whatever the buy type and whether or not the item is owned.
    EXPECT_EQ(entry.m_PointLabel->Text(), "45");
    EXPECT_EQ(entry.m_ItemImageSprite->SpriteName(), "icon_18001");
  }
}

TEST_F(SelectCharListTest, ACategoryBringsItsColourTabsAndSelectsTheFirst) {
  ASSERT_TRUE(app.ClickTab(kHair));
  std::vector<const ItemSubTabSlot*> tabs;
  // Rows() also returns pooled slots that are not in use, so they are filtered out before the
  // first and second tabs are picked.
  for (const ItemSubTabSlot* tab : window().m_SlotList_Color.Rows()) {
    if (tab->m_isUse) {
      tabs.push_back(tab);
    }
  }
  // At least two tabs are needed, as tabs[1] is clicked below.
  ASSERT_GT(tabs.size(), 1u);
  EXPECT_EQ(window().m_pCurSCA, tabs.front()->m_pSCA);
  for (const ItemSubTabSlot* tab : tabs) {
    EXPECT_EQ(tab->m_pSCA->m_MainCatIndex, kHair);
    // The front sprite marks the selected tab, so it may be active on the first one only.
    EXPECT_EQ(tab->m_ItemImageFrontSprite->GetNode().ActiveSelf(), tab == tabs.front());
  }

  // Another colour stays selected: the delayed rebuild ran once, on the first opening.
  window().ClickSubItemTab(*tabs[1]->m_pSCA);
  // Two seconds exceed the 1.5 s delay, so a second rebuild would have put the first colour back
  // by now.
  app.StepSeconds(2.0);
  EXPECT_EQ(window().m_pCurSCA, tabs[1]->m_pSCA);
  EXPECT_FALSE(window().m_UpdateColorTabFirstTime);

  // A category without colour tabs clears the selection and lists all its items.
  ASSERT_TRUE(app.ClickTab(kEarrings));
  EXPECT_EQ(window().m_pCurSCA, nullptr);
  EXPECT_TRUE(std::none_of(window().m_SlotList_Color.Rows().begin(), window().m_SlotList_Color.Rows().end(),
                           [](const ItemSubTabSlot* tab) { return tab->m_isUse; }));
  EXPECT_GT(app.Entries().size(), 12u);
}

// Opens the room by hand instead of through EnterRoom, whose 2.5 s wait would already have used up
// the one rebuild this test observes.
TEST(SelectCharColourTabs, TheFirstOpeningRebuildsTheColourTabsOnceAfterOneAndAHalfSeconds) {
  DressUpTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  SelectCharWindow& window = app.Window();
  window.SetRoomType(RoomType::Avatar);
  Main::m_Stage->SetState(GAMEROOMSTATE::SELECTCHAR);
  app.StepFrames(2);
  ASSERT_TRUE(window.m_isVisible);
  ASSERT_EQ(window.m_pCurCAT->m_Index, kHair);
  const SubCategoryTable* first = window.m_pCurSCA;
  const SubCategoryTable* second = window.m_SlotList_Color.Rows()[1]->m_pSCA;
  window.ClickSubItemTab(*second);
  // The rebuild is due 1.5 s after opening: at about 1.2 s the clicked colour still stands, and
  // 0.5 s later, at about 1.7 s, the first one is back.
  app.StepSeconds(1.2);
  EXPECT_EQ(window.m_pCurSCA, second);
  app.StepSeconds(0.5);
  EXPECT_EQ(window.m_pCurSCA, first) << "the delayed rebuild selects the first colour again";
  // Clicking the category again rebuilds its tabs, which must not start another delayed rebuild;
  // the 2 s wait would reveal one.
  window.ClickItemTab(*window.m_pCurCAT);
  window.ClickSubItemTab(*second);
  app.StepSeconds(2.0);
  EXPECT_EQ(window.m_pCurSCA, second) << "and it happens only once";
}

TEST_F(SelectCharListTest, TheItemListShowsItsStartOneTenthOfASecondAfterARebuild) {
  ASSERT_TRUE(app.ClickTab(kEarrings));
  // Lets the settling caused by the tab click finish, so that start is measured with the list at
  // rest and no earlier timer can move it later.
  app.StepSeconds(0.5);
  UIScrollView& view = *window().m_SlotList2.View();
  const float start = view.GetNode().localPosition.y;
  view.MoveRelative({0.0f, 150.0f});  // scrolled down by the player

  window().UpdateItemList();
  // Two frames must fall short of the 0.1 s delay and four must reach it. The test therefore
  // depends on the length of the app's frame step, roughly 0.025 s to just under 0.05 s.
  app.StepFrames(2);
  EXPECT_FLOAT_EQ(view.GetNode().localPosition.y, start + 150.0f) << "not yet";
  app.StepFrames(2);
  EXPECT_FLOAT_EQ(view.GetNode().localPosition.y, start);
  EXPECT_FLOAT_EQ(view.ScrollBar()->Value(), 0.0f);
}

}  // namespace
}  // namespace cv::test
