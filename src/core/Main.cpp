/*
 * Starts the scene's shared services, carries the server time forward and reacts to pause and
 * resume. Update advances m_ServerTime by the wall clock; OnPause measures the running job against
 * it to schedule reminders, which OnResume cancels. Awake depends on the entries of Main that
 * BuildGameScene publishes before it attaches the scene.
 */
#include "core/Main.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/BilingualText.h"
#include "core/GameServices.h"
#include "core/LocalPushManager.h"
#include "core/MessageTextManager.h"
#include "core/PauseWindow.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/Vibration1.h"
#include "core/WidgetIDManager.h"
#include "data/GameTableManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Scene.h"

namespace cv {
namespace {

constexpr BilingualText kContestNotificationText{"심사가 준비되었어요!", "The contest screening is ready!"};
constexpr std::string_view kJobCompleteSuffix = " Complete!";

// Whole seconds toward zero, kept inside the 32-bit range.
int TruncatedSeconds(double seconds) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // Clamping comes before the cast because converting an out-of-range double to int is undefined.
  // 3.9 gives 3, -3.9 gives -3, and 1e12 gives 2147483647.
  return static_cast<int>(std::clamp(seconds, kLow, kHigh));
}

}  // namespace

void Main::Reset() {
  m_ServerTime = 0.0;
  m_LastCheckTime = 0.0;
  m_MissionReport = nullptr;
  m_AddMissionCnt = nullptr;
  WidgetIDManager::Reset();
  Vibration1::Init(nullptr);
}

double Main::WallClock(const Component& component) { return component.GetTime().GetClock().UnixSeconds(); }

void Main::Awake() {
  m_GameServices->settings.targetFrameRate = kTargetFrameRate;
  m_GameServices->settings.runInBackground = false;
  // Sets the starting point for the first Update; from the 0 left by Reset, that step would add
  // the whole Unix time to m_ServerTime.
  m_LastCheckTime = WallClock(*this);
  Vibration1::Init(&m_GameServices->vibrator);
  WidgetIDManager::Init(*GetScene());
  GetNode().BroadcastInitGUI();
  // The options window owns the switches (loaded in its InitGUI); the sound manager obeys them.
  m_SFXManager->SetOptionState(m_PauseWindow->Options());
}

void Main::Update() {
  const double now = WallClock(*this);
  // Wall-clock differences, unlike frame times, also count a suspension: after 90 s without
  // frames, the next Update adds 90.
  m_ServerTime += now - m_LastCheckTime;
  m_LastCheckTime = now;
}

void Main::OnApplicationPause(bool paused) {
  // Until the login has ended, neither pausing nor resuming has any effect here.
  if (!m_UserData->m_isLoginEnd) {
    return;
  }
  if (paused) {
    OnPause();
  } else {
    OnResume();
  }
}

void Main::OnResume() {
  if (m_PauseWindow->GetOptionOnOffState(OptionTypeIndex::Notice)) {
    m_LocalPushManager->CancelAllNotifications();
  }
  if (!m_GameServices->device.IsNetworkReachable()) {
    m_MessageTextManager->AddMessage(kUnreachableText.For(m_UserData->m_SelectedLanguageIndex));
  }
}

void Main::OnPause() {
  if (m_GameTableManager->m_LoadTable) {
    // Comes before the Notice check, so the report goes out even when notifications are switched
    // off.
    m_MissionReport(-1, 0);
  }
  if (!m_PauseWindow->GetOptionOnOffState(OptionTypeIndex::Notice)) {
    return;
  }
  // Clears what an earlier pause scheduled, so repeated pauses do not pile up reminders.
  m_LocalPushManager->CancelAllNotifications();
  const int language = m_UserData->m_SelectedLanguageIndex;
  // The contest text exists in two languages only; the job reminder checks the index against its
  // own name list.
  if (language == 0 || language == 1) {
    m_LocalPushManager->SendNotification(kNotificationTitle, kContestNotificationText.For(language),
                                         kContestNotificationSeconds);
  }
  ScheduleJobNotification(language);
}

void Main::ScheduleJobNotification(int languageIndex) {
  const AlbaTable* job = m_GameTableManager->Find_ALB_Table(m_UserData->m_AlbaIndex);
  // The negative test must precede the cast, which would turn -1 into a huge index.
  if (job == nullptr || languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= job->m_AlbaName.size()) {
    return;
  }
  // Both times must share one scale: an end at 1000 with server time 400.5 leaves 599 s.
  const int seconds = TruncatedSeconds(static_cast<double>(m_UserData->m_AlbaEndTime) - m_ServerTime);
  // The comparison is strict, so a job with exactly the minimum left gets no reminder.
  if (seconds > kMinJobNotificationSeconds) {
    m_LocalPushManager->SendNotification(
        kNotificationTitle, job->m_AlbaName[static_cast<std::size_t>(languageIndex)] + std::string(kJobCompleteSuffix),
        seconds);
  }
}

}  // namespace cv
