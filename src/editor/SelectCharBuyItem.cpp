// The dress-up window's purchases: the "buyitem" exchange for the item offered last, after the
// player confirmed the jewel price or watched the advertisement (ClickItem makes the offers).
#include <vector>

#include "core/DayMissionCounter.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/UserData.h"
#include "economy/GoldPanel.h"
#include "economy/JewelMoveTrailManager.h"
#include "editor/BuyItemWindowSub.h"
#include "editor/SelectCharWindow.h"
#include "data/GameTableManager.h"
#include "net/AnswerPayload.h"
#include "net/PHPServerLayer.h"
#include "platform/engine/Format.h"
#include "platform/base/Log.h"

namespace cv {
namespace {

constexpr int kJewelBuyType = 1;
constexpr int kAdsBuyType = 4;
// What the jewel flight of an advertisement unlock adds; the server credits the same.
constexpr int kAdsUnlockJewels = 200;

}  // namespace

Routine SelectCharWindow::REQ_buyitem(int ads) {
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

std::string SelectCharWindow::RES_buyitem(const std::string& code, const std::string& payload) {
  if (code == "0") {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "", -1);
    return code;
  }
  if (code != "1" || Main::m_GameTableManager == nullptr || Main::m_UserData == nullptr) {
    return code;
  }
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
      const Vec2 start = m_LastClickItemSlot2 != nullptr ? m_LastClickItemSlot2->GetNode().WorldPosition() : Vec2{};
      Main::m_JewelMoveTrailManager->ShowJewel(kAdsUnlockJewels, start);
    }
    if (item->m_BuyType == kAdsBuyType) {
      AddMissionCnt(kMissionAdsItemUnlock, 1);
    }
    std::int64_t jewels = 0;
    if (item->m_BuyType == kJewelBuyType && record.size() > 1 && ParseAnswerInt64(record[1], jewels)) {
      Main::m_UserData->SetJewel(jewels);
    }
    ItemListSlot* entry = item->m_pItemListSlot;
    if (entry != nullptr && entry->m_isUse && entry->m_pITM == item) {
      entry->SetData(*item);
    }
    if (GoldPanel* panel = Main::m_GoldPanel.Get()) {
      panel->UpdatePoint();
    }
    if (Main::m_BuyItemWindowSub != nullptr) {
      Main::m_BuyItemWindowSub->BuyComplte();
    }
  }
  return code;
}

}  // namespace cv
