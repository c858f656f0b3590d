// login and getcharinfo through the endpoint: the 40-field answer, sessions, bans, day roll-over.
#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "server/admin/AdminCommands.h"
#include "server/game/PlayerRepository.h"

namespace cv {
namespace {

using protocol::Login;
using test::ServerHarness;

// Builds the text of a list in which each entry is zero: 3 gives "0,0,0", and 0 gives an empty
// text. No comma follows the last entry.
std::string Zeros(std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out += i == 0 ? "0" : ",0";
  }
  return out;
}

// Counts the commas and adds one, so "1,0,0" gives 3. An empty text also gives 1, so the result
// does not tell an empty list from a single entry.
std::size_t CountPieces(std::string_view list) {
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1;
}

TEST(Login, ANewPlayerGetsFortyFieldsWithTheStartValues) {
  ServerHarness server;
  const test::LoginResult login = server.Login("a1b2c3d4e5");
  ASSERT_EQ(login.m_Answer.m_Command, "login");
  ASSERT_EQ(login.m_Answer.m_Code, "1");
  ASSERT_EQ(login.m_Answer.m_Records.size(), 1u);
  // The size is asserted before the fields are looked up by name, so a record of the wrong length
  // stops the test here.
  ASSERT_EQ(login.m_Answer.m_Records[0].size(), Login::Record::kSize);
  const auto f = test::Fields<Login::Record>(login.m_Answer.m_Records[0]);
  const GameTableManager& tables = test::ShippedTables();

  // The default nickname ends in the first four characters of the device id.
  EXPECT_EQ(f["NickName"], "NoNamea1b2");
  EXPECT_EQ(f["UserID"], "1");
  EXPECT_EQ(f["RecomCode"].size(), 8u);
  EXPECT_EQ(f["SecurityCode"].size(), 16u);
  // The key must be positive and fit a signed 32-bit integer, so both ends of the range are
  // checked.
  EXPECT_GT(std::stoll(std::string(f["LoginKey"])), 0);
  EXPECT_LE(std::stoll(std::string(f["LoginKey"])), 2147483647);
  EXPECT_EQ(f["HaveJewel"], "500");
  // State lists hold one entry for each row of their game table. The expected lengths come from
  // the loaded tables, so adding a row does not break the test.
  EXPECT_EQ(CountPieces(f["BuyItemState"]), tables.m_ITM.size());
  EXPECT_EQ(f["BuyItemState"].substr(0, 2), "1,");  // the first item is free, so owned from the start
  EXPECT_EQ(f["ShopBuyState"], Zeros(tables.m_SHT.size()));
  EXPECT_EQ(f["AlbaCntState"], Zeros(tables.m_ALB.size()));
  EXPECT_EQ(f["AlbaIndex"], "-1");
  EXPECT_EQ(f["AlbaEndTime"], "0");
  EXPECT_EQ(f["ServerTime"], std::to_string(test::kTestNow));
  EXPECT_EQ(f["TodayAlbaCnt"], "0");
  EXPECT_LE(std::stod(std::string(f["LeastVersion"])), 8.0);
  EXPECT_EQ(CountPieces(f["DayMissionCntState"]), tables.m_DAY.size());
  // Finding no character other than "0" and "," means that each mission count is zero. The number
  // of entries is checked separately just above.
  EXPECT_EQ(f["DayMissionCntState"].find_first_not_of("0,"), std::string::npos);
  EXPECT_EQ((std::vector<std::string_view>{f["RandomLeftCnt"], f["SaveLeftCnt"], f["ResetLeftCnt"]}),
            (std::vector<std::string_view>{"5", "3", "5"}));
  // The comma after the third zero matters: it proves that the third entry ends there, where
  // "0,0,0" alone would also match a longer number.
  EXPECT_EQ(f["CosPercentState"].substr(0, 6), "0,0,0,");
  EXPECT_EQ(CountPieces(f["CosPercentState"]), tables.m_COS.size());
  // Integer division gives the whole days in the test clock's time.
  EXPECT_EQ(f["CurDay"], std::to_string(test::kTestNow / 86400));
  EXPECT_EQ(f["DayRewardResetDay"], "0");
  EXPECT_EQ(f["NameChangeTicketCnt"], "1");
  EXPECT_EQ(f["ProfileImgIndex"], "0");
  const protocol::Name<Login::Record> zeros[] = {
      "ContestRewardIndex", "UploadLockEndTime",   "VoteLockEndTime",       "BattleEndTime",      "EvaluationEndTime",
      "BirthYear",          "BirthMonth",          "RandomAdsShowCnt",      "SaveAdsShowCnt",     "ResetAdsShowCnt",
      "TodayVoteCnt",       "TodayBattleCnt",      "TodayContestUploadCnt", "TodayEvaluationCnt", "Google5Star",
      "LobbyShowAdsCnt",    "TodayLobbyShowAdsCnt"};
  // The failure message names the field, since the compared values alone would not show which one
  // was not zero.
  for (const protocol::Name<Login::Record> name : zeros) {
    EXPECT_EQ(f[name], "0") << name.Text();
  }

  // The start jewels went through the ledger.
  const auto ledger = server.Db().Transact(
      TxMode::Read, [](Transaction& tx) { return tx.Query("SELECT delta, balance, reason FROM jewel_ledger", {}); });
  // Exactly one row: the start jewels are booked once, and nothing else touches the balance during
  // a first login.
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].Text(0), "500");
  EXPECT_EQ(ledger[0].Text(2), "start");
}

