// The scene root. At start-up it fixes the frame pacing, initialises the vibrator and the widget
// registry, and sends "InitGUI" to everything below it. Each frame it steps the server clock by the
// wall clock; on pause and resume after login it reports mission progress, schedules or cancels the
// local notifications and warns when the network is unreachable.
//
// Its static fields are the game's registry: typed access to the one instance of each manager and
// window. The scene builder (core) and each feature (from its own folder) publish their entries
// through the scene's GameRegistry, which empties them again when the scene goes. Core code reaches
// only the core entries; a feature's entries are declared here so that every part of the game
// names them alike, and are non-null whenever a feature that requires their feature runs.
#pragma once

#include <string_view>

#include "core/Hook.h"
#include "platform/engine/Component.h"

namespace cv {

class FileIO;
class GameTableManager;
class LayoutLoader;
class LoadingWindow;
class LocalPushManager;
class MessageBoxManager;
class MessageTextManager;
class PauseWindow;
class SFXManager;
class Stage;
class TutorialWindow;
class UICamera;
class UserData;
struct GameServices;
// Classes of the feature entries (their folders define them).
class BuyItemWindowSub;
class DeckListWindow;
class GoldPanel;
class JewelMoveTrailManager;
class LobbyWindow;
class LoginWindow;
class PHPServerLayer;
class RewardAds;
class ScreenAd;
class SelectCharWindow;

class Main : public Component {
 public:
  static constexpr int kTargetFrameRate = 30;
  static constexpr std::string_view kNotificationTitle = "Corvinelle";
  static constexpr int kContestNotificationSeconds = 300;
  // A job that ends this close (or has ended) gets no notification.
  static constexpr int kMinJobNotificationSeconds = 10;

  // Core entries: always set while a scene lives.
  static inline UICamera* m_UICamera = nullptr;
  static inline double m_ServerTime = 0.0;     // seconds on the server's clock
  static inline double m_LastCheckTime = 0.0;  // wall clock (Unix seconds) of the last clock step
  static inline GameTableManager* m_GameTableManager = nullptr;
  static inline Stage* m_Stage = nullptr;
  static inline UserData* m_UserData = nullptr;
  static inline MessageBoxManager* m_MessageBoxManager = nullptr;
  static inline FileIO* m_FileIO = nullptr;
  static inline PauseWindow* m_PauseWindow = nullptr;
  static inline SFXManager* m_SFXManager = nullptr;
  static inline TutorialWindow* m_TutorialWindow = nullptr;
  static inline MessageTextManager* m_MessageTextManager = nullptr;
  static inline LoadingWindow* m_LoadingWindow = nullptr;
  static inline LocalPushManager* m_LocalPushManager = nullptr;
  // Not a game object: the platform (device, notifier, vibrator, audio) the scene runs on.
  static inline GameServices* m_GameServices = nullptr;
  // Not a game object: loads packaged display objects by name (item drawings).
  static inline LayoutLoader* m_LayoutLoader = nullptr;

  // Feature entries, published by their features ("net", "economy", "editor", "lobby").
  static inline LoginWindow* m_LoginWindow = nullptr;
  static inline PHPServerLayer* m_PHPServerLayer = nullptr;
  static inline GoldPanel* m_GoldPanel = nullptr;
  static inline RewardAds* m_RewardAds = nullptr;
  static inline JewelMoveTrailManager* m_JewelMoveTrailManager = nullptr;
  static inline ScreenAd* m_ScreenAd = nullptr;
  static inline SelectCharWindow* m_SelectCharWindow = nullptr;
  static inline DeckListWindow* m_DeckListWindow = nullptr;
  static inline BuyItemWindowSub* m_BuyItemWindowSub = nullptr;
  static inline LobbyWindow* m_LobbyWindow = nullptr;

  // The daily missions' progress report, made on pause once the tables are loaded, with the table
  // position -1 and the count 0. Filled by the missions feature.
  static inline Hook<void(int position, int count)> m_MissionReport;
  // Advances the daily mission at a table position (AddMissionCnt). Filled by the missions feature;
  // the actions that count call AddMissionCnt (core/DayMissionCounter.h) whether or not it is.
  static inline Hook<void(int position, int count)> m_AddMissionCnt;

  // Empties the clock, the hooks, the widget registry and the vibrator (the scene's registry empties
  // the entries): a scene that is gone leaves nothing behind (tests build many).
  static void Reset();

  // Start-up, when the scene root is created.
  void Awake() override;
  // The server clock step.
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  static double WallClock(const Component& component);
  void OnPause();
  void OnResume();
  void ScheduleJobNotification(int languageIndex);
};

}  // namespace cv
