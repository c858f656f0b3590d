// Wrong login keys on SQLite and PostgreSQL: limited per account and per address, locks that double,
// one log line per lock, counts shared through the database, and a new login starting the account over.
#include <gtest/gtest.h>

#include "PlayerSession.h"
#include "platform/base/Log.h"

namespace cv {
namespace {

using test::Backend;
using test::PlayerSession;
using test::ServerHarness;

class WrongLoginKey : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
    m_server = std::make_unique<ServerHarness>(GetParam(), ThrottleLimits{}, m_limits);
    m_player = std::make_unique<PlayerSession>(*m_server, "guarded-device");
  }

  // getcharinfo for `account` with `key`, from `address`, through `endpoint` (this server's by default).
  test::ParsedAnswer Ask(const std::string& account, const std::string& key, std::string_view address,
                         Endpoint* endpoint = nullptr) {
    const std::string body = test::RequestBody(
        test::WithLoginKeys(protocol::MakeRequest<protocol::GetCharInfo>({{"UserID", account}}), account, key));
    const EndpointReply reply = (endpoint ? *endpoint : m_server->Server()).Handle(body, address);
    EXPECT_EQ(reply.m_Status, 200);
    return test::ParseAnswerLine(test::TestCipher().Open(reply.m_Body).value_or(""));
  }
  std::string WrongKey(int i) const {
    const std::int64_t right = std::stoll(RightKey());
    return std::to_string(right % 1000 + 1 + i);
  }
  std::string RightKey() const { return std::string(m_player->LoginFields()["LoginKey"]); }

  const LoginKeyLimits m_limits{5, 12, 60, 3600, 86400};
  std::unique_ptr<ServerHarness> m_server;
  std::unique_ptr<PlayerSession> m_player;
};

TEST_P(WrongLoginKey, AnAccountLocksAfterItsLimitEvenForTheRightKeyAndTheLockDoubles) {
  LogCapture log;
  // From different addresses, so only the account's own limit is reached.
  for (int i = 0; i < m_limits.m_WrongKeysPerAccount; ++i) {
    EXPECT_EQ(Ask(m_player->Account(), WrongKey(i), "10.1.0." + std::to_string(i)).m_Command, "keyerror");
  }
  const std::string before = m_server->Fingerprint();
  for (int i = 0; i < 20; ++i) {  // guesses in the lock are never compared, the right key included
    EXPECT_EQ(Ask(m_player->Account(), i == 7 ? RightKey() : WrongKey(i), "10.2.0.1").m_Command, "keyerror");
  }
  EXPECT_EQ(m_server->Fingerprint(), before);
  m_server->SetNow(test::kTestNow + 59);
  EXPECT_EQ(Ask(m_player->Account(), RightKey(), "10.2.0.2").m_Command, "keyerror");
  m_server->SetNow(test::kTestNow + 60);
  EXPECT_EQ(Ask(m_player->Account(), RightKey(), "10.2.0.2").m_Command, "getcharinfo");

  for (int i = 0; i < m_limits.m_WrongKeysPerAccount; ++i) {
    Ask(m_player->Account(), WrongKey(i), "10.3.0." + std::to_string(i));
  }
  m_server->SetNow(test::kTestNow + 60 + 119);
  EXPECT_EQ(Ask(m_player->Account(), RightKey(), "10.2.0.3").m_Command, "keyerror");
  m_server->SetNow(test::kTestNow + 60 + 120);
  EXPECT_EQ(Ask(m_player->Account(), RightKey(), "10.2.0.3").m_Command, "getcharinfo");

  const std::string& text = log.Text();
  const std::string locked = "account " + m_player->Account() + " locked for ";
  EXPECT_NE(text.find(locked + "60 s"), std::string::npos) << text;
  EXPECT_NE(text.find(locked + "120 s"), std::string::npos) << text;
  std::size_t lines = 0;
  for (std::size_t at = text.find("wrong login keys:"); at != std::string::npos;
       at = text.find("wrong login keys:", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 2u) << text;  // once per lock, not once per request
}

TEST_P(WrongLoginKey, ANewLoginStartsTheAccountOverWithItsNewKey) {
  const LogCapture quiet;
  for (int i = 0; i < m_limits.m_WrongKeysPerAccount; ++i) {
    Ask(m_player->Account(), WrongKey(i), "10.1.0." + std::to_string(i));
  }
  ASSERT_EQ(Ask(m_player->Account(), RightKey(), "10.2.0.1").m_Command, "keyerror");
  const test::LoginResult again = m_server->Login("guarded-device");
  EXPECT_EQ(Ask(again.m_Account, again.m_LoginKey, "10.2.0.1").m_Command, "getcharinfo");
}

TEST_P(WrongLoginKey, AnAddressLocksAfterItsLimitAcrossAccountsItDoesNotOwn) {
  const LogCapture log;
  for (int i = 0; i < m_limits.m_WrongKeysPerAddress; ++i) {
    // Ids of nobody, and the real player's with a wrong key: all count against the address.
    const std::string account = i % 3 == 0 ? m_player->Account() : std::to_string(900000 + i);
    EXPECT_EQ(Ask(account, WrongKey(i), "10.9.9.9").m_Command, "keyerror");
  }
  const test::ParsedAnswer locked = Ask(m_player->Account(), RightKey(), "10.9.9.9");
  EXPECT_EQ(locked.m_Command, "error");
  EXPECT_EQ(locked.m_Payload, kWrongKeysLockedText);
  EXPECT_EQ(Ask(m_player->Account(), RightKey(), "10.9.9.10").m_Command, "getcharinfo");
  EXPECT_TRUE(log.Contains("address 10.9.9.9 locked for 60 s after 12 wrong keys")) << log.Text();
  // Ids that name nobody leave no row of their own.
  const std::int64_t rows = m_server->Db().Transact(TxMode::Read, [](Transaction& tx) {
    return tx.Query("SELECT COUNT(*) FROM wrong_login_keys", {}).at(0).Integer(0);
  });
  EXPECT_EQ(rows, 2);
}

TEST_P(WrongLoginKey, EveryServerOnTheDatabaseSharesTheCount) {
  const LogCapture quiet;
  Endpoint other(m_server->Db(), test::ShippedTables(), RequestCodec(test::TestCipher()), m_server->Clock(), {},
                 m_limits);
  for (int i = 0; i < m_limits.m_WrongKeysPerAccount; ++i) {
    Ask(m_player->Account(), WrongKey(i), "10.1.0." + std::to_string(i), i % 2 == 0 ? &other : nullptr);
  }
  EXPECT_EQ(Ask(m_player->Account(), RightKey(), "10.2.0.1").m_Command, "keyerror");
  EXPECT_EQ(Ask(m_player->Account(), RightKey(), "10.2.0.1", &other).m_Command, "keyerror");
}

INSTANTIATE_TEST_SUITE_P(Backends, WrongLoginKey, testing::Values(Backend::Sqlite, Backend::Postgres),
                         test::BackendName);

}  // namespace
}  // namespace cv
