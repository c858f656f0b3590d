/*
 * Forwards the game's notification calls to the platform notifier, which must outlive this
 * component.
 */
#include "core/LocalPushManager.h"

#include <string>

#include "platform/notify/Notifier.h"

namespace cv {

void LocalPushManager::Start() {
  if (!m_Notifier->HasPermission()) {
    m_Notifier->RequestPermission();
  }
  // Registered whether or not the permission is already there.
  m_Notifier->RegisterChannel({std::string(kChannelId), std::string(kChannelName), std::string(kChannelDescription),
                               NotificationImportance::Default});
}

void LocalPushManager::Update() { m_Notifier->Poll(); }

void LocalPushManager::SendNotification(std::string_view title, std::string_view text, int seconds) {
  // The channel id must match the one registered in Start; `seconds` is a delay, not a clock time.
  m_Notifier->Schedule({std::string(title), std::string(text), std::string(kChannelId)}, seconds);
}

void LocalPushManager::CancelAllNotifications() { m_Notifier->CancelAll(); }

}  // namespace cv
