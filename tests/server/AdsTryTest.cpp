// updateadstry: reported try counters kept only as far as the server granted them (start values, its
// own grants, a bounded number of advertisement views a day), on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include "PlayerSession.h"
#include "protocol/GameRules.h"
#include "server/game/TryCounters.h"

namespace cv {
namespace {

using test::Backend;
using test::PlayerSession;
using test::ServerHarness;

constexpr std::int64_t kPer = protocol::kTriesPerAdvertisement;
constexpr std::int64_t kLimit = rules::kTryAdsDailyLimit;

// Checks the rule without a database. Each new advertisement view raises the ceiling by kPer
// tries, and tries above the ceiling are cut to it. With 5 tries and 2 views stored, reporting 6 +
// kPer tries and 3 views keeps 5 + kPer and is marked as clamped.
TEST(TryReport, KeepsSpendingAndAdvertisementViewsAndHoldsBackTheRest) {
  struct Case {
    const char* m_Name;
    std::int64_t m_ViewsToday;
    std::int64_t m_ReportedLeft, m_ReportedAds;  // against 5 tries left and 2 advertisements stored
    std::int64_t m_KeptLeft, m_KeptAds;
    bool m_Clamped;
  };
  // The daily limit cuts views before tries: with one view left, a report of 7 views and 5 + 5 *
  // kPer tries keeps 3 views and 5 + kPer tries. A lowered view count goes back to the stored 2
  // and so cannot justify extra tries.
  const Case cases[] = {
      {"unchanged", 0, 5, 2, 5, 2, false},
      {"a try spent", 0, 4, 2, 4, 2, false},
      {"all spent", 0, 0, 2, 0, 2, false},
      {"raised without an advertisement", 0, 50, 2, 5, 2, true},
      {"one advertisement", 0, 5 + kPer, 3, 5 + kPer, 3, false},
      {"one advertisement, then a try spent", 0, 4 + kPer, 3, 4 + kPer, 3, false},
      {"one advertisement, raised more", 0, 6 + kPer, 3, 5 + kPer, 3, true},
      {"two advertisements in one report", 0, 5 + 2 * kPer, 4, 5 + 2 * kPer, 4, false},
      {"advertisement count lowered", 0, 5, 0, 5, 2, true},
      {"lowered count, raised tries", 0, 5 + kPer, 1, 5, 2, true},
      {"one view left today", kLimit - 1, 5 + 5 * kPer, 7, 5 + kPer, 3, true},
      {"no view left today", kLimit, 5 + kPer, 3, 5, 2, true},
  };
  for (const Case& c : cases) {
    const TryCounters stored{{5, 5, 5}, {2, 2, 2}};
    const TryCounters reported{{c.m_ReportedLeft, c.m_ReportedLeft, c.m_ReportedLeft},
                               {c.m_ReportedAds, c.m_ReportedAds, c.m_ReportedAds}};
    // The same numbers go to all three kinds of tries, so one case checks random, save and reset
    // alike.
    const TryReport report = ReconcileTryReport(stored, reported, {c.m_ViewsToday, c.m_ViewsToday, c.m_ViewsToday});
    EXPECT_EQ(report.m_Kept.m_Left, (TryValues{c.m_KeptLeft, c.m_KeptLeft, c.m_KeptLeft})) << c.m_Name;
    EXPECT_EQ(report.m_Kept.m_AdsSeen, (TryValues{c.m_KeptAds, c.m_KeptAds, c.m_KeptAds})) << c.m_Name;
    // The views to charge to the day are the kept count less the 2 already stored, which is 0 when
    // the reported count was lowered.
    EXPECT_EQ(report.m_NewViews, (TryValues{c.m_KeptAds - 2, c.m_KeptAds - 2, c.m_KeptAds - 2})) << c.m_Name;
    EXPECT_EQ(report.m_Clamped, c.m_Clamped) << c.m_Name;
  }
}

class AdsTry : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
    m_server = std::make_unique<ServerHarness>(GetParam());
    // The session is opened on the server, so the server has to exist first. The members are
    // declared in the same order, which destroys the session before the server.
    m_player = std::make_unique<PlayerSession>(*m_server, "tries-device");
  }

  // The six counters in the request's order (the answer's too): random, save, reset tries left, then
  // their advertisements. Fewer counters leave the last keys out.
  test::ParsedAnswer Report(const std::vector<std::string>& counters) {
    FlatJsonMembers keys;
    // Takes at most six counters, since name i + 1 must lie within the request's key list.
    for (std::size_t i = 0; i < counters.size(); ++i) {
      keys.emplace_back(protocol::UpdateAdsTry::KeyNames::kNames[i + 1], counters[i]);  // after UserID
    }
    return m_player->SendAsIs(protocol::UpdateAdsTry::kName, keys);
  }

  // The login's six counters: what the next session starts from.
  std::vector<std::string> CountersAtLogin() {
    // Replaces the fixture's session with a new login of the same device, so later reports in the
    // test go out through this one.
    m_player = std::make_unique<PlayerSession>(*m_server, "tries-device");
    const auto fields = m_player->LoginFields();
    return {std::string(fields["RandomLeftCnt"]),  std::string(fields["SaveLeftCnt"]),
            std::string(fields["ResetLeftCnt"]),   std::string(fields["RandomAdsShowCnt"]),
            std::string(fields["SaveAdsShowCnt"]), std::string(fields["ResetAdsShowCnt"])};
  }

