// A notifier for tests: records permission requests, channels, scheduled notifications and
// cancellations; the test decides whether permission is held and whether a request grants it.
#pragma once

#include <vector>

#include "platform/notify/Notifier.h"

namespace cv {

struct ScheduledNotification {
  int id = 0;
  Notification notification;
  double delaySeconds = 0.0;
};

class RecordingNotifier final : public Notifier {
 public:
  explicit RecordingNotifier(bool hasPermission = true, bool grantOnRequest = true)
      : m_hasPermission(hasPermission), m_grantOnRequest(grantOnRequest) {}

  bool HasPermission() const override { return m_hasPermission; }
  void RequestPermission() override;
  void RegisterChannel(const NotificationChannel& channel) override { m_channels.push_back(channel); }
  int Schedule(const Notification& notification, double delaySeconds) override;
  // Forgets the scheduled ones (they were cancelled) and counts the call.
  void CancelAll() override;

  int PermissionRequests() const { return m_permissionRequests; }
  int CancelAllCalls() const { return m_cancelAllCalls; }
  const std::vector<NotificationChannel>& Channels() const { return m_channels; }
  const std::vector<ScheduledNotification>& Scheduled() const { return m_scheduled; }

 private:
  bool m_hasPermission;
  bool m_grantOnRequest;
  int m_permissionRequests = 0;
  int m_cancelAllCalls = 0;
  int m_nextId = 1;
  std::vector<NotificationChannel> m_channels;
  std::vector<ScheduledNotification> m_scheduled;
};

}  // namespace cv
