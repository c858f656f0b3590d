// A game server in the test's process: SQLite in a temporary folder (or a fresh PostgreSQL database),
// the shipped tables, a throw-away key and IV, a clock the test sets; plus the client side of the
// envelope, so tests speak the protocol exactly as the client does.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "../support/GuestRequests.h"
#include "PgTestDatabase.h"
#include "data/GameTableManager.h"
#include "platform/crypto/FormEncoding.h"
#include "platform/crypto/Hex.h"
#include "platform/http/InProcessHttpClient.h"
#include "platform/json/FlatJsonWriter.h"
#include "protocol/Commands.h"
#include "protocol/RecordView.h"
#include "protocol/RequestBuilder.h"
#include "server/Endpoint.h"
#include "server/storage/PostgresStorage.h"
#include "server/storage/SqliteStorage.h"

namespace cv::test {

// Throw-away test material, never used anywhere else.
inline constexpr std::string_view kTestKey = "corvinelle-test-key-0123456789ab";
inline constexpr Aes256Cbc::Iv kTestIv = {0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe,
                                          0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
inline constexpr std::int64_t kTestNow = 1766448000;  // 2025-12-23 00:00:00 UTC

inline std::string TestIvHex() {
  return HexEncode(std::string_view(reinterpret_cast<const char*>(kTestIv.data()), kTestIv.size()));
}
inline EnvelopeCipher TestCipher() { return EnvelopeCipher::Create(kTestKey, kTestIv).value(); }

inline const GameTableManager& ShippedTables() {
  static const std::unique_ptr<GameTableManager> tables = [] {
    auto loaded = std::make_unique<GameTableManager>(ContentFolderTextSource(CORVINELLE_SOURCE_DIR "/content"));
    const std::optional<TableError> error = loaded->LoadGameTable();
    EXPECT_FALSE(error.has_value()) << error->m_Message;
    return loaded;
  }();
  return *tables;
}

// A decrypted answer split the way the client splits it.
struct ParsedAnswer {
  std::string m_Command;
  std::string m_Code;
  std::string m_Payload;
  std::vector<std::vector<std::string>> m_Records;  // the pieces before the final "&", split at "`"
};

inline ParsedAnswer ParseAnswerLine(const std::string& line) {
  ParsedAnswer answer;
  const std::size_t amp = line.find('&');
  const std::string header = line.substr(0, amp);
  const std::size_t question = header.find('?');
  answer.m_Command = header.substr(0, question);
  answer.m_Code = question == std::string::npos ? "" : header.substr(question + 1);
  answer.m_Payload = amp == std::string::npos ? "" : line.substr(amp + 1);
  std::string rest = answer.m_Payload;
  for (std::size_t end; (end = rest.find('&')) != std::string::npos; rest = rest.substr(end + 1)) {
    std::vector<std::string> fields;
    std::string piece = rest.substr(0, end);
    for (std::size_t sep; (sep = piece.find('`')) != std::string::npos; piece = piece.substr(sep + 1)) {
      fields.push_back(piece.substr(0, sep));
    }
    fields.push_back(piece);
    answer.m_Records.push_back(std::move(fields));
  }
  return answer;
}

// A record of the answers here read by field name: Fields<protocol::Login::Record>(record)["HaveJewel"].
template <class FieldList>
protocol::RecordView<FieldList, std::string> Fields(const std::vector<std::string>& record) {
  return protocol::RecordView<FieldList, std::string>(record);
}

// `members` with the login keys the client's envelope appends.
// The form body the client posts for a request dictionary (login keys already in it).
inline std::string RequestBody(const FlatJsonMembers& members) {
  return FormEncode({{"data", TestCipher().Seal(WriteFlatJson(members))}});
}

// A first login of `device` as the client sends it, login keys included.
inline FlatJsonMembers LoginMembers(const std::string& device, const std::string& nickname) {
  return GuestLogin(device, nickname, "test-build");
}

struct LoginResult {
  std::string m_Account;
  std::string m_LoginKey;
  ParsedAnswer m_Answer;
};

enum class Backend { Sqlite, Postgres };

class ServerHarness {
 public:
  static constexpr std::string_view kClientAddress = "127.0.0.1";

  explicit ServerHarness(Backend backend = Backend::Sqlite, ThrottleLimits limits = {}, LoginKeyLimits keyLimits = {},
                         AccountLimits accounts = {}) {
    if (backend == Backend::Postgres) {
      m_pg = std::make_unique<PgTestDatabase>();
      m_storage = std::make_unique<PostgresStorage>(m_pg->Url());
    } else {
      m_storage = std::make_unique<SqliteStorage>(m_folder.Path() / "server.sqlite3");
    }
    m_endpoint = std::make_unique<Endpoint>(*m_storage, ShippedTables(), RequestCodec(TestCipher()), Clock(), limits,
                                            keyLimits, accounts);
  }

  Storage& Db() { return *m_storage; }
  Endpoint& Server() { return *m_endpoint; }

  // A client transport that hands every request to this endpoint in the same process.
  std::unique_ptr<InProcessHttpClient> ClientHttp() {
    return std::make_unique<InProcessHttpClient>([this](const HttpSentRequest& request) {
      const EndpointReply reply = m_endpoint->Handle(request.m_Body, kClientAddress);
      return HttpReply{reply.m_Status, reply.m_Body, {}};
    });
  }
  void SetNow(std::int64_t now) { m_now = now; }
  std::int64_t Now() const { return m_now; }
  // The clock the test sets, for another endpoint on the same database.
  ServerClock Clock() {
    return ServerClock(0, [this] { return m_now.load(); });
  }

  // Posts a request and opens the answer; an HTTP error or an answer that does not open fails the test.
  ParsedAnswer Call(const FlatJsonMembers& members, std::string_view address = kClientAddress) {
    const EndpointReply reply = m_endpoint->Handle(RequestBody(members), address);
    EXPECT_EQ(reply.m_Status, 200) << reply.m_Body;
    const std::optional<std::string> line = TestCipher().Open(reply.m_Body);
    EXPECT_TRUE(line.has_value()) << "the answer does not open";
    return ParseAnswerLine(line.value_or(""));
  }

  LoginResult Login(const std::string& device, const std::string& nickname = "",
                    std::string_view address = kClientAddress) {
    const std::string name = nickname.empty() ? "NoName" + device.substr(0, 4) : nickname;
    ParsedAnswer answer = Call(LoginMembers(device, name), address);
    LoginResult result;
    if (answer.m_Command == protocol::Login::kName && !answer.m_Records.empty() &&
        answer.m_Records[0].size() == protocol::Login::Record::kSize) {
      const auto fields = Fields<protocol::Login::Record>(answer.m_Records[0]);
      result.m_Account = fields["UserID"];
      result.m_LoginKey = fields["LoginKey"];
    }
    result.m_Answer = std::move(answer);
    return result;
  }

  ParsedAnswer GetCharInfo(const LoginResult& login) {
    return Call(WithLoginKeys(protocol::MakeRequest<protocol::GetCharInfo>({{"UserID", login.m_Account}}),
                              login.m_Account, login.m_LoginKey));
  }

  // Everything a request could change, in one text: equal before and after means nothing changed.
  std::string Fingerprint() {
    return m_storage->Transact(TxMode::Read, [](Transaction& tx) {
      std::string out;
      for (const char* sql :
           {"SELECT COUNT(*), COALESCE(SUM(login_key), 0), COALESCE(SUM(jewels), 0), COALESCE(MAX(last_login_at), 0), "
            "COALESCE(SUM(banned), 0), COALESCE(SUM(counter_day), 0) FROM players",
            "SELECT COUNT(*), COALESCE(SUM(delta), 0) FROM jewel_ledger", "SELECT COUNT(*) FROM costumes"}) {
        for (const SqlRow& row : tx.Query(sql, {})) {
          for (std::size_t c = 0; c < row.Size(); ++c) {
            out += row.Text(c) + ",";
          }
        }
      }
      return out;
    });
  }

  std::int64_t PlayerCount() {
    return m_storage->Transact(
        TxMode::Read, [](Transaction& tx) { return tx.Query("SELECT COUNT(*) FROM players", {}).at(0).Integer(0); });
  }

 private:
  TempFolder m_folder;
  std::unique_ptr<PgTestDatabase> m_pg;
  std::unique_ptr<Storage> m_storage;
  std::atomic<std::int64_t> m_now{kTestNow};
  std::unique_ptr<Endpoint> m_endpoint;
};

}  // namespace cv::test
