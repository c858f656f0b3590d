// corvinelle-kill9-load: the client side of tools/kill9.sh. "run" plays devices against a server that
// is killed and restarted under it (log in, lobby rewards, jewel purchases, saved costumes) and journals
// every success the server answered; "verify" checks, on the stopped server's database, that every
// journaled success is stored and that the wallet holds. Exits non-zero on any loss.
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/GameTableManager.h"
#include "platform/config/SharedConfig.h"
#include "platform/crypto/EnvelopeCipher.h"
#include "platform/crypto/FormEncoding.h"
#include "platform/json/FlatJsonWriter.h"
#include "protocol/Commands.h"
#include "protocol/RequestBuilder.h"
#include "server/game/WalletAudit.h"
#include "server/storage/Storage.h"
#include "server/storage/StorageError.h"
#include "support/GuestRequests.h"
#include "support/RawHttpConnection.h"

namespace cv {
namespace {

using Clock = std::chrono::steady_clock;

// The defaults given here are the ones the command line shows; the configuration, the port and the
// journal are required options there.
struct RunOptions {
  std::string m_Config;
  std::string m_Tables = CORVINELLE_SOURCE_DIR "/content";
  int m_Port = 0;
  int m_Seconds = 30;
  int m_Clients = 8;
  std::string m_Journal;
};

// Appends one line per answered success; flushed at once, so the journal survives the driver too.
class Journal {
 public:
  // Mode "w" empties an earlier journal. A failed open leaves a null file, so Open() has to be
  // checked before the first Write.
  explicit Journal(const std::string& path) : m_file(std::fopen(path.c_str(), "w")) {}
  ~Journal() {
    if (m_file) std::fclose(m_file);
  }
  bool Open() const { return m_file != nullptr; }
  void Write(const std::string& line) {
    // The client threads share one journal; the lock keeps their lines whole and in step with the
    // count.
    const std::lock_guard lock(m_mutex);
    std::fprintf(m_file, "%s\n", line.c_str());
    std::fflush(m_file);
    ++m_lines;
  }
  int Lines() const { return m_lines; }

 private:
  std::FILE* m_file;
  std::mutex m_mutex;
  std::atomic<int> m_lines{0};
};

// An answer split into command, code and the first record's fields.
struct Reply {
  std::string m_Command;
  std::string m_Code;
  std::vector<std::string> m_Fields;
};

// Splits at the first '&', then the head at '?' and the record at each backtick: "x?1&7`250&"
// gives command "x", code "1" and fields "7" and "250". Without '?' the code is empty, and without
// '&' there are no fields. Further records are ignored.
Reply ParseReply(const std::string& line) {
  Reply reply;
  const std::size_t amp = line.find('&');
  const std::string head = line.substr(0, amp);
  reply.m_Command = head.substr(0, head.find('?'));
  reply.m_Code = head.find('?') == std::string::npos ? "" : head.substr(head.find('?') + 1);
  if (amp != std::string::npos) {
    std::string record = line.substr(amp + 1);
    record = record.substr(0, record.find('&'));
    std::stringstream fields(record);
    // An empty field between two backticks is kept, but getline yields nothing after a final
    // backtick, so an empty last field is dropped and the count is one lower.
    for (std::string field; std::getline(fields, field, '`');) {
      reply.m_Fields.push_back(field);
    }
  }
  return reply;
}

// One client: a connection that is opened again whenever the server went away.
class Client {
 public:
  Client(const RunOptions& options, const SharedConfig& config, const EnvelopeCipher& cipher)
      : m_options(options), m_config(config), m_cipher(cipher) {}

  // The answer, or nothing when the server was not there to give one (the request may or may not
  // have been done: such requests are never journaled).
  std::optional<Reply> Call(const FlatJsonMembers& members) {
    if (!m_connection || !m_connection->Connected()) {
      m_connection = std::make_unique<test::RawHttpConnection>(m_options.m_Port, std::chrono::seconds(2));
    }
    const std::string body = FormEncode({{"data", m_cipher.Seal(WriteFlatJson(members))}});
    std::optional<test::RawResponse> response;
    if (m_connection->Send(test::PostRequest(m_config.ServerPath(), body))) {
      response = m_connection->Read();
    }
    // The connection is dropped so that the next call opens a new one; the pause keeps the retry
    // loop from spinning while the server is down.
    if (!response) {
      m_connection.reset();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return std::nullopt;
    }
    const std::optional<std::string> line = m_cipher.Open(response->m_Body);
    if (response->m_Status != 200 || !line) {
      // "http" stands in for a command name, with the status as its code. PlayDevice takes it as a
      // reason to log in again. A 200 answer whose body does not open ends up here too.
      return Reply{"http", std::to_string(response->m_Status), {}};
    }
    return ParseReply(*line);
  }

