/*
 * Holds scheduled notifications in memory and shows them when polled. Schedule stamps each
 * accepted one with a wall-clock due time, and Poll moves the due ones out and passes them to
 * Deliver, which logs them and launches notify-send if a path was given. A channel must be
 * registered before Schedule is called for it.
 */
#include "platform/notify/DesktopNotifier.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Clock.h"

namespace cv {

DesktopNotifier::DesktopNotifier(const Clock& clock, std::optional<std::filesystem::path> notifySend)
    : m_clock(&clock), m_notifySend(std::move(notifySend)) {}

std::unique_ptr<DesktopNotifier> DesktopNotifier::Create(const Clock& clock) {
  return std::make_unique<DesktopNotifier>(clock, FindOnPath("notify-send"));
}

void DesktopNotifier::RegisterChannel(const NotificationChannel& channel) { m_channels.insert(channel.id); }

int DesktopNotifier::Schedule(const Notification& notification, double delaySeconds) {
  // Taken before the channel check, so a dropped notification still uses up an id.
  const int id = m_nextId++;
  // As on phones, a notification on a channel nobody registered is never shown.
  if (!m_channels.contains(notification.channelId)) {
    Log::Warn("notification \"" + notification.title + "\" dropped: channel \"" + notification.channelId +
              "\" is not registered");
    return id;
  }
  m_pending.push_back({m_clock->UnixSeconds() + delaySeconds, id, notification});
  return id;
}

void DesktopNotifier::Poll() {
  m_launcher.Reap();
  const double now = m_clock->UnixSeconds();
  // Moves those not yet due to the front, leaving the due ones as one tail to cut off; a due time
  // equal to now counts as due.
  const auto firstDue = std::stable_partition(m_pending.begin(), m_pending.end(),
                                              [now](const Pending& p) { return p.dueUnixSeconds > now; });
  std::vector<Pending> due(std::make_move_iterator(firstDue), std::make_move_iterator(m_pending.end()));
  m_pending.erase(firstDue, m_pending.end());
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    // Equal due times fall back to the id, which is scheduling order.
    return a.dueUnixSeconds != b.dueUnixSeconds ? a.dueUnixSeconds < b.dueUnixSeconds : a.id < b.id;
  });
  for (const Pending& p : due) {
    Deliver(p.notification);
  }
}

void DesktopNotifier::Deliver(const Notification& notification) {
  Log::Info("notification: " + notification.title + ": " + notification.text);
  if (m_notifySend) {
    // "--" ends the options, so a title starting with "-" stays a title.
    m_launcher.Launch(*m_notifySend, {"--app-name=Corvinelle", "--", notification.title, notification.text});
  }
}

}  // namespace cv
