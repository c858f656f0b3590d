// Accounts on SQLite and PostgreSQL: nicknames as stored, the database's day offset, days that never go
// back, new accounts per address, bans by address, and what admin show prints.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

#include "PlayerSession.h"
#include "ServerHarness.h"
#include "server/admin/AdminCommands.h"
#include "server/game/StoredDayOffset.h"

namespace cv {
namespace {

using protocol::Login;
using test::Backend;
using test::ServerHarness;

constexpr std::int64_t kDay = 86400;

class Accounts : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running.
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
  }
  // Builds a separate server on each call, so a test can ask for a second one with nothing stored
  // in it. Only the account limits vary; the throttle and login key limits keep their defaults.
  std::unique_ptr<ServerHarness> Server(AccountLimits limits = {}) {
    return std::make_unique<ServerHarness>(GetParam(), ThrottleLimits{}, LoginKeyLimits{}, limits);
  }
};

std::string StoredNickname(ServerHarness& server, const std::string& device) {
  // An unknown device falls back to an empty PlayerRecord, so the result is the nickname that
  // record starts with and the comparison fails instead of the test crashing.
  return FindPlayer(server.Db(), PlayerRef{std::nullopt, device}).value_or(PlayerRecord{}).m_Nickname;
}

TEST_P(Accounts, NicknamesLoseInvisibleAndDirectionChangingCharacters) {
  const auto server = Server();
  // "\xAE" and "def" are separate literals because d, e and f are hex digits and would otherwise
  // be read as part of the escape. Only the invisible character itself is removed: "\x1B[31mred"
  // loses ESC but keeps the printable "[31m".
  const struct {
    std::string m_Sent;
    std::string m_Kept;
  } cases[] = {
      {"abc\xE2\x80\xAE"
       "def",
       "abcdef"},  // U+202E right-to-left override
      {"a\xE2\x80\x8B"
       "b\xE2\x80\x8D"
       "c\xEF\xBB\xBF",
       "abc"},  // zero-width space, joiner, BOM
      {"x\xC2\x85y\xC2\x9B"
       "z",
       "xyz"},                                       // C1 controls (NEL, CSI)
      {"one\xE2\x80\xA8two\xE2\x80\xA9", "onetwo"},  // line and paragraph separators
      {"\xE2\x81\xA6"
       "iso\xE2\x81\xA9\xE2\x80\x8F",
       "iso"},                                 // isolates, right-to-left mark
      {"\x1B[31mred\x7F", "[31mred"},          // ESC and DEL
      {"\xE3\x85\xA4\xE2\x80\x8B", "NoName"},  // a Hangul filler and nothing else
      {"\xED\x95\x9C\xEA\xB8\x80 name", "\xED\x95\x9C\xEA\xB8\x80 name"},
  };
  int device = 0;
  for (const auto& c : cases) {
    // A new device per case makes each login create an account with the nickname sent.
    const std::string key = "nick-device-" + std::to_string(++device);
    const test::LoginResult login = server->Login(key, c.m_Sent);
    ASSERT_EQ(login.m_Answer.m_Command, "login") << c.m_Kept;
    EXPECT_EQ(test::Fields<Login::Record>(login.m_Answer.m_Records.at(0))["NickName"], c.m_Kept);
    EXPECT_EQ(StoredNickname(*server, key), c.m_Kept);
  }
}

TEST_P(Accounts, TheDayOffsetIsTheDatabasesAndADifferentOneIsRefused) {
  const auto server = Server();
  using Settled = std::variant<std::int64_t, std::string>;
  // The type held tells the outcome: a number is the offset in force, a string is the refusal
  // text.
  EXPECT_EQ(SettleDayOffset(server->Db(), 32400), Settled(std::int64_t{32400}));
  EXPECT_EQ(SettleDayOffset(server->Db(), std::nullopt), Settled(std::int64_t{32400}));
  EXPECT_EQ(SettleDayOffset(server->Db(), 32400), Settled(std::int64_t{32400}));
  // An explicit 0 is a real request and conflicts with 32400, while nullopt means no preference
  // and takes the stored value.
  const Settled differing = SettleDayOffset(server->Db(), 0);
  ASSERT_TRUE(std::holds_alternative<std::string>(differing));
  EXPECT_NE(std::get<std::string>(differing).find("--day-offset 0 differs from the day offset 32400"),
            std::string::npos)
      << std::get<std::string>(differing);
  // The refused attempt must not have replaced the stored offset.
  EXPECT_EQ(SettleDayOffset(server->Db(), std::nullopt), Settled(std::int64_t{32400}));

  const auto fresh = Server();
  // With nothing stored, no preference settles on 0, and that 0 is then binding: -3600 is refused
  // on the next line.
  EXPECT_EQ(SettleDayOffset(fresh->Db(), std::nullopt), Settled(std::int64_t{0}));
  EXPECT_TRUE(std::holds_alternative<std::string>(SettleDayOffset(fresh->Db(), -3600)));
}

