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
#include "platform/engine/Format.h"
#include "platform/base/Log.h"

namespace cv {

bool SelectCharBuyItem::MustBuy(const ItemTable& item) {
  return item.m_isBuy == 0 && (item.m_BuyType == kJewelBuyType || item.m_BuyType == kAdsBuyType);
}

void SelectCharBuyItem::OfferBuyItem(ItemTable& item) {
  if (!MustBuy(item)) {
    return;
  }
  if (item.m_BuyType == kAdsBuyType) {
    if (Main::m_RewardAds == nullptr || !Main::m_RewardAds->ShowAdsAble()) {
      return;
    }
    m_pBuyItemTable = &item;
    Main::m_MessageBoxManager->Add_Message(GameMessageType::BuyItemAds, ErrorList::GetErrorText(kBuyItemAdsText),
                                           item.index);
    return;
  }
  if (Main::m_UserData->m_HaveJewel < item.m_isPrice) {
    Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(kNotEnoughJewelsText));
    return;
  }
  m_pBuyItemTable = &item;
  Main::m_MessageBoxManager->Add_Message(GameMessageType::BuyItem,
                                         Format(ErrorList::GetErrorText(kBuyItemText), item.m_isPrice), item.index);
}

Routine SelectCharBuyItem::REQ_buyitem(int ads) {
  if (Main::m_PHPServerLayer == nullptr || m_pBuyItemTable == nullptr) {
    Log::Error("buyitem: no transport or no item offered");
    co_return;
  }
  const int itemIndex = m_pBuyItemTable->index;
  RequestBuilder build = [ads, itemIndex] {
    return RequestDictionary{{"select", "buyitem"},
                             {"UserID", Main::m_UserData->m_ID},
                             {"Ads", std::to_string(ads)},
                             {"BuyItemIndex", std::to_string(itemIndex)}};
  };
  co_await Main::m_PHPServerLayer->SendRequest(std::move(build));
}

std::string SelectCharBuyItem::RES_buyitem(const std::string& code, const std::string& payload) {
  if (!AcceptAnswer(code) || Main::m_GameTableManager == nullptr || Main::m_UserData == nullptr) {
    return code;
  }
  const SelectCharWindow* window = Main::m_SelectCharWindow;
  const ItemListSlot* touched = window != nullptr ? window->m_LastClickItemSlot2 : nullptr;
  for (const AnswerRecord& record : SplitPayload(payload)) {
    int itemIndex = 0;
    ItemTable* item = nullptr;
    if (!record.empty() && ParseAnswerInt(record[0], itemIndex)) {
      item = Main::m_GameTableManager->Find_ITM_Table(itemIndex);
    }
    if (item == nullptr) {
      Log::Warn("buyitem answer: a record names no item of the table; skipped");
      continue;
    }
    item->m_isBuy = 1;
    if (item->m_BuyType == kAdsBuyType && Main::m_JewelMoveTrailManager != nullptr) {
      const Vec2 start = touched != nullptr ? touched->GetNode().WorldPosition() : Vec2{};
      Main::m_JewelMoveTrailManager->ShowJewel(kAdsUnlockJewels, start);
    }
    if (item->m_BuyType == kAdsBuyType) {
      AddMissionCnt(kMissionAdsItemUnlock, 1);
    }
    std::int64_t jewels = 0;
    if (record.size() > 1 && ParseAnswerInt64(record[1], jewels)) {  // an unlock's 200 are in it too
      Main::m_UserData->SetJewel(jewels);
    }
    ItemListSlot* entry = item->m_pItemListSlot;
    if (entry != nullptr && entry->m_isUse && entry->m_pITM == item) {
      entry->SetData(*item);
    }
    AddMissionCnt(kMissionItemBought, 1);
    if (GoldPanel* panel = Main::m_GoldPanel) {
      panel->UpdatePoint();
    }
    if (Main::m_BuyItemWindowSub != nullptr) {
      Main::m_BuyItemWindowSub->BuyComplte();
    }
  }
  return code;
}

}  // namespace cv
