// login and getcharinfo through the endpoint: the 40-field answer, sessions, bans, day roll-over.
#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "server/admin/AdminCommands.h"
#include "server/game/PlayerRepository.h"

namespace cv {
namespace {

using test::ServerHarness;

std::string Zeros(std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out += i == 0 ? "0" : ",0";
  }
  return out;
}

std::size_t CountPieces(const std::string& list) { return static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1; }

TEST(Login, ANewPlayerGetsFortyFieldsWithTheStartValues) {
  ServerHarness server;
  const test::LoginResult login = server.Login("a1b2c3d4e5");
  ASSERT_EQ(login.m_Answer.m_Command, "login");
  ASSERT_EQ(login.m_Answer.m_Code, "1");
  ASSERT_EQ(login.m_Answer.m_Records.size(), 1u);
  const std::vector<std::string>& f = login.m_Answer.m_Records[0];
  ASSERT_EQ(f.size(), 40u);
  const GameTableManager& tables = test::ShippedTables();

  EXPECT_EQ(f[0], "NoNamea1b2");
  EXPECT_EQ(f[1], "1");
  EXPECT_EQ(f[2].size(), 8u);
  EXPECT_EQ(f[3].size(), 16u);
  EXPECT_GT(std::stoll(f[4]), 0);
  EXPECT_LE(std::stoll(f[4]), 2147483647);
  EXPECT_EQ(f[5], "500");
  EXPECT_EQ(CountPieces(f[6]), tables.m_ITM.size());
  EXPECT_EQ(f[6].substr(0, 2), "1,");  // the first item is free, so owned from the start
  EXPECT_EQ(f[7], Zeros(tables.m_SHT.size()));
  EXPECT_EQ(f[8], Zeros(tables.m_ALB.size()));
  EXPECT_EQ(f[9], "-1");
  EXPECT_EQ(f[10], "0");
  EXPECT_EQ(f[11], std::to_string(test::kTestNow));
  EXPECT_EQ(f[13], "0");
  EXPECT_LE(std::stod(f[14]), 8.0);
  EXPECT_EQ(CountPieces(f[21]), tables.m_DAY.size());
  EXPECT_EQ(f[21].find_first_not_of("0,"), std::string::npos);
  EXPECT_EQ((std::vector<std::string>{f[22], f[23], f[24]}), (std::vector<std::string>{"5", "3", "5"}));
  EXPECT_EQ(f[32].substr(0, 6), "0,0,0,");
  EXPECT_EQ(CountPieces(f[32]), tables.m_COS.size());
  EXPECT_EQ(f[33], std::to_string(test::kTestNow / 86400));
  EXPECT_EQ(f[34], "0");
  EXPECT_EQ(f[36], "1");
  EXPECT_EQ(f[39], "0");
  for (const std::size_t i : {12u, 15u, 16u, 17u, 18u, 19u, 20u, 25u, 26u, 27u, 28u, 29u, 30u, 31u, 35u, 37u, 38u}) {
    EXPECT_EQ(f[i], "0") << "field " << i;
  }

  // The start jewels went through the ledger.
  const auto ledger = server.Db().Transact(TxMode::Read, [](Transaction& tx) {
    return tx.Query("SELECT delta, balance, reason FROM jewel_ledger", {});
  });
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].Text(0), "500");
  EXPECT_EQ(ledger[0].Text(2), "start");
}

TEST(Login, ASecondLoginKeepsThePlayerAndMakesTheOldKeyAKeyError) {
  ServerHarness server;
  const test::LoginResult first = server.Login("device-one");
  const test::LoginResult second = server.Login("device-one");
  EXPECT_EQ(second.m_Account, first.m_Account);
  EXPECT_NE(second.m_LoginKey, first.m_LoginKey);
  EXPECT_EQ(server.PlayerCount(), 1);

  EXPECT_EQ(server.GetCharInfo(first).m_Command, "keyerror");
  EXPECT_EQ(server.GetCharInfo(second).m_Command, "getcharinfo");
}

TEST(Login, RequestsWithoutAValidSessionAreKeyErrors) {
  ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  const FlatJsonMembers cases[] = {
      {{"select", "getcharinfo"}, {"UserID", login.m_Account}, {"UserIDLoginKey", std::nullopt}, {"LoginKey", "-1"}},
      {{"select", "getcharinfo"}, {"UserIDLoginKey", login.m_Account}, {"LoginKey", "-1"}},
      {{"select", "getcharinfo"}, {"UserIDLoginKey", "999"}, {"LoginKey", login.m_LoginKey}},
      {{"select", "getcharinfo"}, {"UserIDLoginKey", login.m_Account}, {"LoginKey", "12x"}},
      {{"select", "getcharinfo"}},
  };
  for (const FlatJsonMembers& request : cases) {
    EXPECT_EQ(server.Call(request).m_Command, "keyerror") << WriteFlatJson(request);
  }
  // Keys that prove one account do not reach another one's data.
  const test::LoginResult other = server.Login("device-two");
  const test::ParsedAnswer crossed = server.Call(
      {{"select", "getcharinfo"}, {"UserID", other.m_Account}, {"UserIDLoginKey", login.m_Account}, {"LoginKey", login.m_LoginKey}});
  EXPECT_EQ(crossed.m_Command, "error");
}