// A clock that goes back (or, before, two processes with different offsets) must not open a day again.
TEST_P(Accounts, ADayNeverComesBackWithFreshCounters) {
  const auto server = Server();
  // The account's counters are filled one day ahead, so that the clock can later go back to a day
  // before them.
  server->SetNow(test::kTestNow + kDay);
  test::PlayerSession player(*server, "day-device");
  player.Exec("UPDATE players SET today_vote_cnt = 4 WHERE id = $1", {player.Id()});
  for (int i = 0; i < protocol::kLobbyAdsDailyLimit; ++i) {
    ASSERT_EQ(player.Send<protocol::LobbyAdsReward>().m_Code, "1");
  }

  // Back to 60 seconds after the start, almost a full day earlier than the last activity.
  server->SetNow(test::kTestNow + 60);
  const test::LoginResult back = server->Login("day-device");
  const auto fields = test::Fields<Login::Record>(back.m_Answer.m_Records.at(0));
  // The account stays on the later day, test day + 1, and keeps its 4 votes and 5 advertisement
  // views. Taking the clock's day instead would reset both counters.
  EXPECT_EQ(fields["CurDay"], std::to_string(test::kTestNow / kDay + 1));
  EXPECT_EQ(fields["TodayVoteCnt"], "4");
  EXPECT_EQ(fields["TodayLobbyShowAdsCnt"], "5");
  const std::string before = server->Fingerprint();
  // Signed with the account and login key of the login just made, not with those the player
  // session got earlier.
  const test::ParsedAnswer again = server->Call(test::WithLoginKeys(
      protocol::MakeRequest<protocol::LobbyAdsReward>({{"UserID", back.m_Account}}), back.m_Account, back.m_LoginKey));
  EXPECT_EQ(again.m_Code, "0");
  // A used-up limit must still refuse after the clock went back, and the refusal writes nothing.
  EXPECT_EQ(server->Fingerprint(), before);

  // The next real day still rolls over.
  server->SetNow(test::kTestNow + 2 * kDay);
  const auto next = server->Login("day-device");
  EXPECT_EQ(test::Fields<Login::Record>(next.m_Answer.m_Records.at(0))["TodayVoteCnt"], "0");
}

TEST_P(Accounts, AnAddressCreatesOnlySoManyAccountsAnHour) {
  // The three logins below fill the limit at one clock time, so the fourth falls inside the same
  // window.
  const auto server = Server(AccountLimits{3});
  for (int i = 1; i <= 3; ++i) {
    ASSERT_EQ(server->Login("new-" + std::to_string(i), "", "10.0.0.1").m_Answer.m_Command, "login");
  }
  const std::string before = server->Fingerprint();
  const test::ParsedAnswer refused = server->Login("new-4", "", "10.0.0.1").m_Answer;
  EXPECT_EQ(refused.m_Command, "error");
  EXPECT_NE(refused.m_Payload.find("too many new accounts"), std::string::npos) << refused.m_Payload;
  // A refused creation leaves no trace in the database.
  EXPECT_EQ(server->Fingerprint(), before);

  // Known devices still sign in from there; other addresses still create.
  EXPECT_EQ(server->Login("new-1", "", "10.0.0.1").m_Answer.m_Command, "login");
  EXPECT_EQ(server->Login("new-4", "", "10.0.0.2").m_Answer.m_Command, "login");
  // An hour after the first ones, the address may create again.
  server->SetNow(test::kTestNow + AccountLimits::kWindowSeconds);
  // The clock stands exactly one window after the first three accounts, so they no longer count.
  // Three more fit and the fourth is refused, which shows the limit is full again and not lifted.
  EXPECT_EQ(server->Login("new-5", "", "10.0.0.1").m_Answer.m_Command, "login");
  EXPECT_EQ(server->Login("new-6", "", "10.0.0.1").m_Answer.m_Command, "login");
  EXPECT_EQ(server->Login("new-7", "", "10.0.0.1").m_Answer.m_Command, "login");
  EXPECT_EQ(server->Login("new-8", "", "10.0.0.1").m_Answer.m_Command, "error");
  // 3 accounts at first, 1 from the other address and 3 after the hour.
  EXPECT_EQ(server->PlayerCount(), 7);
}