TEST(Login, ASecondLoginKeepsThePlayerAndMakesTheOldKeyAKeyError) {
  ServerHarness server;
  const test::LoginResult first = server.Login("device-one");
  const test::LoginResult second = server.Login("device-one");
  EXPECT_EQ(second.m_Account, first.m_Account);
  // The account stays but the key changes, so one device has one valid session at a time and the
  // latest login wins.
  EXPECT_NE(second.m_LoginKey, first.m_LoginKey);
  EXPECT_EQ(server.PlayerCount(), 1);

  EXPECT_EQ(server.GetCharInfo(first).m_Command, "keyerror");
  EXPECT_EQ(server.GetCharInfo(second).m_Command, "getcharinfo");
}

TEST(Login, RequestsWithoutAValidSessionAreKeyErrors) {
  ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  const std::string select(protocol::kSelectKey), command(protocol::GetCharInfo::kName);
  const std::string userId(protocol::kUserIdKey), account(protocol::kUserIdLoginKey), key(protocol::kLoginKey);
  // Each case fails to prove a session in its own way: an account sent without a value, a wrong
  // key, an unknown account with a real key, a key with a letter after its digits, and no login
  // keys at all.
  const FlatJsonMembers cases[] = {
      {{select, command}, {userId, login.m_Account}, {account, std::nullopt}, {key, "-1"}},
      {{select, command}, {account, login.m_Account}, {key, "-1"}},
      {{select, command}, {account, "999"}, {key, login.m_LoginKey}},
      {{select, command}, {account, login.m_Account}, {key, "12x"}},
      {{select, command}},
  };
  for (const FlatJsonMembers& request : cases) {
    EXPECT_EQ(server.Call(request).m_Command, "keyerror") << WriteFlatJson(request);
  }
  // Keys that prove one account do not reach another one's data.
  const test::LoginResult other = server.Login("device-two");
  // The session is valid here, but UserID asks for another player. The answer is therefore an
  // error and not a key error, which is kept for sessions that are not proved.
  const test::ParsedAnswer crossed =
      server.Call({{select, command}, {userId, other.m_Account}, {account, login.m_Account}, {key, login.m_LoginKey}});
  EXPECT_EQ(crossed.m_Command, "error");
}

TEST(Login, BannedPlayersGetBanUserAtLoginAndOnEveryRequest) {
  ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  ASSERT_TRUE(SetBanned(server.Db(), PlayerRef{std::nullopt, "device-one"}, true, "cheating"));
  // Taken after the ban, which writes to the database itself. The refused login and the refused
  // request must then leave the data unchanged.
  const std::string before = server.Fingerprint();

  const test::ParsedAnswer atLogin = server.Login("device-one").m_Answer;
  EXPECT_EQ(atLogin.m_Command, "banuser");
  EXPECT_EQ(atLogin.m_Payload, "cheating");
  // This session was opened before the ban, so the ban has to be looked up on each request and not
  // just at login.
  EXPECT_EQ(server.GetCharInfo(login).m_Command, "banuser");
  EXPECT_EQ(server.Fingerprint(), before);

  // The ban named the player by device id, while lifting it uses the account number. PlayerRef
  // carries one of the two and leaves the other empty.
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
  EXPECT_EQ(test::Fields<Login::Record>(login.m_Answer.m_Records[0])["NickName"], korean);
}

