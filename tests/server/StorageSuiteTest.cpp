// The same storage behaviour on SQLite and PostgreSQL (skipped when no PostgreSQL is set up).
#include <gtest/gtest.h>

#include <thread>
#include <tuple>

#include "ServerHarness.h"
#include "server/commands/Dispatcher.h"
#include "server/game/Wallet.h"
#include "server/game/WalletAudit.h"
#include "server/storage/Migrations.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

using test::Backend;
using test::ServerHarness;

// Runs each test below once per backend. Google Test builds a new fixture for every test, so each
// starts with its own server and database and may count rows from zero.
class StorageSuite : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      // Has to leave SetUp before the harness is built, since building it for PostgreSQL already
      // creates a database. Google Test then skips the test body as well.
      CV_SKIP_WITHOUT_POSTGRES();
    }
    m_server = std::make_unique<ServerHarness>(GetParam());
  }
  std::unique_ptr<ServerHarness> m_server;
};

TEST_P(StorageSuite, MigrationsRunOnceAndAreRecorded) {
  // Versions leave gaps (each part of the server numbers its own), so "once" is: a second run adds nothing.
  const auto recorded = [&] {
    // Number of rows, number of different versions, and the highest version.
    return m_server->Db().Transact(TxMode::Read, [](Transaction& tx) {
      const SqlRow row =
          tx.Query("SELECT COUNT(*), COUNT(DISTINCT version), MAX(version) FROM schema_migrations", {}).at(0);
      return std::tuple(row.Integer(0), row.Integer(1), row.Integer(2));
    });
  };
  // The schema is in place once the harness exists, so the explicit call below is already a second
  // run.
  const auto before = recorded();
  const std::int64_t version =
      m_server->Db().Transact(TxMode::Write, [](Transaction& tx) { return ApplyMigrations(tx); });
  EXPECT_EQ(version, LatestSchemaVersion());
  EXPECT_EQ(recorded(), before);
  const auto [rows, versions, latest] = before;
  EXPECT_GE(rows, 4);
  // Equal counts mean that no version was recorded twice.
  EXPECT_EQ(rows, versions);
  EXPECT_EQ(latest, LatestSchemaVersion());
}

TEST_P(StorageSuite, AFailedTransactionLeavesNothingBehind) {
  m_server->Login("device-one");
  const std::string before = m_server->Fingerprint();
  EXPECT_THROW(m_server->Db().Transact(TxMode::Write,
                                       [](Transaction& tx) {
                                         // The update itself succeeds, so only a rollback can
                                         // restore the jewels. The test's own exception must come
                                         // out with its type kept, while the broken SQL below has
                                         // to surface as a StorageError.
                                         tx.Exec("UPDATE players SET jewels = 99999", {});
                                         throw std::runtime_error("stop");
                                       }),
               std::runtime_error);
  EXPECT_THROW(
      m_server->Db().Transact(TxMode::Write, [](Transaction& tx) { tx.Exec("SELECT nonsense FROM nowhere", {}); }),
      StorageError);
  EXPECT_EQ(m_server->Fingerprint(), before);
}

TEST_P(StorageSuite, TheWalletWritesALedgerRowAndNeverGoesBelowZero) {
  const std::int64_t id = std::stoll(m_server->Login("device-one").m_Account);
  // A new player holds 500 jewels. Spending 200 leaves 300, and spending 301 more would give -1,
  // so the second move returns no value. Both run in one transaction, so the second must see the
  // balance left by the first.
  const auto [spent, refused] = m_server->Db().Transact(TxMode::Write, [&](Transaction& tx) {
    const std::optional<std::int64_t> first = Wallet::Move(tx, id, -200, "buyitem 7", "req-1", 5);
    return std::pair(first, Wallet::Move(tx, id, -301, "buyitem 8", "req-2", 6));
  });
  EXPECT_EQ(spent, 300);
  EXPECT_FALSE(refused.has_value());
  const auto ledger = m_server->Db().Transact(TxMode::Read, [&](Transaction& tx) {
    return tx.Query("SELECT delta, balance, reason, request_id FROM jewel_ledger WHERE player_id = $1 ORDER BY id",
                    {id});
  });
  // The first row is the one the login wrote for the starting jewels and the second is the spend.
  // The refused move must leave no row.
  ASSERT_EQ(ledger.size(), 2u);
  EXPECT_EQ(ledger[1].Text(0), "-200");
  EXPECT_EQ(ledger[1].Text(1), "300");
  EXPECT_EQ(ledger[1].Text(3), "req-1");
}

TEST_P(StorageSuite, TheWalletAuditFindsAJewelTotalTheLedgerDoesNotExplain) {
  const std::int64_t id = std::stoll(m_server->Login("device-audit").m_Account);
  const auto audit = [&] {
    return m_server->Db().Transact(TxMode::Read, [](Transaction& tx) { return AuditWallets(tx); });
  };
  EXPECT_TRUE(audit().empty());
  m_server->Db().Transact(TxMode::Write, [&](Transaction& tx) {
    // Changes the total behind the wallet's back: no ledger row is written, so the sum falls one
    // short of the player's jewels.
    tx.Exec("UPDATE players SET jewels = jewels + 1 WHERE id = $1", {id});
    return 0;
  });
  const std::vector<WalletBreach> breaches = audit();
  ASSERT_EQ(breaches.size(), 1u);
  EXPECT_EQ(breaches[0].m_Rule, "a player's jewels differ from the sum of their ledger");
  EXPECT_EQ(breaches[0].m_Rows, 1);
}

