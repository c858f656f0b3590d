// The scene root. At start-up it fixes the frame pacing, publishes every manager and window in the
// static service registry below, initialises the vibrator and the widget registry, and sends
// "InitGUI" to everything below it. Each frame it steps the server clock by the wall clock; on
// pause and resume after login it reports mission progress, schedules or cancels the local
// notifications and warns when the network is unreachable.
//
// Adding a registry entry: a static `m_X` and a scene-set `temp_X` below (same type, null), and one
// line in Main::VisitRegistry (Main.cpp). The game scene builder (GameScene.h) fills `temp_X`.
#pragma once

#include <functional>
#include <string_view>

#include "core/WindowEntry.h"
#include "platform/engine/Component.h"

namespace cv {

class BuyItemWindowSub;
class DeckListWindow;
class FileIO;
class GameTableManager;
class JewelMoveTrailManager;
class LayoutLoader;
class LoadingWindow;
class LocalPushManager;
class MessageBoxManager;
class MessageTextManager;
class PauseWindow;
class PHPServerLayer;
class RewardAds;
class ScreenAd;
class SFXManager;
class Stage;
class TutorialWindow;
class UICamera;
class UserData;
struct GameServices;
// Screens the room states switch; their classes come with later features.
class GoldPanel;
class LobbyWindow;
class LoginWindow;
class SelectCharWindow;

class Main : public Component {
 public:
  static constexpr int kTargetFrameRate = 30;
  static constexpr std::string_view kNotificationTitle = "Corvinelle";
  static constexpr int kContestNotificationSeconds = 300;
  // A job that ends this close (or has ended) gets no notification.
  static constexpr int kMinJobNotificationSeconds = 10;

  // The service registry, in declaration order. It refers; the scene owns.
  static inline UICamera* m_UICamera = nullptr;
  static inline double m_ServerTime = 0.0;     // seconds on the server's clock
  static inline double m_LastCheckTime = 0.0;  // wall clock (Unix seconds) of the last clock step
  static inline GameTableManager* m_GameTableManager = nullptr;
  static inline Stage* m_Stage = nullptr;
  static inline UserData* m_UserData = nullptr;
  static inline WindowEntry<LoginWindow> m_LoginWindow;
  static inline WindowEntry<SelectCharWindow> m_SelectCharWindow;
  static inline MessageBoxManager* m_MessageBoxManager = nullptr;
  static inline FileIO* m_FileIO = nullptr;
  static inline PHPServerLayer* m_PHPServerLayer = nullptr;
  static inline WindowEntry<GoldPanel> m_GoldPanel;
  static inline PauseWindow* m_PauseWindow = nullptr;
  static inline SFXManager* m_SFXManager = nullptr;
  static inline TutorialWindow* m_TutorialWindow = nullptr;
  static inline MessageTextManager* m_MessageTextManager = nullptr;
  static inline WindowEntry<LobbyWindow> m_LobbyWindow;
  static inline LoadingWindow* m_LoadingWindow = nullptr;
  static inline LocalPushManager* m_LocalPushManager = nullptr;
  static inline RewardAds* m_RewardAds = nullptr;
  static inline JewelMoveTrailManager* m_JewelMoveTrailManager = nullptr;
  static inline ScreenAd* m_ScreenAd = nullptr;
  static inline DeckListWindow* m_DeckListWindow = nullptr;
  static inline BuyItemWindowSub* m_BuyItemWindowSub = nullptr;
  // Not a game object: the platform (device, notifier, vibrator, audio) the scene runs on.
  static inline GameServices* m_GameServices = nullptr;
  // Not a game object: loads packaged display objects by name (item drawings).
  static inline LayoutLoader* m_LayoutLoader = nullptr;

  // The daily missions' progress report, made on pause once the tables are loaded, with the table
  // position -1 and the count 0. Set by the missions feature; nothing is reported while unset.
  static inline std::function<void(int position, int count)> m_MissionReport;
  // Advances the daily mission at a table position (AddMissionCnt). Set by the missions feature;
  // the actions that count call AddMissionCnt (core/DayMissionCounter.h) whether or not it is set.
  static inline std::function<void(int position, int count)> m_AddMissionCnt;

  // Scene-set references, copied into the registry at start-up (temp_X to m_X).
  UICamera* temp_UICamera = nullptr;
  GameTableManager* temp_GameTableManager = nullptr;
  Stage* temp_Stage = nullptr;
  UserData* temp_UserData = nullptr;
  WindowEntry<LoginWindow> temp_LoginWindow;
  WindowEntry<SelectCharWindow> temp_SelectCharWindow;
  MessageBoxManager* temp_MessageBoxManager = nullptr;
  FileIO* temp_FileIO = nullptr;
  PHPServerLayer* temp_PHPServerLayer = nullptr;
  WindowEntry<GoldPanel> temp_GoldPanel;
  PauseWindow* temp_PauseWindow = nullptr;
  SFXManager* temp_SFXManager = nullptr;
  TutorialWindow* temp_TutorialWindow = nullptr;
  MessageTextManager* temp_MessageTextManager = nullptr;
  WindowEntry<LobbyWindow> temp_LobbyWindow;
  LoadingWindow* temp_LoadingWindow = nullptr;
  LocalPushManager* temp_LocalPushManager = nullptr;
  RewardAds* temp_RewardAds = nullptr;
  JewelMoveTrailManager* temp_JewelMoveTrailManager = nullptr;
  ScreenAd* temp_ScreenAd = nullptr;
  DeckListWindow* temp_DeckListWindow = nullptr;
  BuyItemWindowSub* temp_BuyItemWindowSub = nullptr;
  GameServices* temp_GameServices = nullptr;
  LayoutLoader* temp_LayoutLoader = nullptr;

  // Empties the registry, the clock, the hooks, the widget registry and the vibrator: a scene that
  // is gone leaves nothing behind (tests build many).
  static void Reset();

  // Start-up, when the scene root is created.
  void Awake() override;
  // The server clock step.
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // Calls visit(registry field, pointer to its temp_ member) for every entry.
  template <class Visit>
  static void VisitRegistry(Visit&& visit);

  static double WallClock(const Component& component);
  void OnPause();
  void OnResume();
  void ScheduleJobNotification(int languageIndex);
};

}  // namespace cv