TEST_P(Accounts, ConcurrentFirstLoginsFromOneAddressStayWithinTheBound) {
  constexpr int kClients = 12;
  const auto server = Server(AccountLimits{5});
  // Uses another address so that it does not take one of the five places.
  server->Login("warm-up", "", "10.0.0.9");  // opens the database connections
  std::latch start(kClients);
  std::atomic<int> created{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] {
      // Holds each thread until all twelve have arrived, so the logins overlap and a check made
      // apart from the insert would let too many through.
      start.arrive_and_wait();
      if (server->Login("racer-" + std::to_string(i), "", "10.0.0.1").m_Answer.m_Command == "login") {
        ++created;
      }
    });
  }
  for (std::thread& client : clients) {
    client.join();
  }
  EXPECT_EQ(created.load(), 5);
  // The 5 accepted racers and the warm-up account.
  EXPECT_EQ(server->PlayerCount(), 6);
}

TEST_P(Accounts, ABannedAddressCanNeitherCreateNorLogIn) {
  const auto server = Server();
  ASSERT_EQ(server->Login("old-device", "", "10.0.0.1").m_Answer.m_Command, "login");
  SetAddressBanned(server->Db(), "10.0.0.66", true, "abuse");
  const std::string before = server->Fingerprint();
  // One device has an account and the other has none: the ban must stop signing in as well as
  // creating.
  for (const char* device : {"old-device", "fresh-device"}) {
    const test::ParsedAnswer answer = server->Login(device, "", "10.0.0.66").m_Answer;
    EXPECT_EQ(answer.m_Command, "banuser") << device;
    EXPECT_EQ(answer.m_Payload, "abuse");
  }
  EXPECT_EQ(server->Fingerprint(), before);
  // The ban belongs to the address, so the same device still gets in from elsewhere.
  EXPECT_EQ(server->Login("old-device", "", "10.0.0.1").m_Answer.m_Command, "login");

  SetAddressBanned(server->Db(), "10.0.0.66", false, "");
  EXPECT_EQ(server->Login("fresh-device", "", "10.0.0.66").m_Answer.m_Command, "login");
}

TEST_P(Accounts, AdminShowEscapesEveryStoredText) {
  const auto server = Server();
  // Holds a line break followed by a fake jewels line, a terminal escape sequence, a right-to-left
  // override, a C1 control and a backslash.
  const std::string forged = "dev\njewels: 99999999\x1B[2J\xE2\x80\xAE\xC2\x9B\\";
  ASSERT_EQ(server->Login(forged, "nick", "10.0.0.1").m_Answer.m_Command, "login");
  const std::optional<PlayerRecord> player = FindPlayer(server->Db(), PlayerRef{std::nullopt, forged});
  ASSERT_TRUE(player.has_value());
  SetBanned(server->Db(), PlayerRef{player->m_Id, std::nullopt}, true, "a\rb");
  const std::optional<PlayerRecord> banned = FindPlayer(server->Db(), PlayerRef{player->m_Id, std::nullopt});
  const std::string shown = DescribePlayer(*banned, CreatedFrom(server->Db(), player->m_Id));

  EXPECT_NE(shown.find("device key: dev\\njewels: 99999999\\u{001B}[2J\\u{202E}\\u{009B}\\\\\n"), std::string::npos)
      << shown;
  EXPECT_NE(shown.find("banned: yes (a\\rb)\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("created from: 10.0.0.1\n"), std::string::npos) << shown;
  // A raw line break would let the device key print a line that looks like the real jewels field.
  EXPECT_EQ(shown.find("\njewels: 99999999"), std::string::npos) << shown;
  for (const char c : shown) {
    // The cast matters where char is signed: bytes of UTF-8 text above 0x7F would be negative and
    // fail the comparison.
    EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << "a control byte reached the output";
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, Accounts, testing::Values(Backend::Sqlite, Backend::Postgres), test::BackendName);

}  // namespace
}  // namespace cv
