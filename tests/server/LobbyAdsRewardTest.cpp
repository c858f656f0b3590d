// lobbyadsreward on SQLite and PostgreSQL: the server's own limits (in all and per day), the jewels
// through the ledger, and concurrent requests of one player.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ServerHarness.h"
#include "protocol/GameRules.h"

namespace cv {
namespace {

using test::Backend;
using test::ServerHarness;

// Seconds in one day. The server's day number is the clock divided by 86400, so adding kDay moves
// it on by exactly one.
constexpr std::int64_t kDay = 86400;

// Each test runs once per backend, with its own server and one player already logged in. Reward()
// sends the account and key held in m_login, so a test that logs in again must store the new
// result there: a second login makes the old key a key error.
class LobbyAdsReward : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      // The skip returns from SetUp, so it has to come before the harness is built. m_server then
      // stays null, and the test body does not run.
      CV_SKIP_WITHOUT_POSTGRES();
    }
    m_server = std::make_unique<ServerHarness>(GetParam());
    m_login = m_server->Login("lobby-device");
    // The helpers pass the account to std::stoll, which throws on empty text, so a failed login
    // has to stop the test here.
    ASSERT_FALSE(m_login.m_Account.empty());
  }

  test::ParsedAnswer Reward() { return Reward(m_login.m_Account, m_login.m_LoginKey); }
  // The request with the given account id and login key (the login keys name this test's account).
  test::ParsedAnswer Reward(const std::string& userId, const std::string& loginKey) {
    // UserID comes from the parameter, but the login keys name m_login's account. A different
    // userId therefore makes a request whose two account ids disagree.
    return m_server->Call(test::WithLoginKeys(protocol::MakeRequest<protocol::LobbyAdsReward>({{"UserID", userId}}),
                                              m_login.m_Account, loginKey));
  }

  // The player's jewel total and the sum of its ledger rows.
  std::pair<std::int64_t, std::int64_t> JewelsAndLedger() {
    // COALESCE is needed because SUM over no rows gives NULL. A player without ledger rows then
    // counts as 0.
    const std::int64_t id = std::stoll(m_login.m_Account);
    return m_server->Db().Transact(TxMode::Read, [id](Transaction& tx) {
      return std::pair(
          tx.Query("SELECT jewels FROM players WHERE id = $1", {id}).at(0).Integer(0),
          tx.Query("SELECT COALESCE(SUM(delta), 0) FROM jewel_ledger WHERE player_id = $1", {id}).at(0).Integer(0));
    });
  }

  std::unique_ptr<ServerHarness> m_server;
  test::LoginResult m_login;
};

TEST_P(LobbyAdsReward, PaysThroughTheLedgerAndCountsInAllAndToday) {
  const test::ParsedAnswer answer = Reward();
  ASSERT_EQ(answer.m_Command, "lobbyadsreward");
  ASSERT_EQ(answer.m_Code, "1");
  ASSERT_EQ(answer.m_Records.size(), 1u);
  // The player starts with 500 jewels, so one reward of 200 leaves 700.
  EXPECT_EQ(answer.m_Records[0], protocol::RecordWriter<protocol::LobbyAdsReward::Record>()
                                     .Set("JewelsGranted", 200)
                                     .Set("HaveJewel", 700)
                                     .Set("LobbyShowAdsCnt", 1)
                                     .Set("TodayLobbyShowAdsCnt", 1)
                                     .Fields());

  const std::int64_t id = std::stoll(m_login.m_Account);
  const auto rows = m_server->Db().Transact(TxMode::Read, [id](Transaction& tx) {
    return tx.Query("SELECT delta, balance, reason FROM jewel_ledger WHERE player_id = $1 ORDER BY id", {id});
  });
  // Row 0 is the grant of the 500 start jewels made at the first login, and row 1 is the reward.
  // Ordering by id keeps them in that sequence.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].Text(0), "200");
  EXPECT_EQ(rows[1].Text(1), "700");
  EXPECT_EQ(rows[1].Text(2), "lobbyadsreward");
  const auto [jewels, ledger] = JewelsAndLedger();
  EXPECT_EQ(jewels, 700);
  EXPECT_EQ(ledger, jewels);

  // The next login reports both counts.
  m_login = m_server->Login("lobby-device");
  const auto fields = test::Fields<protocol::Login::Record>(m_login.m_Answer.m_Records.at(0));
  EXPECT_EQ(fields["LobbyShowAdsCnt"], "1");
  EXPECT_EQ(fields["TodayLobbyShowAdsCnt"], "1");
}

