/*
 * Exercises scheduled notifications against a clock that is moved by hand, so no test waits for a
 * delay to pass. A channel is registered first, Schedule queues a note with a delay in the clock's
 * units, and Poll delivers whatever has come due. With no program given, delivery goes to the log,
 * which the tests capture; with one, the title and text become its arguments.
 */
#include <gtest/gtest.h>

#include "FakeProgram.h"
#include "TempFolder.h"
#include "platform/base/Log.h"
#include "platform/engine/Clock.h"
#include "platform/notify/DesktopNotifier.h"

namespace cv {
namespace {

const NotificationChannel kChannel{"default_channel", "Default_channel", "Generic notifications",
                                   NotificationImportance::Default};

Notification Note(std::string title, std::string text) { return {std::move(title), std::move(text), kChannel.id}; }

class DesktopNotifierTest : public ::testing::Test {
 protected:
  // Registration has to come before Schedule, which turns away a note whose channel is unknown.
  DesktopNotifierTest() { notifier.RegisterChannel(kChannel); }

  ManualClock clock;
  // Declared after the clock it refers to, so the clock is built first and destroyed last.
  DesktopNotifier notifier{clock, std::nullopt};
};

TEST_F(DesktopNotifierTest, DeliversToTheLogOnceTheDelayHasPassed) {
  const LogCapture log;
  notifier.Schedule(Note("Corvinelle", "The contest screening is ready!"), 300);
  clock.Advance(299.5);
  notifier.Poll();
  EXPECT_FALSE(log.Contains("The contest screening is ready!"));
  EXPECT_EQ(notifier.PendingCount(), 1u);

  // 299.5 + 0.5 is exactly 300, so a note is due at the moment its delay is reached, not just
  // after it.
  clock.Advance(0.5);
  notifier.Poll();
  EXPECT_TRUE(log.Contains("notification: Corvinelle: The contest screening is ready!"));
  EXPECT_EQ(notifier.PendingCount(), 0u);
}

TEST_F(DesktopNotifierTest, DueNotificationsArriveEarliestFirst) {
  const LogCapture log;
  notifier.Schedule(Note("Corvinelle", "later"), 20);
  notifier.Schedule(Note("Corvinelle", "sooner"), 10);
  clock.Advance(30);
  notifier.Poll();
  // Both offsets are into the same captured text, so the smaller one was logged first, although
  // "later" was scheduled first.
  const std::size_t sooner = log.Text().find("sooner");
  ASSERT_NE(sooner, std::string::npos);
  EXPECT_LT(sooner, log.Text().find("later"));
}

TEST_F(DesktopNotifierTest, CancelledAndUnchannelledNotificationsNeverArrive) {
  notifier.Schedule(Note("Corvinelle", "cancelled"), 5);
  notifier.CancelAll();
  const LogCapture log;
  // The refusal is logged by Schedule itself, before any Poll.
  notifier.Schedule({"Corvinelle", "stray", "other_channel"}, 5);
  EXPECT_TRUE(log.Contains("channel \"other_channel\" is not registered"));
  clock.Advance(10);
  notifier.Poll();
  EXPECT_FALSE(log.Contains("notification: Corvinelle"));
}

TEST(DesktopNotifier, HandsTitleAndTextToNotifySendAsPlainArguments) {
  const test::TempFolder temp;
  const test::FakeProgram notifySend(temp.Path(), "notify-send");
  ManualClock clock;
  DesktopNotifier notifier(clock, notifySend.Program());
  notifier.RegisterChannel(kChannel);
  // The title looks like an option on purpose; the "--" expected before it ends option parsing.
  // With a delay of 0 the note is due without moving the clock.
  notifier.Schedule(Note("-u critical", "Café job Complete! $(id)"), 0);
  notifier.Poll();
  const std::vector<std::string> expected = {"--app-name=Corvinelle", "--", "-u critical", "Café job Complete! $(id)"};
  EXPECT_EQ(notifySend.WaitForArguments(), expected);
}

}  // namespace
}  // namespace cv
