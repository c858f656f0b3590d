// The same storage behaviour on SQLite and PostgreSQL (skipped when no PostgreSQL is set up).
#include <gtest/gtest.h>

#include <thread>
#include <tuple>

#include "ServerHarness.h"
#include "server/game/Wallet.h"
#include "server/storage/Migrations.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

using test::Backend;
using test::ServerHarness;

class StorageSuite : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
    m_server = std::make_unique<ServerHarness>(GetParam());
  }
  std::unique_ptr<ServerHarness> m_server;
};

TEST_P(StorageSuite, MigrationsRunOnceAndAreRecorded) {
  // Versions leave gaps (each part of the server numbers its own), so "once" is: a second run adds nothing.
  const auto recorded = [&] {
    return m_server->Db().Transact(TxMode::Read, [](Transaction& tx) {
      const SqlRow row = tx.Query("SELECT COUNT(*), COUNT(DISTINCT version), MAX(version) FROM schema_migrations", {}).at(0);
      return std::tuple(row.Integer(0), row.Integer(1), row.Integer(2));
    });
  };
  const auto before = recorded();
  const std::int64_t version = m_server->Db().Transact(TxMode::Write, [](Transaction& tx) { return ApplyMigrations(tx); });
  EXPECT_EQ(version, LatestSchemaVersion());
  EXPECT_EQ(recorded(), before);
  const auto [rows, versions, latest] = before;
  EXPECT_GE(rows, 4);
  EXPECT_EQ(rows, versions);
  EXPECT_EQ(latest, LatestSchemaVersion());
}

TEST_P(StorageSuite, AFailedTransactionLeavesNothingBehind) {
  m_server->Login("device-one");
  const std::string before = m_server->Fingerprint();
  EXPECT_THROW(m_server->Db().Transact(TxMode::Write,
                                       [](Transaction& tx) {
                                         tx.Exec("UPDATE players SET jewels = 99999", {});
                                         throw std::runtime_error("stop");
                                       }),
               std::runtime_error);
  EXPECT_THROW(m_server->Db().Transact(TxMode::Write, [](Transaction& tx) { tx.Exec("SELECT nonsense FROM nowhere", {}); }),
               StorageError);
  EXPECT_EQ(m_server->Fingerprint(), before);
}

TEST_P(StorageSuite, TheWalletWritesALedgerRowAndNeverGoesBelowZero) {
  const std::int64_t id = std::stoll(m_server->Login("device-one").m_Account);
  const auto [spent, refused] = m_server->Db().Transact(TxMode::Write, [&](Transaction& tx) {
    const std::optional<std::int64_t> first = Wallet::Move(tx, id, -200, "buyitem 7", "req-1", 5);
    return std::pair(first, Wallet::Move(tx, id, -301, "buyitem 8", "req-2", 6));
  });
  EXPECT_EQ(spent, 300);
  EXPECT_FALSE(refused.has_value());
  const auto ledger = m_server->Db().Transact(TxMode::Read, [&](Transaction& tx) {
    return tx.Query("SELECT delta, balance, reason, request_id FROM jewel_ledger WHERE player_id = $1 ORDER BY id", {id});
  });
  ASSERT_EQ(ledger.size(), 2u);
  EXPECT_EQ(ledger[1].Text(0), "-200");
  EXPECT_EQ(ledger[1].Text(1), "300");
  EXPECT_EQ(ledger[1].Text(3), "req-1");
}

TEST_P(StorageSuite, ConcurrentFirstLoginsOfOneDeviceMakeOnePlayer) {
  constexpr int kClients = 16;
  std::vector<std::thread> clients;
  std::vector<std::string> accounts(kClients);
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] { accounts[static_cast<std::size_t>(i)] = m_server->Login("same-device").m_Account; });
  }
  for (std::thread& client : clients) {
    client.join();
  }
  EXPECT_EQ(m_server->PlayerCount(), 1);
  for (const std::string& account : accounts) {
    EXPECT_EQ(account, accounts[0]);
  }
  const std::int64_t ledgerRows = m_server->Db().Transact(TxMode::Read, [](Transaction& tx) {
    return tx.Query("SELECT COUNT(*) FROM jewel_ledger", {}).at(0).Integer(0);
  });
  EXPECT_EQ(ledgerRows, 1);
}

TEST_P(StorageSuite, OnlyTheLatestLoginKeyIsAccepted) {
  const test::LoginResult first = m_server->Login("device-one");
  const test::LoginResult second = m_server->Login("device-one");
  EXPECT_EQ(m_server->GetCharInfo(first).m_Command, "keyerror");
  EXPECT_EQ(m_server->GetCharInfo(second).m_Command, "getcharinfo");
}

INSTANTIATE_TEST_SUITE_P(Backends, StorageSuite, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& backend) {
                           return backend.param == Backend::Sqlite ? std::string("Sqlite") : std::string("Postgres");
                         });

}  // namespace
}  // namespace cv
