/*
 * Checks that the push manager asks for permission, registers its channel, and schedules and
 * cancels notifications. A RecordingNotifier shows what was requested, while a DesktopNotifier
 * shows delivery over time. Both run in a scene whose manual clock moves only when the driver
 * steps it, so no test really waits.
 */
#include <gtest/gtest.h>

#include "core/LocalPushManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Scene.h"
#include "platform/notify/DesktopNotifier.h"
#include "platform/notify/RecordingNotifier.h"

namespace cv {
namespace {

class LocalPushManagerTest : public ::testing::Test {
 protected:
  // The notifier is passed by reference and belongs to the test.
  LocalPushManager& Add(Notifier& notifier) {
    return scene.Root().CreateChild("LocalPushManager").AddComponent<LocalPushManager>(notifier);
  }

  ManualClock clock;
  Scene scene{clock};
  ManualFrameDriver driver{scene, clock};
};

TEST_F(LocalPushManagerTest, StartAsksForPermissionWhenMissingAndRegistersTheChannel) {
  RecordingNotifier withoutPermission(false);
  Add(withoutPermission);
  // The manager does its start work in the first frame, so a step is needed before the requests
  // can be checked.
  driver.StepFrames(1);
  EXPECT_EQ(withoutPermission.PermissionRequests(), 1);
  EXPECT_TRUE(withoutPermission.HasPermission());
  ASSERT_EQ(withoutPermission.Channels().size(), 1u);
  const NotificationChannel& channel = withoutPermission.Channels()[0];
  EXPECT_EQ(channel.id, "default_channel");
  EXPECT_EQ(channel.name, "Default_channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, NotificationImportance::Default);

  // The second manager has its own recorder, so the first one, still in the scene, does not affect
  // these counts.
  RecordingNotifier withPermission(true);
  Add(withPermission);
  driver.StepFrames(1);
  EXPECT_EQ(withPermission.PermissionRequests(), 0);
  EXPECT_EQ(withPermission.Channels().size(), 1u);
}

TEST_F(LocalPushManagerTest, SchedulesOnTheChannelAndCancelsAll) {
  RecordingNotifier notifier;
  LocalPushManager& push = Add(notifier);
  driver.StepFrames(1);
  push.SendNotification("Corvinelle", "The contest screening is ready!", 300);
  push.SendNotification("Corvinelle", "Café Complete!", 11);
  ASSERT_EQ(notifier.Scheduled().size(), 2u);
  EXPECT_EQ(notifier.Scheduled()[0].notification,
            (Notification{"Corvinelle", "The contest screening is ready!", "default_channel"}));
  // The delay is in seconds and is passed on unchanged.
  EXPECT_EQ(notifier.Scheduled()[0].delaySeconds, 300.0);
  EXPECT_EQ(notifier.Scheduled()[1].delaySeconds, 11.0);

  push.CancelAllNotifications();
  EXPECT_EQ(notifier.CancelAllCalls(), 1);
  EXPECT_TRUE(notifier.Scheduled().empty());
}

TEST_F(LocalPushManagerTest, OnTheDesktopTheFrameLoopDeliversWhenDue) {
  DesktopNotifier notifier(clock, std::nullopt);
  LocalPushManager& push = Add(notifier);
  driver.StepFrames(1);
  const LogCapture log;
  push.SendNotification("Corvinelle", "Café Complete!", 2);
  // Due after 2 seconds: at 1.9 nothing may be logged yet, and the next 0.2 brings the clock to
  // 2.1.
  driver.StepSeconds(1.9);
  EXPECT_FALSE(log.Contains("Café Complete!"));
  driver.StepSeconds(0.2);
  EXPECT_TRUE(log.Contains("notification: Corvinelle: Café Complete!"));

  push.SendNotification("Corvinelle", "never", 2);
  push.CancelAllNotifications();
  // Three seconds is past the delay of 2, so an uncancelled notification would have shown up in
  // the log.
  driver.StepSeconds(3);
  EXPECT_FALSE(log.Contains("never"));
}

}  // namespace
}  // namespace cv