  std::unique_ptr<ServerHarness> m_server;
  std::unique_ptr<PlayerSession> m_player;
};

TEST_P(AdsTry, AForgedCounterIsNotRaised) {
  // A new account holds 5, 3 and 5 tries and no views. Raising the tries without a view is cut
  // back to those values, and code 2 tells the client that its numbers were changed.
  const test::ParsedAnswer forged = Report({"50", "30", "50", "0", "0", "0"});
  EXPECT_EQ(forged.m_Command, "updateadstry");
  EXPECT_EQ(forged.m_Code, "2");
  EXPECT_EQ(forged.m_Records, (std::vector<std::vector<std::string>>{{"5", "3", "5", "0", "0", "0"}}));
  EXPECT_EQ(CountersAtLogin(), (std::vector<std::string>{"5", "3", "5", "0", "0", "0"}));
}

TEST_P(AdsTry, SpentTriesAndWatchedAdvertisementsAreKept) {
  // A save advertisement (+3 saves), then a random costume and a reset.
  EXPECT_EQ(Report({"5", "6", "5", "0", "1", "0"}).m_Code, "1");
  // The view count stays at 1 and the tries only go down, so this report is accepted as sent with
  // code 1.
  const test::ParsedAnswer spent = Report({"4", "6", "4", "0", "1", "0"});
  EXPECT_EQ(spent.m_Code, "1");
  EXPECT_EQ(spent.m_Records, (std::vector<std::vector<std::string>>{{"4", "6", "4", "0", "1", "0"}}));
  EXPECT_EQ(CountersAtLogin(), (std::vector<std::string>{"4", "6", "4", "0", "1", "0"}));
}

TEST_P(AdsTry, AdvertisementViewsCountAgainstTheDayAndServerGrantsRaiseTheCeiling) {
  // Claims 20 more views than one day allows. The 1000 tries sent with it are above what those
  // views can earn, so the answer shows the exact ceiling.
  const std::string many = std::to_string(kLimit + 20);
  const test::ParsedAnswer first = Report({"1000", "3", "5", many, "0", "0"});
  EXPECT_EQ(first.m_Code, "2");
  // Only kLimit views count today, each worth kPer tries, on top of the 5 the account began with.
  EXPECT_EQ(first.m_Records.at(0),
            (std::vector<std::string>{std::to_string(5 + kLimit * kPer), "3", "5", std::to_string(kLimit), "0", "0"}));
  // Sending the report again on the same day gains nothing, because the day's views are used up.
  EXPECT_EQ(test::Fields<protocol::UpdateAdsTry::Record>(
                Report({"1000", "3", "5", many, "0", "0"}).m_Records.at(0))["RandomLeftCnt"],
            std::to_string(5 + kLimit * kPer));

  // The next day opens room again.
  m_server->SetNow(test::kTestNow + 86400);
  // kLimit views are already stored, so the same report now contains 20 new ones, and these fit in
  // the new day. The view count is then kept as sent, while 1000 is still cut to the ceiling.
  const std::string random = std::to_string(5 + (kLimit + 20) * kPer);
  EXPECT_EQ(Report({"1000", "3", "5", many, "0", "0"}).m_Records.at(0),
            (std::vector<std::string>{random, "3", "5", many, "0", "0"}));

  // Tries the server grants itself (a job's reward, a shop offer) pass the next report.
  m_server->Db().Transact(TxMode::Write, [&](Transaction& tx) { GrantTries(tx, m_player->Id(), {100, 10, 10}); });
  // The grant raises the stored tries by 100, 10 and 10, giving 3 + 10 = 13 saves and 5 + 10 = 15
  // resets. The client may now report them without any new view.
  const std::string randomGranted = std::to_string(5 + (kLimit + 20) * kPer + 100);
  const test::ParsedAnswer granted = Report({randomGranted, "13", "15", many, "0", "0"});
  EXPECT_EQ(granted.m_Code, "1");
  EXPECT_EQ(granted.m_Records.at(0), (std::vector<std::string>{randomGranted, "13", "15", many, "0", "0"}));
}

TEST_P(AdsTry, MalformedCountersChangeNothing) {
  // A missing counter, negative numbers, a letter, an empty value, and 2147483648, which is one
  // more than a signed 32-bit integer holds.
  const std::vector<std::vector<std::string>> cases = {
      {"5", "3", "5", "0", "0"},      {"-1", "3", "5", "0", "0", "0"}, {"5", "3", "5", "0", "0", "-1"},
      {"5", "x", "5", "0", "0", "0"}, {"5", "3", "", "0", "0", "0"},   {"2147483648", "3", "5", "0", "0", "0"},
  };
  const std::string before = m_player->State();
  for (const std::vector<std::string>& counters : cases) {
    EXPECT_EQ(Report(counters).m_Command, "error") << counters.size() << " " << counters[0] << counters[2];
  }
  // Compared after all the cases, so a partial write by one of them would show.
  EXPECT_EQ(m_player->State(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdsTry, testing::Values(Backend::Sqlite, Backend::Postgres), test::BackendName);

}  // namespace
}  // namespace cv
