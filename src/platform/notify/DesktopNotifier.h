// Local notifications on the desktop. There is no system scheduler to hand them to, so they are kept
// here and delivered by Poll once due: always to the log, and to the desktop's notification service
// through notify-send when it is installed. They are only delivered while the client runs, and
// shown ones cannot be taken back.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device/ProcessLauncher.h"
#include "platform/notify/Notifier.h"

namespace cv {

class Clock;

class DesktopNotifier final : public Notifier {
 public:
  // Due times are read from `clock`'s wall time. `notifySend` empty: log only.
  DesktopNotifier(const Clock& clock, std::optional<std::filesystem::path> notifySend);
  // notify-send from PATH, if it is there.
  static std::unique_ptr<DesktopNotifier> Create(const Clock& clock);

  bool HasPermission() const override { return true; }  // desktops do not ask
  void RequestPermission() override {}
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification, double delaySeconds) override;
  void CancelAll() override { m_pending.clear(); }
  // Delivers every notification whose time has come, earliest first.
  void Poll() override;

  std::size_t PendingCount() const { return m_pending.size(); }

 private:
  struct Pending {
    double dueUnixSeconds = 0.0;
    int id = 0;
    Notification notification;
  };

  void Deliver(const Notification& notification);

  const Clock* m_clock;
  std::optional<std::filesystem::path> m_notifySend;
  ProcessLauncher m_launcher;
  std::set<std::string, std::less<>> m_channels;
  std::vector<Pending> m_pending;
  int m_nextId = 1;
};

}  // namespace cv
