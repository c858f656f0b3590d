// Seeded fuzzing of every command the server answers, on SQLite and PostgreSQL: valid requests mutated
// in the form field, the Base64, the cipher text, the JSON text and the sealed values. No body crashes
// the server, every malformed one gets the one constant answer, a refused one changes nothing, and the
// wallet holds: jewels equal the ledger, nothing negative, no item charged twice.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "PlayerSession.h"
#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"
#include "server/game/WalletAudit.h"

namespace cv {
namespace {

using test::Backend;
using test::ServerHarness;

constexpr std::uint64_t kSeed = 20251223;
constexpr int kBodiesPerBackend = 10000;

// Values a client could put in any key: out of range, not strict integers, not text at all.
const std::optional<std::string> kNastyValues[] = {
    std::nullopt,
    "",
    "0",
    "-1",
    "1",
    "007",
    "-0",
    "+1",
    " 1",
    "1 ",
    "1e3",
    "0x10",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775808",
    "99999999999999999999999999999999",
    "-99999999",
    "2147483648",
    std::string("1\0002", 3),
    std::string("\xff\xfe", 2),
    std::string("\xc0\x80", 2),
    std::string("\xed\xa0\x80", 3),
    std::string(5000, '9'),
    "1,1,1",
    "&`?",
    "'; DROP TABLE players; --",
};

class Fuzz : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      CV_SKIP_WITHOUT_POSTGRES();
    }
    // No throttles, locks or account bounds in the way: every body reaches the commands.
    ThrottleLimits limits;
    limits.m_PerAddress = {1e9, 1e9};
    limits.m_PerPlayer = {1e9, 1e9};
    LoginKeyLimits keyLimits;
    keyLimits.m_WrongKeysPerAccount = keyLimits.m_WrongKeysPerAddress = std::int64_t{1} << 40;
    m_server = std::make_unique<ServerHarness>(GetParam(), limits, keyLimits, AccountLimits{0});
    m_login = m_server->Login(kDevice, "Fuzzer");
    ASSERT_FALSE(m_login.m_Account.empty());
    m_id = std::stoll(m_login.m_Account);
    // Enough jewels that many purchases go through.
    m_server->Db().Transact(TxMode::Write, [&](Transaction& tx) {
      EXPECT_TRUE(Wallet::Move(tx, m_id, 1000000, "test", "test", 0).has_value());
    });
    m_malformed = m_server->Server().Handle("", ServerHarness::kClientAddress);
  }

  static constexpr const char* kDevice = "fuzz-device";

  // A valid request of one of the commands, with this session's keys.
  FlatJsonMembers ValidRequest() {
    const std::string& me = m_login.m_Account;
    const auto& items = test::ShippedTables().m_ITM;
    const std::string item = std::to_string(items.at(m_random() % items.size())->index);
    FlatJsonMembers members;
    switch (m_random() % 7) {
      case 0:
        return test::LoginMembers(kDevice, "Fuzzer");
      case 1:
        members = protocol::MakeRequest<protocol::GetCharInfo>({{"UserID", me}});
        break;
      case 2:
        members = protocol::MakeRequest<protocol::BuyItem>(
            {{"UserID", me}, {"Ads", m_random() % 2 ? "1" : "0"}, {"BuyItemIndex", item}});
        break;
      case 3: {
        const auto count = [this] { return std::to_string(m_random() % 4); };
        members = protocol::MakeRequest<protocol::UpdateAdsTry>({{"UserID", me},
                                                                 {"RandomLeftCnt", count()},
                                                                 {"SaveLeftCnt", count()},
                                                                 {"ResetLeftCnt", count()},
                                                                 {"RandomAdsShowCnt", count()},
                                                                 {"SaveAdsShowCnt", count()},
                                                                 {"ResetAdsShowCnt", count()}});
        break;
      }
      case 4:
        members = protocol::MakeRequest<protocol::SaveCostume>({{"UserID", me}, {"CostumeIndex", DefaultCostume()}});
        break;
      case 5:
        members = protocol::MakeRequest<protocol::DeleteCostume>(
            {{"UserID", me}, {"DeleteCostumeIndex", std::to_string(1 + m_random() % 20)}});
        break;
      default:
        members = protocol::MakeRequest<protocol::LobbyAdsReward>({{"UserID", me}});
        break;
    }
    return test::WithLoginKeys(std::move(members), me, m_login.m_LoginKey);
  }

  static std::string DefaultCostume() {
    std::string out;
    for (const auto& category : test::ShippedTables().m_CAT) {
      out += (out.empty() ? "" : ",") + std::to_string(category->m_DefaultItemIndex);
    }
    return out;
  }

  std::size_t Below(std::size_t n) { return n == 0 ? 0 : m_random() % n; }
  char AnyByte() { return static_cast<char>(m_random() % 256); }

  // One random edit of a text: a flipped, dropped, inserted or repeated byte, or the text cut short.
  std::string Mutate(std::string text, std::string_view alphabet = {}) {
    const std::size_t at = Below(text.size());
    const char replacement = alphabet.empty() ? AnyByte() : alphabet[Below(alphabet.size())];
    switch (m_random() % 5) {
      case 0:
        if (!text.empty()) text[at] = replacement;
        break;
      case 1:
        if (!text.empty()) text.erase(at, 1 + Below(3));
        break;
      case 2:
        text.insert(at, 1, replacement);
        break;
      case 3:
        text.insert(at, text.substr(at, 1 + Below(8)));
        break;
      default:
        text.resize(Below(text.size()));
        break;
    }
    return text;
  }

  // The JSON text with damage a parser must survive.
  std::string MutateJson(std::string json) {
    static const std::string kInserts[] = {std::string(1, '\0'),
                                           "\xff",
                                           "\xc0\x80",
                                           "\x80",
                                           "\xed\xa0\x80",
                                           "\"",
                                           "\\",
                                           "\\u0000",
                                           "\\ud800",
                                           "{",
                                           "}",
                                           ",",
                                           ":",
                                           "null",
                                           "99999999999999999999999999",
                                           "-0",
                                           "007",
                                           "1e999",
                                           "[]",
                                           "{\"a\":1}"};
    switch (m_random() % 6) {
      case 0:
        json.resize(Below(json.size()));  // cut short
        break;
      case 1: {
        // A key given twice: the first or the last one could be believed.
        const std::size_t comma = json.find(',');
        const std::string dup = "\"UserID\":\"" + std::to_string(m_id + 1) + "\",";
        json.insert(comma == std::string::npos ? 1 : comma + 1, dup);
        break;
      }
      case 2: {
        // A number, not a text, where the value goes.
        const std::size_t colon = json.rfind(':');
        if (colon != std::string::npos) {
          const std::size_t end = json.find_first_of(",}", colon);
          json.replace(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1,
                       m_random() % 2 ? "12345678901234567890123" : "0012");
        }
        break;
      }
      case 3:
        json.insert(Below(json.size()), kInserts[Below(std::size(kInserts))]);
        break;
      default:
        json = Mutate(std::move(json));
        break;
    }
    return json;
  }

  // The valid request's members with one value replaced, dropped, repeated or a key added.
  FlatJsonMembers MutateValues(FlatJsonMembers members) {
    const std::size_t at = Below(members.size());
    switch (m_random() % 5) {
      case 0:
      case 1:
        members[at].second = kNastyValues[Below(std::size(kNastyValues))];
        break;
      case 2:
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 3:
        members.insert(members.begin() + static_cast<std::ptrdiff_t>(Below(members.size() + 1)),
                       {members[at].first, kNastyValues[Below(std::size(kNastyValues))]});
        break;
      default:
        members.emplace_back(m_random() % 2 ? "HaveJewel" : "Price", "99999999");
        break;
    }
    return members;
  }

  // A body of the valid request damaged at one layer, chosen at random.
  std::string NextBody() {
    const FlatJsonMembers valid = ValidRequest();
    const EnvelopeCipher cipher = test::TestCipher();
    static constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    switch (m_random() % 6) {
      case 0: {
        // The form: the field's name, its escapes, the separators.
        std::string body = test::RequestBody(valid);
        if (m_random() % 3 == 0) {
          return m_random() % 2 ? "dat" + body.substr(4) : body + "&data=" + body.substr(5);
        }
        return Mutate(std::move(body), std::string_view("=&%+zZ0 \0\xff", 10));
      }
      case 1:
        return FormEncode({{"data", Mutate(cipher.Seal(WriteFlatJson(valid)), kBase64)}});
      case 2: {
        std::string bytes = Base64Decode(cipher.Seal(WriteFlatJson(valid))).value();
        for (std::size_t n = 1 + Below(3); n > 0; --n) {
          if (m_random() % 3 == 0) {
            bytes = Mutate(std::move(bytes));
          } else if (!bytes.empty()) {
            bytes[Below(bytes.size())] ^= static_cast<char>(1 + m_random() % 255);
          }
        }
        return FormEncode({{"data", Base64Encode(bytes)}});
      }
      case 3:
        return FormEncode({{"data", cipher.Seal(MutateJson(WriteFlatJson(valid)))}});
      case 4:
        return test::RequestBody(valid);  // unchanged: the session keeps moving
      default:
        return test::RequestBody(MutateValues(valid));
    }
  }

  // Every player's jewels are their ledger's sum, no balance is negative, no item was charged twice.
  void ExpectWalletHolds(int body) {
    m_server->Db().Transact(TxMode::Read, [&](Transaction& tx) {
      for (const WalletBreach& breach : AuditWallets(tx)) {
        ADD_FAILURE() << breach.m_Rule << " (" << breach.m_Rows << " rows) after body " << body;
      }
    });
  }

  const LogCapture m_quiet;
  std::unique_ptr<ServerHarness> m_server;
  test::LoginResult m_login;
  std::int64_t m_id = 0;
  EndpointReply m_malformed;
  std::mt19937_64 m_random{kSeed};
};

