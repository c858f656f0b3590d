// Whether the lobby's advertisement reward may be offered, and what a button offering it shows:
// the one rule for the lobby's button and the dress-up room's free-jewels button. The counters come
// from the login and lobbyadsreward answers; the server refuses past its own limits whatever the
// client shows, so an offer past them would only end in an empty box after a whole advertisement.
#pragma once

namespace cv {

class Node;
class UserData;

class LobbyAdsReward {
 public:
  static constexpr int kLimitText = 153;  // the toast of a reached daily limit

  // Both counters, m_LobbyShowAdsCnt and m_TodayLobbyShowAdsCnt, are below their limits (the
  // protocol's kLobbyAdsTotalLimit and kLobbyAdsDailyLimit).
  static bool Available(const UserData& user);
  // The button (may be null) is shown while a reward is available and hidden otherwise.
  static void ShowButton(Node* button);
  // A touch on an offer of the reward: true when it may go on to the advertisement. Otherwise the
  // button (may be null) hides, the daily-limit toast shows and no advertisement plays.
  static bool Offer(Node* button);
};

}  // namespace cv
