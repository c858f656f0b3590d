// The game scene with the transport (answers scripted as plain lines), the economy's windows on a
// scripted advertising service, the dress-up window and the lobby; LogIn runs the real login so the
// room-state machine opens the lobby. Interstitials never show: the no-advertisement product counts
// as bought.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NetTestApp.h"
#include "core/Main.h"
#include "core/Stage.h"
#include "data/GameTableManager.h"
#include "economy/EconomyFeature.h"
#include "economy/ScreenAd.h"
#include "editor/EditorFeature.h"
#include "editor/SelectCharWindow.h"
#include "lobby/LobbyFeature.h"
#include "lobby/LobbyWindow.h"
#include "platform/ads/ScriptedAdService.h"
#include "protocol/Commands.h"

namespace cv::test {

inline constexpr const char* kLobbyPanel = "UI Root (2D)/Main/LobbyWindow/Panel";

// The position of a login record field, for editing a test record.
consteval std::size_t LoginField(std::string_view name) { return protocol::Login::Record::IndexOf(name); }

// The login answer the tests sign in with: no lobby advertisement taken yet, profile picture 5.
inline std::vector<std::string> LobbyLoginFields() {
  std::vector<std::string> fields = LoginFields();
  fields[LoginField("LobbyShowAdsCnt")] = "0";
  fields[LoginField("TodayLobbyShowAdsCnt")] = "0";
  fields[LoginField("ProfileImgIndex")] = "5";
  return fields;
}

// The economy (on `ads`), the dress-up window and the lobby, after the features already in the
// options.
inline GameTestOptions WithLobby(GameTestOptions options, ScriptedAdService& ads) {
  options.features.push_back(MakeEconomyFeature({ads, {}, {}, {}}));
  options.features.push_back(MakeEditorFeature());
  options.features.push_back(MakeLobbyFeature());
  return options;
}

// The advertising service comes first so that it outlives the scene.
class LobbyTestPlatform {
 protected:
  ScriptedAdService m_ads;
};

class LobbyTestApp : private LobbyTestPlatform, public NetTestApp {
 public:
  explicit LobbyTestApp(GameTestOptions options = {}) : NetTestApp(WithLobby(std::move(options), m_ads)) {
    if (Built()) {
      Main::m_GameTableManager->m_SHT[ScreenAd::kNoAdsShopPosition]->m_BuyCnt = 1;
    }
  }

  ScriptedAdService& Ads() { return m_ads; }
  LobbyWindow& Lobby() { return *Main::m_LobbyWindow; }
  SelectCharWindow& Room() { return *Main::m_SelectCharWindow; }
  GAMEROOMSTATE State() { return Main::m_Stage->GetState(); }

  // Title, the login request, its answer (and the saved costumes), then the lobby behind the
  // loading overlay. False when the lobby does not open.
  bool LogIn(const std::vector<std::string>& fields = LobbyLoginFields()) {
    if (!StepUntilSent(1, 5.0)) {
      return false;
    }
    QueueAnswer(LoginAnswer(fields));
    QueueAnswer("getcharinfo?1&");
    StepSeconds(2.0);
    return State() == GAMEROOMSTATE::LOBBY && IsVisible(kLobbyPanel);
  }

  // A rewarded advertisement is ready to show.
  bool FillRewarded() { return m_ads.Fill(AdFormat::Rewarded); }
};

}  // namespace cv::test
