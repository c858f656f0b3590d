/*
 * Counts calls and keeps the arguments for tests to inspect; permission once held is never lost,
 * and ids keep rising after CancelAll.
 */
#include "platform/notify/RecordingNotifier.h"

namespace cv {

void RecordingNotifier::RequestPermission() {
  ++m_permissionRequests;
  m_hasPermission = m_hasPermission || m_grantOnRequest;
}

int RecordingNotifier::Schedule(const Notification& notification, double delaySeconds) {
  const int id = m_nextId++;
  m_scheduled.push_back({id, notification, delaySeconds});
  return id;
}

void RecordingNotifier::CancelAll() {
  ++m_cancelAllCalls;
  m_scheduled.clear();
}

}  // namespace cv