TEST_P(Fuzz, MutatedRequestsOfEveryCommandKeepTheMoneyRules) {
  const RequestCodec codec(test::TestCipher());
  const auto started = std::chrono::steady_clock::now();
  int malformed = 0, refused = 0, accepted = 0;
  std::string before = m_server->Fingerprint();
  for (int i = 0; i < kBodiesPerBackend; ++i) {
    const std::string body = NextBody();
    const EndpointReply reply = m_server->Server().Handle(body, ServerHarness::kClientAddress);
    const std::string after = m_server->Fingerprint();
    // The codec says what is malformed; the endpoint must answer all of it alike and change nothing.
    const auto decoded = codec.DecodeBody(body);
    if (std::holds_alternative<std::string>(decoded)) {
      ++malformed;
      EXPECT_EQ(reply.m_Status, m_malformed.m_Status) << "body " << i;
      EXPECT_EQ(reply.m_Body, m_malformed.m_Body) << "body " << i;
      EXPECT_EQ(after, before) << "body " << i;
    } else {
      ASSERT_EQ(reply.m_Status, 200) << "body " << i;
      const std::optional<std::string> line = test::TestCipher().Open(reply.m_Body);
      ASSERT_TRUE(line.has_value()) << "body " << i;
      const test::ParsedAnswer answer = test::ParseAnswerLine(*line);
      EXPECT_EQ(answer.m_Payload.find("could not complete"), std::string::npos) << "body " << i << ": " << *line;
      const Request& request = std::get<Request>(decoded);
      if (answer.m_Command != request.Command() || answer.m_Code == "0") {
        ++refused;
        EXPECT_EQ(after, before) << "body " << i << ": " << *line;
      } else {
        ++accepted;
      }
      // A login that went through gave the device a new key.
      if (answer.m_Command == protocol::Login::kName && !answer.m_Records.empty() &&
          answer.m_Records[0].size() == protocol::Login::Record::kSize) {
        const auto fields = test::Fields<protocol::Login::Record>(answer.m_Records[0]);
        if (fields["UserID"] == m_login.m_Account) {
          m_login.m_LoginKey = fields["LoginKey"];
        }
      }
    }
    before = after;
    if (i % 500 == 499) {
      ExpectWalletHolds(i);
    }
  }
  ExpectWalletHolds(kBodiesPerBackend);
  // Every kind of answer was reached, so the checks above were exercised.
  EXPECT_GT(malformed, kBodiesPerBackend / 10);
  EXPECT_GT(refused, kBodiesPerBackend / 10);
  EXPECT_GT(accepted, kBodiesPerBackend / 10);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d bodies in %.1f s: %d malformed, %d refused, %d accepted\n", kBodiesPerBackend, seconds, malformed,
              refused, accepted);
}

INSTANTIATE_TEST_SUITE_P(Backends, Fuzz, testing::Values(Backend::Sqlite, Backend::Postgres), test::BackendName);

}  // namespace
}  // namespace cv
