// A signed-in player on a ServerHarness for command tests: requests carrying the session's keys, the
// player's rows read and set directly, and items of the shipped table picked by how they are sold.
#pragma once

#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "ServerHarness.h"
#include "protocol/GameRules.h"
#include "server/game/Wallet.h"

namespace cv::test {

class PlayerSession {
 public:
  PlayerSession(ServerHarness& server, const std::string& device) : m_server(server), m_login(server.Login(device)) {
    EXPECT_FALSE(m_login.m_Account.empty()) << "login failed for " << device;
    m_id = m_login.m_Account.empty() ? 0 : std::stoll(m_login.m_Account);
  }

  std::int64_t Id() const { return m_id; }
  const std::string& Account() const { return m_login.m_Account; }
  // The 40 fields of the session's login answer.
  protocol::RecordView<protocol::Login::Record, std::string> LoginFields() const {
    return Fields<protocol::Login::Record>(m_login.m_Answer.m_Records.at(0));
  }

  // A request as the client sends it: "select", UserID, the command's other keys in order, the
  // login keys.
  template <class Command, std::size_t N>
  ParsedAnswer Send(const protocol::KeyValue<Command> (&keys)[N]) {
    return m_server.Call(WithLoginKeys(protocol::MakeRequest<Command>(keys), m_login.m_Account, m_login.m_LoginKey));
  }
  // A command whose only key is UserID.
  template <class Command>
  ParsedAnswer Send() {
    return Send<Command>({{"UserID", m_login.m_Account}});
  }
  // The same with the keys as given, for requests that lack a key or carry others.
  ParsedAnswer SendAsIs(std::string_view command, FlatJsonMembers keys = {}) {
    FlatJsonMembers members{{std::string(protocol::kSelectKey), std::string(command)},
                            {std::string(protocol::kUserIdKey), m_login.m_Account}};
    members.insert(members.end(), keys.begin(), keys.end());
    return m_server.Call(WithLoginKeys(std::move(members), m_login.m_Account, m_login.m_LoginKey));
  }

  std::int64_t Jewels() { return Number("SELECT jewels FROM players WHERE id = $1"); }
  std::int64_t LedgerSum() { return Number("SELECT COALESCE(SUM(delta), 0) FROM jewel_ledger WHERE player_id = $1"); }

  // Through the wallet, so the ledger still sums to the total.
  void SetJewels(std::int64_t total) {
    m_server.Db().Transact(TxMode::Write, [&](Transaction& tx) {
      const std::int64_t now = tx.Query("SELECT jewels FROM players WHERE id = $1", {m_id}).at(0).Integer(0);
      EXPECT_TRUE(Wallet::Move(tx, m_id, total - now, "test", "test", 0).has_value());
    });
  }

  void Exec(std::string_view sql, const SqlParams& params) {
    m_server.Db().Transact(TxMode::Write, [&](Transaction& tx) { tx.Exec(sql, params); });
  }

  // Everything of this player that the commands here may change, as one text.
  std::string State() {
    return m_server.Db().Transact(TxMode::Read, [&](Transaction& tx) {
      std::string out;
      for (const char* sql :
           {"SELECT jewels, random_left, save_left, reset_left, random_ads_cnt, save_ads_cnt, reset_ads_cnt, "
            "try_ads_day, random_ads_today, save_ads_today, reset_ads_today FROM players WHERE id = $1",
            "SELECT item_index, mark FROM player_items WHERE player_id = $1 ORDER BY item_index",
            "SELECT id, costume FROM costumes WHERE player_id = $1 ORDER BY id",
            "SELECT COUNT(*), COALESCE(SUM(delta), 0) FROM jewel_ledger WHERE player_id = $1"}) {
        for (const SqlRow& row : tx.Query(sql, {m_id})) {
          for (std::size_t c = 0; c < row.Size(); ++c) {
            out += row.Text(c) + ",";
          }
          out += ";";
        }
      }
      return out;
    });
  }

 private:
  std::int64_t Number(std::string_view sql) {
    return m_server.Db().Transact(TxMode::Read,
                                  [&](Transaction& tx) { return tx.Query(sql, {m_id}).at(0).Integer(0); });
  }

  ServerHarness& m_server;
  LoginResult m_login;
  std::int64_t m_id = 0;
};

// The first item of the shipped table that matches; the test fails when there is none.
inline const ItemTable& ShippedItem(const std::function<bool(const ItemTable&)>& match) {
  for (const auto& item : ShippedTables().m_ITM) {
    if (item && match(*item)) {
      return *item;
    }
  }
  ADD_FAILURE() << "no such item in the shipped table";
  return *ShippedTables().m_ITM.front();
}

inline const ItemTable& ItemOfBuyType(protocol::BuyType buyType) {
  return ShippedItem([buyType](const ItemTable& item) { return item.m_BuyType == static_cast<int>(buyType); });
}

// The answers of `call` (given the client's number) run by many clients at once. A first round of
// getcharinfo opens the database connections, so the calls of the second round really overlap.
template <class Call>
std::vector<ParsedAnswer> Race(PlayerSession& player, Call call, std::size_t clients = 16) {
  std::vector<ParsedAnswer> answers(clients);
  for (const bool warm : {false, true}) {
    std::latch start(static_cast<std::ptrdiff_t>(clients));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < clients; ++i) {
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        answers[i] = warm ? call(i) : player.template Send<protocol::GetCharInfo>();
      });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
  }
  return answers;
}

inline std::string BackendName(const testing::TestParamInfo<Backend>& backend) {
  return backend.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace cv::test
