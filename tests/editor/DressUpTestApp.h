// The game scene with the transport, the economy's windows (on a scripted advertising service) and
// the dress-up window, for the dress-up tests. The player does not sign in (the title's guest login
// is switched off) and every request is refused quietly unless a test scripts its answer.
// Interstitials never show here: the no-advertisement product counts as bought, so chances are still
// counted but never scheduled.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "NetTestApp.h"
#include "core/GameRoomState.h"
#include "core/Main.h"
#include "core/Stage.h"
#include "data/GameTableManager.h"
#include "economy/EconomyFeature.h"
#include "economy/ScreenAd.h"
#include "editor/EditorFeature.h"
#include "editor/SelectCharWindow.h"
#include "net/LoginWindow.h"
#include "platform/ads/ScriptedAdService.h"

namespace cv::test {

// Every slot wears the first listed item of its category, and partner slots their source's match.
inline std::vector<int> FullCostume(const GameTableManager& tables) {
  std::vector<int> slots(kCostumeSlotCount, kEmptySlot);
  for (const auto& item : tables.m_ITM) {
    const auto slot = static_cast<std::size_t>(item->Category);
    if (item->m_isShow != 0 && slot < kCostumeSlotCount && slots[slot] == kEmptySlot) {
      slots[slot] = item->index;
      if (const ItemTable* partner = tables.Find_ITM_Table(item->m_MatchItemIndex)) {
        slots[static_cast<std::size_t>(partner->Category)] = partner->index;
      }
    }
  }
  return slots;
}

// The advertising service comes first so that it outlives the scene.
class DressUpTestPlatform {
 protected:
  ScriptedAdService m_ads;
};

class DressUpTestApp : private DressUpTestPlatform, public NetTestApp {
 public:
  explicit DressUpTestApp(GameTestOptions options = {}) : NetTestApp(WithDressUp(std::move(options), m_ads)) {
    RefuseUnscripted();
    if (Built()) {
      Main::m_LoginWindow->m_ClickOnce = false;
      Main::m_GameTableManager->m_SHT[ScreenAd::kNoAdsShopPosition]->m_BuyCnt = 1;
      LoadErrorTexts();
      StepSeconds(1.2);  // the room-state machine's first steps; the loading overlay can open from now on
    }
  }

  ScriptedAdService& Ads() { return m_ads; }
  SelectCharWindow& Window() { return *Main::m_SelectCharWindow; }
  GameTableManager& Tables() { return *Main::m_GameTableManager; }

  // Enters the room as the lobby does (mode, room state, the mode's buttons) and waits until the
  // loading overlay and the delayed colour-tab rebuild are over.
  void EnterRoom(RoomType mode) {
    Window().SetRoomType(mode);
    Main::m_Stage->SetState(GAMEROOMSTATE::SELECTCHAR);
    Window().ShowRoomTypeButtons();
    StepSeconds(2.5);
  }

  // The item entries in use, in grid order.
  std::vector<ItemListSlot*> Entries() {
    std::vector<ItemListSlot*> inUse;
    for (ItemListSlot* entry : Window().m_SlotList2.Rows()) {
      if (entry->m_isUse) {
        inUse.push_back(entry);
      }
    }
    return inUse;
  }
  std::vector<int> ListedItems() {
    std::vector<int> indexes;
    for (const ItemListSlot* entry : Entries()) {
      indexes.push_back(entry->m_pITM->index);
    }
    return indexes;
  }
  ItemListSlot* EntryOf(int itemIndex) {
    for (ItemListSlot* entry : Entries()) {
      if (entry->m_pITM->index == itemIndex) {
        return entry;
      }
    }
    return nullptr;
  }
  // Selects the category tab of a costume slot by clicking it.
  bool ClickTab(int slot) {
    for (ItemTabSlot* tab : Window().m_SlotList_R.Rows()) {
      if (tab->m_isUse && tab->m_pCAT->m_Index == slot) {
        Window().ClickItemTab(*tab->m_pCAT);
        return true;
      }
    }
    return false;
  }
  // Selects the item's category and, when it has one, its colour tab (or another colour of the
  // same category).
  void ShowListOf(const ItemTable& item, bool otherColour = false) {
    Window().ClickItemTab(*Tables().Find_CAT_Table(item.Category));
    for (const auto& colour : Tables().m_SCA) {
      const bool same = colour->m_Index == item.m_iSubCATIndex;
      if (colour->m_MainCatIndex == item.Category && same != otherColour) {
        Window().ClickSubItemTab(*colour);
        return;
      }
    }
  }
  // The first item of the table that `pick` accepts; nullptr when none does.
  template <class Pick>
  ItemTable* FirstItem(Pick pick) {
    for (const auto& item : Tables().m_ITM) {
      if (pick(*item)) {
        return item.get();
      }
    }
    return nullptr;
  }
  int Worn(int slot) { return Window().m_CurDeckInfo.m_CostumeIndex[static_cast<std::size_t>(slot)]; }

 private:
  static GameTestOptions WithDressUp(GameTestOptions options, ScriptedAdService& ads) {
    options.features.push_back(MakeEconomyFeature({ads, {}, {}, {}}));
    options.features.push_back(MakeEditorFeature());
    return options;
  }
};

}  // namespace cv::test