TEST_P(StorageSuite, ConcurrentFirstLoginsOfOneDeviceMakeOnePlayer) {
  constexpr int kClients = 16;
  std::vector<std::thread> clients;
  // Sized before the threads start. Each thread writes only its own element, so no lock is needed,
  // and the vector must not grow meanwhile.
  std::vector<std::string> accounts(kClients);
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] { accounts[static_cast<std::size_t>(i)] = m_server->Login("same-device").m_Account; });
  }
  for (std::thread& client : clients) {
    client.join();
  }
  EXPECT_EQ(m_server->PlayerCount(), 1);
  // Every client must be given the one player's account, including those that lost the race to
  // create it.
  for (const std::string& account : accounts) {
    EXPECT_EQ(account, accounts[0]);
  }
  const std::int64_t ledgerRows = m_server->Db().Transact(
      TxMode::Read, [](Transaction& tx) { return tx.Query("SELECT COUNT(*) FROM jewel_ledger", {}).at(0).Integer(0); });
  // One ledger row means the starting jewels were granted once, not once per client.
  EXPECT_EQ(ledgerRows, 1);
}

TEST_P(StorageSuite, OnlyTheLatestLoginKeyIsAccepted) {
  const test::LoginResult first = m_server->Login("device-one");
  // The second login replaces the key, so requests carrying the first one are answered with
  // "keyerror".
  const test::LoginResult second = m_server->Login("device-one");
  EXPECT_EQ(m_server->GetCharInfo(first).m_Command, "keyerror");
  EXPECT_EQ(m_server->GetCharInfo(second).m_Command, "getcharinfo");
}

TEST_P(StorageSuite, CellsKeepTheDatabasesTypes) {
  const SqlRow row = m_server->Db().Transact(TxMode::Read, [](Transaction& tx) {
    // The number is 2 to the power of 53, plus 1. Passing through a double would turn it into
    // 9007199254740992.
    return tx.Query("SELECT CAST(9007199254740993 AS BIGINT), CAST('12x' AS TEXT), NULL", {}).at(0);
  });
  EXPECT_EQ(row.Integer(0), 9007199254740993);  // beyond a double's integers: read exactly
  EXPECT_EQ(row.Text(0), "9007199254740993");
  EXPECT_EQ(row.Text(1), "12x");
  // Text that is no whole number throws instead of yielding the leading 12.
  EXPECT_THROW(row.Integer(1), StorageError);
  // NULL reads as "" and as 0 without an error, so only IsNull tells it from a real empty text or
  // zero.
  EXPECT_TRUE(row.IsNull(2));
  EXPECT_EQ(row.Text(2), "");
  EXPECT_EQ(row.Integer(2), 0);
}

// PostgreSQL cuts text at NUL: these two device keys would be one account there and two on SQLite.
TEST_P(StorageSuite, TextWithANulCharacterIsRefusedAndStoresNothing) {
  m_server->Login("device-one");
  const std::string before = m_server->Fingerprint();
  // The explicit length of 7 keeps the NUL and what follows it. Cut at the NUL, both keys would be
  // "nul".
  for (const std::string& device : {std::string("nul\0one", 7), std::string("nul\0two", 7)}) {
    const test::LoginResult login = m_server->Login(device, "nul");
    EXPECT_EQ(login.m_Answer.m_Command, "error");
    EXPECT_NE(login.m_Answer.m_Payload.find("NUL character"), std::string::npos) << login.m_Answer.m_Payload;
  }
  EXPECT_EQ(m_server->Fingerprint(), before);
  // The refusal also holds for a plain query parameter, in a read transaction and outside any
  // login.
  EXPECT_THROW(
      m_server->Db().Transact(TxMode::Read, [](Transaction& tx) { tx.Query("SELECT $1", {std::string("a\0b", 3)}); }),
      RefusedValueError);
  EXPECT_EQ(m_server->Login("device-one").m_Answer.m_Command, "login");  // the storage still works
}

// The reply's builder runs once the transaction has committed: another connection already sees its write.
TEST_P(StorageSuite, AnAnswerBuilderRunsAfterTheCommit) {
  const std::int64_t id = std::stoll(m_server->Login("device-one").m_Account);
  Storage& db = m_server->Db();
  const ServerClock clock;
  // A dispatcher of the test's own on the harness's database, so the probe command never reaches
  // the real endpoint.
  Dispatcher dispatcher(db, test::ShippedTables(), clock);
  dispatcher.Register(
      "probe", CommandEntry{TxMode::Write, false, [&](CommandContext& context) -> CommandReply {
                              context.m_Tx.Exec("UPDATE players SET jewels = 777 WHERE id = $1", {id});
                              // The handler returns a function in place of a finished answer. It
                              // opens a transaction of its own, so run before the commit it could
                              // not read 777. It refers to db and id, which outlive the Dispatch
                              // call below.
                              return AnswerBuilder([&] {
                                const std::int64_t seen = db.Transact(TxMode::Read, [&](Transaction& tx) {
                                  return tx.Query("SELECT jewels FROM players WHERE id = $1", {id}).at(0).Integer(0);
                                });
                                return Answer("probe", std::to_string(seen));
                              });
                            }});
  const Answer answer = dispatcher.Dispatch(Request(FlatJsonMembers{{"select", "probe"}}), "req-probe", "127.0.0.1");
  EXPECT_EQ(answer.Line(), Answer("probe", "777").Line());
}

// Names the two runs by backend instead of by index. Google Test allows only letters, digits and
// underscores in these names.
INSTANTIATE_TEST_SUITE_P(Backends, StorageSuite, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& backend) {
                           return backend.param == Backend::Sqlite ? std::string("Sqlite") : std::string("Postgres");
                         });

}  // namespace
}  // namespace cv
