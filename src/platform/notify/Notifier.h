// Local notifications: the runtime permission, one channel per kind of notification, scheduling a
// notification some seconds ahead, and cancelling all of them. Desktop: DesktopNotifier; tests:
// RecordingNotifier; Android supplies its own later.
#pragma once

#include <string>

namespace cv {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  std::string channelId;

  friend bool operator==(const Notification&, const Notification&) = default;
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;

  virtual bool HasPermission() const = 0;
  // Asks the player (where the system asks); the answer shows in HasPermission later.
  virtual void RequestPermission() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Shows the notification `delaySeconds` from now; returns its id.
  virtual int Schedule(const Notification& notification, double delaySeconds) = 0;
  // Cancels every notification not yet shown, and removes shown ones where the system can.
  virtual void CancelAll() = 0;
  // Called once a frame. Systems that deliver on their own do nothing here.
  virtual void Poll() {}

 protected:
  Notifier() = default;
};

}  // namespace cv
