// Local notifications for the game: asks for the permission and registers the one channel at start,
// schedules notifications some seconds ahead and cancels them all. The game decides when (on pause
// and resume).
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace cv {

class Notifier;

class LocalPushManager : public Component {
 public:
  static constexpr std::string_view kChannelId = "default_channel";
  static constexpr std::string_view kChannelName = "Default_channel";
  static constexpr std::string_view kChannelDescription = "Generic notifications";

  // Referenced, not owned.
  explicit LocalPushManager(Notifier& notifier) : m_Notifier(&notifier) {}

  void Start() override;
  // Lets a notifier that delivers by itself (the desktop's) deliver what is due.
  void Update() override;

  void SendNotification(std::string_view title, std::string_view text, int seconds);
  void CancelAllNotifications();

 private:
  Notifier* m_Notifier;
};

}  // namespace cv