TEST(Login, ANewDayClearsTheDailyCountersAndTheMissions) {
  ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  const std::int64_t id = std::stoll(login.m_Account);
  // Writes daily values together with random_left, which is not daily, so the later checks can
  // tell what the new day clears from what it keeps.
  server.Db().Transact(TxMode::Write, [&](Transaction& tx) {
    tx.Exec(
        "UPDATE players SET today_vote_cnt = 4, today_alba_cnt = 2, random_left = 9, mission_state = '3,-1' "
        "WHERE id = $1",
        {id});
  });
  // An hour later must still be the same day, so this step relies on kTestNow not lying in the
  // last hour of its day.
  server.SetNow(test::kTestNow + 3600);
  const std::vector<std::string> sameDayRecord = server.Login("device-one").m_Answer.m_Records.at(0);
  const auto sameDay = test::Fields<Login::Record>(sameDayRecord);
  EXPECT_EQ(sameDay["TodayVoteCnt"], "4");
  // The list comes back as stored although it was written by hand, so a login on the same day does
  // not rebuild it.
  EXPECT_EQ(sameDay["DayMissionCntState"], "3,-1");

  // Exactly 86400 seconds after the start the day number is one higher, whatever the time of day,
  // and this login must do the clearing.
  server.SetNow(test::kTestNow + 86400);
  const std::vector<std::string> nextDayRecord = server.Login("device-one").m_Answer.m_Records.at(0);
  const auto nextDay = test::Fields<Login::Record>(nextDayRecord);
  EXPECT_EQ(nextDay["TodayVoteCnt"], "0");
  EXPECT_EQ(nextDay["TodayAlbaCnt"], "0");
  EXPECT_EQ(nextDay["RandomLeftCnt"], "9");  // free tries are not daily
  EXPECT_EQ(nextDay["DayMissionCntState"].find_first_not_of("0,"), std::string::npos);
  EXPECT_EQ(nextDay["CurDay"], std::to_string(test::kTestNow / 86400 + 1));
}

TEST(GetCharInfo, AnswersNoRecordsOrTheSavedCostumesAsStored) {
  ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  const test::ParsedAnswer empty = server.GetCharInfo(login);
  EXPECT_EQ(empty.m_Command, "getcharinfo");
  // Having no costumes is a success with an empty payload, not a refusal.
  EXPECT_EQ(empty.m_Code, "1");
  EXPECT_EQ(empty.m_Payload, "");
  EXPECT_TRUE(empty.m_Records.empty());

  const std::int64_t id = std::stoll(login.m_Account);
  const auto [first, second] = server.Db().Transact(TxMode::Write, [&](Transaction& tx) {
    // The first insert has its own statement because C++ does not fix the order in which function
    // arguments are evaluated. With both calls inside std::pair the ids could come out swapped.
    const std::int64_t older = PlayerRepository::AddCostume(tx, id, "1,1001,,3001", 0);
    return std::pair(older, PlayerRepository::AddCostume(tx, id, "2,1002,2001,3002", 0));
  });
  const test::ParsedAnswer saved = server.GetCharInfo(login);
  // A backtick separates id and costume, and "&" ends each record, the last one too. That final
  // "&" must not be read as a third, empty record. The empty piece in "1,1001,,3001" has to
  // survive as well.
  EXPECT_EQ(saved.m_Payload, std::to_string(first) + "`1,1001,,3001&" + std::to_string(second) + "`2,1002,2001,3002&");
  ASSERT_EQ(saved.m_Records.size(), 2u);
  EXPECT_EQ(test::Fields<protocol::GetCharInfo::Record>(saved.m_Records[0])["CostumeIndex"], "1,1001,,3001");
}

}  // namespace
}  // namespace cv
