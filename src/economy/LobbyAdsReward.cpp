/*
 * Compares two advertisement counters in the player's data with their limits and shows, hides or
 * refuses the reward offer accordingly; a touch repeats the comparison because the counters may
 * have moved since the button was shown.
 */
#include "economy/LobbyAdsReward.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageTextManager.h"
#include "core/OptionalWidgets.h"
#include "core/UserData.h"
#include "protocol/GameRules.h"

namespace cv {
namespace {

bool PlayerMayTakeReward() { return LobbyAdsReward::Available(*Main::m_UserData); }

}  // namespace

bool LobbyAdsReward::Available(const UserData& user) {
  // Both comparisons are strict: a counter equal to its limit already ends the offer.
  return user.m_LobbyShowAdsCnt < protocol::kLobbyAdsTotalLimit &&
         user.m_TodayLobbyShowAdsCnt < protocol::kLobbyAdsDailyLimit;
}

void LobbyAdsReward::ShowButton(Node* button) { SetShown(button, PlayerMayTakeReward()); }

bool LobbyAdsReward::Offer(Node* button) {
  if (PlayerMayTakeReward()) {
    return true;
  }
  SetShown(button, false);
  Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(kLimitText));
  return false;
}

}  // namespace cv