TEST(Login, BannedPlayersGetBanUserAtLoginAndOnEveryRequest) {
  ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  ASSERT_TRUE(SetBanned(server.Db(), PlayerRef{std::nullopt, "device-one"}, true, "cheating"));
  const std::string before = server.Fingerprint();

  const test::ParsedAnswer atLogin = server.Login("device-one").m_Answer;
  EXPECT_EQ(atLogin.m_Command, "banuser");
  EXPECT_EQ(atLogin.m_Payload, "cheating");
  EXPECT_EQ(server.GetCharInfo(login).m_Command, "banuser");
  EXPECT_EQ(server.Fingerprint(), before);

  ASSERT_TRUE(SetBanned(server.Db(), PlayerRef{std::stoll(login.m_Account), std::nullopt}, false, ""));
  EXPECT_EQ(server.Login("device-one").m_Answer.m_Command, "login");
}

TEST(Login, AKoreanNicknameSentAsEscapesComesBackAsUtf8) {
  ServerHarness server;
  const std::string korean = "\xed\x95\x9c\xea\xb8\x80\xeb\x8b\x89";  // 한글닉
  const std::string json = WriteFlatJson({{"UserNickName", korean}});
  EXPECT_EQ(json, R"({"UserNickName":"\uD55C\uAE00\uB2C9"})");
  const test::LoginResult login = server.Login("device-kr", korean);
  ASSERT_EQ(login.m_Answer.m_Command, "login");
  EXPECT_EQ(login.m_Answer.m_Records[0][0], korean);
}

TEST(Login, ANewDayClearsTheDailyCountersAndTheMissions) {
  ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  const std::int64_t id = std::stoll(login.m_Account);
  server.Db().Transact(TxMode::Write, [&](Transaction& tx) {
    tx.Exec("UPDATE players SET today_vote_cnt = 4, today_alba_cnt = 2, random_left = 9, mission_state = '3,-1' "
            "WHERE id = $1",
            {id});
  });
  server.SetNow(test::kTestNow + 3600);
  std::vector<std::string> sameDay = server.Login("device-one").m_Answer.m_Records.at(0);
  EXPECT_EQ(sameDay[28], "4");
  EXPECT_EQ(sameDay[21], "3,-1");

  server.SetNow(test::kTestNow + 86400);
  std::vector<std::string> nextDay = server.Login("device-one").m_Answer.m_Records.at(0);
  EXPECT_EQ(nextDay[28], "0");
  EXPECT_EQ(nextDay[13], "0");
  EXPECT_EQ(nextDay[22], "9");  // free tries are not daily
  EXPECT_EQ(nextDay[21].find_first_not_of("0,"), std::string::npos);
  EXPECT_EQ(nextDay[33], std::to_string(test::kTestNow / 86400 + 1));
}

TEST(GetCharInfo, AnswersNoRecordsOrTheSavedCostumesAsStored) {
  ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  const test::ParsedAnswer empty = server.GetCharInfo(login);
  EXPECT_EQ(empty.m_Command, "getcharinfo");
  EXPECT_EQ(empty.m_Code, "1");
  EXPECT_EQ(empty.m_Payload, "");
  EXPECT_TRUE(empty.m_Records.empty());

  const std::int64_t id = std::stoll(login.m_Account);
  const auto [first, second] = server.Db().Transact(TxMode::Write, [&](Transaction& tx) {
    const std::int64_t older = PlayerRepository::AddCostume(tx, id, "1,1001,,3001", 0);
    return std::pair(older, PlayerRepository::AddCostume(tx, id, "2,1002,2001,3002", 0));
  });
  const test::ParsedAnswer saved = server.GetCharInfo(login);
  EXPECT_EQ(saved.m_Payload, std::to_string(first) + "`1,1001,,3001&" + std::to_string(second) + "`2,1002,2001,3002&");
  ASSERT_EQ(saved.m_Records.size(), 2u);
  EXPECT_EQ(saved.m_Records[0][1], "1,1001,,3001");
}

}  // namespace
}  // namespace cv
