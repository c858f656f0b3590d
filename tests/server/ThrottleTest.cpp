// The throttles: bounded memory, and the per-player bucket reached only by requests whose keys are proved.
#include <gtest/gtest.h>

#include "PlayerSession.h"
#include "platform/base/Log.h"

namespace cv {
namespace {

using test::PlayerSession;
using test::ServerHarness;

TEST(Throttle, HoldsAtMostItsCapacityAndForgetsTheKeyUsedLongestAgo) {
  double now = 0;
  // The clock stays at 0, so no bucket refills: a key gets its one request and is refused for as
  // long as its bucket is kept.
  Throttle throttle(ThrottleLimit{0.001, 1, 1000}, [&] { return now; });
  ASSERT_TRUE(throttle.Allow("busy"));
  for (int i = 0; i < 100000; ++i) {
    ASSERT_TRUE(throttle.Allow(std::to_string(i) + std::string(200, 'x')));
    // A new key comes in each round, so "busy" is asked for again after 500 others, before 1000 of
    // them could push it out. The refused request has to count as a use for this to hold.
    if (i % 500 == 0) {
      EXPECT_FALSE(throttle.Allow("busy"));  // in use, so kept, and still empty
    }
  }
  EXPECT_EQ(throttle.Size(), 1000u);
  EXPECT_FALSE(throttle.Allow("busy"));
  // The newest key is still held, so its spent bucket refuses a second request.
  EXPECT_FALSE(throttle.Allow("99999" + std::string(200, 'x')));
  EXPECT_TRUE(throttle.Allow("0" + std::string(200, 'x')));  // pushed out long ago: a fresh bucket
}

// Wrong keys here only exercise the throttle; the wrong-key limits have their own tests.
constexpr LoginKeyLimits kNoKeyLocks{1000000, 1000000};

// Sends 150 requests with wrong keys, 50 for each spelling of the id, against a bucket of three.
// The key limits are set far above that, so each answer stays "keyerror" and no lock gets in the
// way.
TEST(Throttle, RequestsNamingAPlayerWithWrongKeysDoNotSpendThatPlayersBucket) {
  ThrottleLimits limits;
  limits.m_PerPlayer = {0.001, 3};
  ServerHarness server(test::Backend::Sqlite, limits, kNoKeyLocks);
  PlayerSession victim(server, "victim-device");
  const LogCapture quiet;
  for (int i = 0; i < 50; ++i) {
    for (const std::string& account : {victim.Account(), "0" + victim.Account(), "00" + victim.Account()}) {
      const test::ParsedAnswer answer =
          server.Call(test::WithLoginKeys(protocol::MakeRequest<protocol::GetCharInfo>({{"UserID", account}}), account,
                                          std::to_string(i + 1)),
                      "10.6.6.6");
      EXPECT_EQ(answer.m_Command, "keyerror") << account;
    }
  }
  // All three pass only if the 150 refused requests took nothing from the bucket; the fourth shows
  // that the bucket does limit proved requests.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(victim.Send<protocol::GetCharInfo>().m_Command, "getcharinfo") << i;
  }
  const test::ParsedAnswer fourth = victim.Send<protocol::GetCharInfo>();
  EXPECT_EQ(fourth.m_Command, "error");
  EXPECT_EQ(fourth.m_Payload, kThrottledText);
}

// The key is the player's right one and UserID is spelled plainly, so only the account spelling
// beside the key can cause the refusal. Ids must match as text, although "0" or "+" in front
// leaves the number the same.
TEST(Throttle, AnIdWithLeadingZerosIsNoOtherPlayer) {
  ServerHarness server;
  PlayerSession player(server, "zero-device");
  const LogCapture quiet;
  for (const std::string& account : {"0" + player.Account(), "00" + player.Account(), "+" + player.Account()}) {
    const test::ParsedAnswer answer =
        server.Call(test::WithLoginKeys(protocol::MakeRequest<protocol::GetCharInfo>({{"UserID", player.Account()}}),
                                        account, std::string(player.LoginFields()["LoginKey"])));
    EXPECT_EQ(answer.m_Command, "keyerror") << account;
  }
  EXPECT_EQ(player.Send<protocol::GetCharInfo>().m_Command, "getcharinfo");
}

}  // namespace
}  // namespace cv