 private:
  // References, not copies: the options, configuration and cipher belong to Run, which joins the
  // client threads before they go out of scope.
  const RunOptions& m_options;
  const SharedConfig& m_config;
  const EnvelopeCipher& m_cipher;
  std::unique_ptr<test::RawHttpConnection> m_connection;
};

FlatJsonMembers LoginRequest(const SharedConfig& config, const std::string& device) {
  FlatJsonMembers members = protocol::MakeRequest<protocol::Login>({
      {"GoogleID", device},
      {"GoogleUserNickName", "Kill9"},
      {"UserNickName", "Kill9"},
      {"companyName", config.m_Build.m_CompanyName},
      {"installMode", "DeveloperBuild"},
      {"productName", config.m_Build.m_ProductName},
      {"platform", "Android"},
      {"version", config.m_Build.m_Version},
      {"systemLanguage", "English"},
      {"identifier", config.m_Build.m_Identifier},
      {"buildGUID", config.m_Build.m_BuildGuid},
  });
  // A first login has no account to name yet, hence the empty account and the key "-1".
  return test::WithLoginKeys(std::move(members), std::nullopt, "-1");
}

// What one device does, step by step; a step that got no answer is tried again after a new login.
void PlayDevice(Client& client, Journal& journal, const SharedConfig& config, const std::string& device,
                const std::vector<std::string>& items, const std::string& costume, Clock::time_point deadline) {
  // An empty account means "not logged in". That is the starting state, and the loop returns to it
  // by clearing the account.
  std::string account, key;
  // Five lobby rewards, one purchase per item and three costume saves. With six items that is 14
  // steps: 0 to 4 are rewards, 5 to 10 purchases and 11 to 13 saves.
  const int steps = 5 + static_cast<int>(items.size()) + 3;
  // The loop header does not advance `step`, so each `continue` below repeats the same step. The
  // deadline is tested between calls, so a call in progress is allowed to finish.
  for (int step = 0; step < steps && Clock::now() < deadline;) {
    if (account.empty()) {
      const std::optional<Reply> login = client.Call(LoginRequest(config, device));
      if (login && login->m_Command == protocol::Login::kName &&
          login->m_Fields.size() == protocol::Login::Record::kSize) {
        account = login->m_Fields[1];
        key = login->m_Fields[4];
        // Written after every answered login, repeated ones included; Verify then looks for the
        // player's row.
        journal.Write("login " + account);
      }
      continue;
    }
    std::optional<Reply> reply;
    std::string line;
    if (step < 5) {
      reply = client.Call(
          test::WithLoginKeys(protocol::MakeRequest<protocol::LobbyAdsReward>({{"UserID", account}}), account, key));
      if (reply && reply->m_Code == "1" && reply->m_Fields.size() >= 2) {
        // Field 1 is the balance after the reward. The line is laid out as Verify reads it, for
        // example "lobbyadsreward 42 300".
        line = "lobbyadsreward " + account + " " + reply->m_Fields[1];
      }
    } else if (step < 5 + static_cast<int>(items.size())) {
      const std::string& item = items[static_cast<std::size_t>(step - 5)];
      reply = client.Call(test::WithLoginKeys(
          protocol::MakeRequest<protocol::BuyItem>({{"UserID", account}, {"Ads", "0"}, {"BuyItemIndex", item}}),
          account, key));
      if (reply && reply->m_Code == "1" && reply->m_Fields.size() >= 2) {
        // Carries one number more than the other kinds: the item, then the balance after the
        // purchase, as in "buyitem 42 1003 250".
        line = "buyitem " + account + " " + item + " " + reply->m_Fields[1];
      }
    } else {
      reply = client.Call(test::WithLoginKeys(
          protocol::MakeRequest<protocol::SaveCostume>({{"UserID", account}, {"CostumeIndex", costume}}), account,
          key));
      if (reply && reply->m_Code == "1" && reply->m_Fields.size() >= 2) {
        // Field 1 is the id of the saved costume, which Verify looks up in the costumes table.
        line = "savecostume " + account + " " + reply->m_Fields[1];
      }
    }
    if (!line.empty()) {
      journal.Write(line);
    }
    // The success, if any, is already journaled at this point. When the answer was lost, the
    // server may have done the work, so the repeated step can be refused; a refusal is not
    // journaled and the device moves on.
    if (!reply || reply->m_Command == protocol::global::kKeyError || reply->m_Command == "http") {
      account.clear();  // no answer, or the key moved on with a login whose answer was lost
      continue;
    }
    ++step;  // done or refused (out of jewels, limit reached): the next step
  }
}

// Checks the configuration, the tables and the journal before any thread starts, and returns 1
// when one of them cannot be used. The clients then play until the shared deadline.
int Run(const RunOptions& options) {
  const ConfigResult loaded = LoadSharedConfig(options.m_Config);
  if (const auto* error = std::get_if<ConfigError>(&loaded)) {
    std::fprintf(stderr, "%s\n", error->m_Message.c_str());
    return 1;
  }
  const SharedConfig& config = std::get<SharedConfig>(loaded);
  const EnvelopeCipher cipher = EnvelopeCipher::Create(config.m_Key, config.m_Iv).value();
  GameTableManager tables(ContentFolderTextSource(options.m_Tables));
  if (const std::optional<TableError> error = tables.LoadGameTable()) {
    std::fprintf(stderr, "game tables in %s: %s\n", options.m_Tables.c_str(), error->m_Message.c_str());
    return 1;
  }
  // The cheapest jewel items first, so a new player's jewels buy several.
  std::vector<std::pair<int, std::string>> priced;
  for (const auto& item : tables.m_ITM) {
    // Positions without an item are skipped, and so are items with another buy type or no price
    // above zero.
    if (item && item->m_BuyType == 1 && item->m_isPrice > 0) {
      priced.emplace_back(item->m_isPrice, std::to_string(item->index));
    }
  }
  // Pairs compare by price first, then by index as text: at equal prices "1010" comes before
  // "999".
  std::sort(priced.begin(), priced.end());
  std::vector<std::string> items;
  // Takes six at most; with fewer priced items the list is shorter, and PlayDevice derives its
  // step count from the list's size.
  for (std::size_t i = 0; i < priced.size() && i < 6; ++i) {
    items.push_back(priced[i].second);
  }
  std::string costume;
  for (const auto& category : tables.m_CAT) {
    // Joins the default item of each category with commas, in table order, for instance
    // "1001,1034,-1".
    costume += (costume.empty() ? "" : ",") + std::to_string(category->m_DefaultItemIndex);
  }

  Journal journal(options.m_Journal);
  if (!journal.Open()) {
    std::fprintf(stderr, "cannot write the journal %s\n", options.m_Journal.c_str());
    return 1;
  }
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(options.m_Seconds);
  std::vector<std::thread> threads;
  for (int c = 0; c < options.m_Clients; ++c) {
    // `c` is copied because the loop changes it while the threads run; everything else is captured
    // by reference and outlives them thanks to the joins below.
    threads.emplace_back([&, c] {
      Client client(options, config, cipher);
      for (int d = 0; Clock::now() < deadline; ++d) {
        // The client and device numbers make the name unique, such as kill9-3-0 and then
        // kill9-3-1. No two threads share a device, so one client's login cannot change the key
        // another is using.
        PlayDevice(client, journal, config, "kill9-" + std::to_string(c) + "-" + std::to_string(d), items, costume,
                   deadline);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::printf("journaled %d answered successes\n", journal.Lines());
  return 0;
}

// The first column of the first row.
std::int64_t Count(Transaction& tx, std::string_view sql, const SqlParams& params) {
  return tx.Query(sql, params).at(0).Integer(0);
}

// Gives the process exit code: 0 when no line is lost and the wallet holds, 1 otherwise, also when
// the journal or the database cannot be read.
int Verify(const std::string& db, const std::string& journalPath) {
  std::ifstream journal(journalPath);
  if (!journal) {
    std::fprintf(stderr, "cannot read the journal %s\n", journalPath.c_str());
    return 1;
  }
  try {
    const std::unique_ptr<Storage> storage = OpenStorage(db);
    return storage->Transact(TxMode::Read, [&](Transaction& tx) {
      int checked = 0, lost = 0;
      for (std::string text; std::getline(journal, text);) {
        std::istringstream line(text);
        std::string kind;
        std::int64_t player = 0, a = 0, b = 0;
        // A kind with fewer numbers leaves the rest at 0: "login 42" sets the player to 42, with a
        // and b both 0.
        line >> kind >> player >> a >> b;
        // Stays false for a kind that matches no branch, so an unknown or damaged line is counted
        // as lost.
        bool stored = false;
        if (kind == "login") {
          stored = Count(tx, "SELECT COUNT(*) FROM players WHERE id = $1", {player}) == 1;
        } else if (kind == "lobbyadsreward") {
          // At least one, not exactly one, because the same balance may occur in more than one
          // reward row.
          stored = Count(tx,
                         "SELECT COUNT(*) FROM jewel_ledger WHERE player_id = $1 AND reason = 'lobbyadsreward' "
                         "AND balance = $2",
                         {player, a}) >= 1;
        } else if (kind == "buyitem") {
          // Both halves must hold: "buyitem 42 1003 250" needs one ledger row with reason
          // "buyitem:1003" and balance 250, and one row for item 1003 in the player's items. A
          // charge without its item counts as lost, as does an item without its charge.
          stored =
              Count(tx, "SELECT COUNT(*) FROM jewel_ledger WHERE player_id = $1 AND reason = $2 AND balance = $3",
                    {player, "buyitem:" + std::to_string(a), b}) == 1 &&
              Count(tx, "SELECT COUNT(*) FROM player_items WHERE player_id = $1 AND item_index = $2", {player, a}) == 1;
        } else if (kind == "savecostume") {
          stored = Count(tx, "SELECT COUNT(*) FROM costumes WHERE player_id = $1 AND id = $2", {player, a}) == 1;
        }
        ++checked;
        if (!stored) {
          ++lost;
          std::fprintf(stderr, "lost: %s\n", text.c_str());
        }
      }
      // The wallet: jewels are the ledger's sum, nothing negative, no item charged twice.
      int broken = 0;
      // Each breach adds one to `broken`, however many rows it covers; the row count is just
      // printed.
      for (const WalletBreach& breach : AuditWallets(tx)) {
        ++broken;
        std::fprintf(stderr, "wallet broken (%lld rows): %s\n", static_cast<long long>(breach.m_Rows),
                     breach.m_Rule.c_str());
      }
      std::string integrity = "not SQLite";
      if (db.find("://") == std::string::npos) {
        integrity = tx.Query("PRAGMA integrity_check", {}).at(0).Text(0);
        // SQLite answers with the single row "ok" when it finds no damage; any other text counts
        // as one more breach.
        broken += integrity == "ok" ? 0 : 1;
      }
      const std::int64_t players = Count(tx, "SELECT COUNT(*) FROM players", {});
      const std::int64_t ledger = Count(tx, "SELECT COUNT(*) FROM jewel_ledger", {});
      std::printf("checked %d journaled successes: %d lost; %lld players, %lld ledger rows; wallet %s; integrity %s\n",
                  checked, lost, static_cast<long long>(players), static_cast<long long>(ledger),
                  broken == 0 ? "holds" : "BROKEN", integrity.c_str());
      return lost == 0 && broken == 0 ? 0 : 1;
    });
  } catch (const StorageError& error) {
    std::fprintf(stderr, "cannot read the database: %s\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace cv

int main(int argc, char** argv) {
  CLI::App app{"kill -9 load: journal the answered successes, then check them against the database"};
  // Exactly one subcommand must be given, so when `run` was not parsed below, `verify` was.
  app.require_subcommand(1);
  cv::RunOptions run;
  CLI::App* runCommand = app.add_subcommand("run", "play devices against the server and journal every success");
  runCommand->add_option("--config", run.m_Config, "the server's shared configuration")->required();
  runCommand->add_option("--tables", run.m_Tables, "the content folder holding GameTable/")->capture_default_str();
  runCommand->add_option("--port", run.m_Port, "the server's loopback port")->required();
  runCommand->add_option("--seconds", run.m_Seconds, "how long to play")->capture_default_str();
  runCommand->add_option("--clients", run.m_Clients, "clients at once")->capture_default_str();
  runCommand->add_option("--journal", run.m_Journal, "the journal to write")->required();
  std::string db, journal;
  CLI::App* verifyCommand = app.add_subcommand("verify", "check the journal against the stopped server's database");
  verifyCommand->add_option("--db", db, "a SQLite file path or a postgresql:// URL")->required();
  verifyCommand->add_option("--journal", journal, "the journal to check")->required();
  // On a bad command line or a help request the macro prints the message and returns from main, so
  // neither subcommand runs.
  CLI11_PARSE(app, argc, argv);
  return runCommand->parsed() ? cv::Run(run) : cv::Verify(db, journal);
}
