/*
 * Sells single items from the dress-up window, for jewels or for an advertisement. OfferBuyItem
 * remembers the item in m_pBuyItemTable and asks the player; REQ_buyitem later sends that item's
 * index. RES_buyitem goes by the items named in the answer, not by the remembered one, and updates
 * the table row, the jewels and the grid entry.
 */
#include "editor/SelectCharBuyItem.h"

#include <vector>

#include "core/DayMissionCounter.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "economy/GoldPanel.h"
#include "economy/JewelMoveTrailManager.h"
#include "economy/RewardAds.h"
#include "editor/BuyItemWindowSub.h"
#include "editor/SelectCharWindow.h"
#include "net/AnswerPayload.h"
#include "net/AnswerResult.h"
#include "net/PHPServerLayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "protocol/Commands.h"
#include "protocol/GameRules.h"
#include "protocol/RecordView.h"
#include "protocol/RequestBuilder.h"

namespace cv {
namespace {

using protocol::BuyItem;
using protocol::BuyType;

BuyType BuyTypeOf(const ItemTable& item) { return static_cast<BuyType>(item.m_BuyType); }

}  // namespace

// Unowned items of other buy types, such as Reward or Prize, give false, so OfferBuyItem passes
// over them without a message.
bool SelectCharBuyItem::MustBuy(const ItemTable& item) {
  return item.m_isBuy == 0 && (BuyTypeOf(item) == BuyType::Jewels || BuyTypeOf(item) == BuyType::Advertisement);
}

void SelectCharBuyItem::OfferBuyItem(ItemTable& item) {
  if (!MustBuy(item)) {
    return;
  }
  if (BuyTypeOf(item) == BuyType::Advertisement) {
    // When no advertisement can be shown, nothing is asked and m_pBuyItemTable keeps its earlier
    // value.
    if (!Main::m_RewardAds->ShowAdsAble()) {
      return;
    }
    m_pBuyItemTable = &item;
    Main::m_MessageBoxManager->Add_Message(GameMessageType::BuyItemAds, ErrorList::GetErrorText(kBuyItemAdsText),
                                           item.index);
    return;
  }
  // A price of 50 passes with exactly 50 jewels; with 49 the player gets a text and no box.
  if (Main::m_UserData->m_HaveJewel < item.m_isPrice) {
    Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(kNotEnoughJewelsText));
    return;
  }
  m_pBuyItemTable = &item;
  Main::m_MessageBoxManager->Add_Message(GameMessageType::BuyItem,
                                         Format(ErrorList::GetErrorText(kBuyItemText), item.m_isPrice), item.index);
}

Routine SelectCharBuyItem::REQ_buyitem(int ads) {
  if (m_pBuyItemTable == nullptr) {
    Log::Error("buyitem: no item offered");
    co_return;
  }
  // The index is copied now because a later offer can change m_pBuyItemTable before the builder
  // runs.
  const int itemIndex = m_pBuyItemTable->index;
  RequestBuilder build = [ads, itemIndex] {
    return protocol::MakeRequest<BuyItem>({{"UserID", Main::m_UserData->m_ID},
                                           {"Ads", std::to_string(ads)},
                                           {"BuyItemIndex", std::to_string(itemIndex)}});
  };
  co_await Main::m_PHPServerLayer->SendRequest(std::move(build));
}

std::string SelectCharBuyItem::RES_buyitem(const std::string& code, const std::string& payload) {
  if (!AcceptAnswer(code)) {
    return code;
  }
  const ItemListSlot* touched = Main::m_SelectCharWindow->m_LastClickItemSlot2;
  for (const AnswerRecord& fields : SplitPayload(payload)) {
    const protocol::RecordView<BuyItem::Record> record(fields);
    int itemIndex = 0;
    ItemTable* item = nullptr;
    if (ParseAnswerInt(record["ItemIndex"], itemIndex)) {
      item = Main::m_GameTableManager->Find_ITM_Table(itemIndex);
    }
    if (item == nullptr) {
      Log::Warn("buyitem answer: a record names no item of the table; skipped");
      continue;
    }
    // Set before the SetData call below, which shows no price tag for an owned item.
    item->m_isBuy = 1;
    if (BuyTypeOf(*item) == BuyType::Advertisement) {
      // The jewels fly from the entry tapped last, or from the default position when no entry has
      // been recorded.
      const Vec2 start = touched != nullptr ? touched->GetNode().WorldPosition() : Vec2{};
      Main::m_JewelMoveTrailManager->ShowJewel(protocol::kAdsItemJewels, start);
      AddMissionCnt(kMissionAdsItemUnlock, 1);
    }
    std::int64_t jewels = 0;
    // The value replaces the player's total and is not added to it. If it cannot be read, the old
    // total stays and the rest of the record is still handled.
    if (ParseAnswerInt64(record["HaveJewel"], jewels)) {  // an unlock's jewels are in it too
      Main::m_UserData->SetJewel(jewels);
    }
    ItemListSlot* entry = item->m_pItemListSlot;
    // Grid entries are reused, so the row's pointer may lead to one that is now free or shows
    // another item. Only an entry still showing this item is redrawn.
    if (entry != nullptr && entry->m_isUse && entry->m_pITM == item) {
      entry->SetData(*item);
    }
    AddMissionCnt(kMissionItemBought, 1);
    Main::m_GoldPanel->UpdatePoint();
    Main::m_BuyItemWindowSub->BuyComplte();
  }
  return code;
}

}  // namespace cv