TEST_P(LobbyAdsReward, RefusesPastFiveADayAndTenInAllWithoutChangingAnything) {
  const std::int64_t start = test::kTestNow;
  // Day 1: five pass, the sixth is refused.
  for (int i = 1; i <= 5; ++i) {
    const test::ParsedAnswer answer = Reward();
    ASSERT_EQ(answer.m_Code, "1") << "reward " << i;
    EXPECT_EQ(test::Fields<protocol::LobbyAdsReward::Record>(answer.m_Records.at(0))["TodayLobbyShowAdsCnt"],
              std::to_string(i));
  }
  // Taken after the five paid rewards, so an equal fingerprint later shows that the refused sixth
  // request stored nothing. The refusal is still a lobbyadsreward answer, with code 0 and no
  // records.
  std::string before = m_server->Fingerprint();
  const test::ParsedAnswer sixth = Reward();
  EXPECT_EQ(sixth.m_Command, "lobbyadsreward");
  EXPECT_EQ(sixth.m_Code, "0");
  EXPECT_TRUE(sixth.m_Records.empty());
  EXPECT_EQ(m_server->Fingerprint(), before);

  // Just after midnight, before any new login, the day's count starts again; a login later that day
  // does not forget the rewards already taken.
  m_server->SetNow(start + kDay + 60);
  // No login has happened on this day yet, so the reward request itself has to notice the new day.
  // If only login cleared the count, it would still stand at five and the first call would fail.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_EQ(Reward().m_Code, "1");
  }
  // This login falls on a day that already has three rewards. It must keep that count, and it also
  // replaces the key that Reward() sends.
  m_login = m_server->Login("lobby-device");
  EXPECT_EQ(Reward().m_Code, "1");
  const test::ParsedAnswer tenth = Reward();
  ASSERT_EQ(tenth.m_Code, "1");
  // Both limits are met at once here: 5 + 3 + 1 + 1 makes 10 in all, and 3 + 1 + 1 makes 5 today.
  EXPECT_EQ(test::Fields<protocol::LobbyAdsReward::Record>(tenth.m_Records.at(0))["LobbyShowAdsCnt"], "10");
  EXPECT_EQ(test::Fields<protocol::LobbyAdsReward::Record>(tenth.m_Records.at(0))["TodayLobbyShowAdsCnt"], "5");

  // Ten in all: a new day does not open more.
  m_server->SetNow(start + 2 * kDay + 60);
  m_login = m_server->Login("lobby-device");
  const auto again = test::Fields<protocol::Login::Record>(m_login.m_Answer.m_Records.at(0));
  EXPECT_EQ(again["LobbyShowAdsCnt"], "10");
  EXPECT_EQ(again["TodayLobbyShowAdsCnt"], "0");
  // Today's count is 0 by now, so only the limit in all can refuse the next request. The
  // fingerprint follows the login because a login may itself write.
  before = m_server->Fingerprint();
  EXPECT_EQ(Reward().m_Code, "0");
  EXPECT_EQ(m_server->Fingerprint(), before);

  const auto [jewels, ledger] = JewelsAndLedger();
  // With 200 jewels for each reward this is 500 + 10 * 200 = 2500, so the refused requests paid
  // nothing.
  EXPECT_EQ(jewels, 500 + 10 * protocol::kLobbyAdsRewardJewels);
  EXPECT_EQ(ledger, jewels);
}

TEST_P(LobbyAdsReward, ConcurrentRequestsPassTheDailyLimitOnlyFiveTimes) {
  // More clients than the daily limit, so some requests must lose. If checking and raising the
  // count were not one atomic step, more than five could pass.
  constexpr int kClients = 12;
  std::atomic<int> paid{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    // The threads share m_login but only read it, and count through an atomic. They hold
    // references to locals, so they must be joined before the test returns.
    clients.emplace_back([&] {
      if (Reward().m_Code == "1") {
        ++paid;
      }
    });
  }
  for (std::thread& client : clients) {
    client.join();
  }
  EXPECT_EQ(paid.load(), protocol::kLobbyAdsDailyLimit);
  const auto [jewels, ledger] = JewelsAndLedger();
  // Five rewards of 200 on top of 500 give 1500. The ledger sum must agree, which would expose a
  // lost update of the total.
  EXPECT_EQ(jewels, 500 + protocol::kLobbyAdsDailyLimit * protocol::kLobbyAdsRewardJewels);
  EXPECT_EQ(ledger, jewels);
}

TEST_P(LobbyAdsReward, ActsOnlyForTheAccountOfTheLoginKeys) {
  const test::LoginResult other = m_server->Login("other-device");
  // Taken after both logins, since creating the second player changes the data. The two refused
  // requests below must leave it as it is.
  const std::string before = m_server->Fingerprint();
  // The keys are valid but UserID names the other player, which gives an error. The next request
  // names the right account with a wrong key, which gives a key error instead.
  const test::ParsedAnswer foreign = Reward(other.m_Account, m_login.m_LoginKey);
  EXPECT_EQ(foreign.m_Command, "error");
  const test::ParsedAnswer stale = Reward(m_login.m_Account, "12345");
  EXPECT_EQ(stale.m_Command, "keyerror");
  EXPECT_EQ(m_server->Fingerprint(), before);
}

// The generator turns the backend into the test name's suffix, which must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, LobbyAdsReward, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& backend) {
                           return backend.param == Backend::Sqlite ? std::string("Sqlite") : std::string("Postgres");
                         });

}  // namespace
}  // namespace cv
