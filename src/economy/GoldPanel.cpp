/*
 * Finds the strip's widgets, subscribes two of its labels to UserData and works out the point
 * total from the item table. UpdateBuyState marks the owned items and then calls UpdatePoint,
 * which sums them, stores the total in UserData and shows it through SetPoint.
 */
#include "economy/GoldPanel.h"

#include <string>

#include "core/Main.h"
#include "core/UserData.h"
#include "core/WidgetIDManager.h"
#include "data/GameTableManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "platform/ui/UILabel.h"
#include "protocol/GameRules.h"

namespace cv {

void GoldPanel::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kMainPanelId);
  m_NickNameLabel = WidgetIDManager::FindInID<UILabel>(kNickNameLabelId);
  m_JewelLabel = WidgetIDManager::FindInID<UILabel>(kJewelLabelId);
  m_PointLabel = WidgetIDManager::FindInID<UILabel>(kPointLabelId);
  if (m_MainPanel == nullptr || m_NickNameLabel == nullptr || m_JewelLabel == nullptr || m_PointLabel == nullptr) {
    Log::Error(Format("GoldPanel: widgets {0} to {1} are incomplete in the scene; the panel shows what it finds",
                      kMainPanelId, kPointLabelId));
  }
  UserData& user = *Main::m_UserData;
  // The callback captures the label and not the panel, so the label must live as long as UserData
  // can call it. A missing label is simply not subscribed.
  if (UILabel* jewel = m_JewelLabel) {
    user.AddJewelLabel([jewel](const std::string& text) { jewel->SetText(text); });
  }
  if (UILabel* nickName = m_NickNameLabel) {
    user.AddNickNameLabel([nickName](const std::string& text) { nickName->SetText(text); });
  }
}

void GoldPanel::UpdateBuyState() {
  GameTableManager& tables = *Main::m_GameTableManager;
  for (const auto& item : tables.m_ITM) {
    if (item == nullptr) {
      continue;
    }
    // Ownership is only ever raised to 1 here, never taken back, so running this again after
    // another login does no harm.
    if (item->m_BuyType == static_cast<int>(protocol::BuyType::Free) && item->m_isBuy == 0) {
      item->m_isBuy = 1;
    } else if (protocol::IsPackBuyType(item->m_BuyType)) {
      const ShopTable* pack = tables.Find_SHT_TableByPackIndex(item->m_BuyType);
      if (pack != nullptr && pack->m_BuyCnt > 0) {
        item->m_isBuy = 1;
      }
    }
  }
  // Has to follow the loop, or items that have just become owned would be missing from the total.
  UpdatePoint();
}

void GoldPanel::UpdatePoint() {
  std::int64_t point = 0;
  for (const auto& item : Main::m_GameTableManager->m_ITM) {
    if (item != nullptr && item->m_isBuy == 1) {
      point += item->m_iPoint;
    }
  }
  // Stored before the label is touched, so the total is right even when the label is missing.
  Main::m_UserData->m_Point = point;
  SetPoint(point);
}

void GoldPanel::SetPoint(std::int64_t point) {
  if (m_PointLabel != nullptr) {
    m_PointLabel->SetText(Format("{0}", point));
  }
}

}  // namespace cv
