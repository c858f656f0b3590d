#include "economy/LobbyAdsReward.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageTextManager.h"
#include "core/OptionalWidgets.h"
#include "core/UserData.h"

namespace cv {
namespace {

bool PlayerMayTakeReward() {
  return Main::m_UserData != nullptr && LobbyAdsReward::Available(*Main::m_UserData);
}

}  // namespace

bool LobbyAdsReward::Available(const UserData& user) {
  return user.m_LobbyShowAdsCnt < kTotalLimit && user.m_TodayLobbyShowAdsCnt < kDailyLimit;
}

void LobbyAdsReward::ShowButton(Node* button) { SetShown(button, PlayerMayTakeReward()); }

bool LobbyAdsReward::Offer(Node* button) {
  if (PlayerMayTakeReward()) {
    return true;
  }
  SetShown(button, false);
  if (Main::m_MessageTextManager != nullptr) {
    Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(kLimitText));
  }
  return false;
}

}  // namespace cv
