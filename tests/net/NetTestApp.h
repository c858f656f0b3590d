// The game scene with the transport and the login window on an in-process HTTP client. Tests script
// the server's answers as plain answer lines (sealed here with a throw-away key and IV) and read back
// what the client posted as JSON.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "net/AES256.h"
#include "net/NetFeature.h"
#include "net/PHPServerLayer.h"
#include "platform/crypto/FormEncoding.h"
#include "platform/engine/Scene.h"
#include "platform/http/InProcessHttpClient.h"
#include "protocol/Commands.h"
#include "protocol/RecordWriter.h"
#include "support/GameTestApp.h"

namespace cv::test {

// Throw-away test material, used nowhere else.
inline constexpr std::string_view kNetTestKey = "corvinelle-net-test-key-01234567";
inline constexpr Aes256Cbc::Iv kNetTestIv = {0xa0, 0xb1, 0xc2, 0xd3, 0xe4, 0xf5, 0x06, 0x17,
                                             0x28, 0x39, 0x4a, 0x5b, 0x6c, 0x7d, 0x8e, 0x9f};

inline BuildInfo NetTestBuild() {
  BuildInfo build;
  build.m_CompanyName = "Corvinelle Games";
  build.m_ProductName = "Corvinelle";
  build.m_Identifier = "com.corvinelle.game";
  build.m_Version = "0.1.0";
  build.m_BuildGuid = "test-build";
  return build;
}

inline std::string Seal(std::string_view line) { return AES256::AESEncrypt256(line, kNetTestKey, kNetTestIv).value(); }

// The HTTP side: answers in the order queued; with none left the transfer breaks, or, after
// RefuseUnscripted(), the command is refused with result "2" (which features ignore).
class ScriptedServer {
 public:
  ScriptedServer() : m_http([this](const HttpSentRequest& request) { return NextReply(request); }) {}

  void QueueAnswer(std::string_view line) { m_replies.push_back({200, Seal(line), {}}); }
  void RefuseUnscripted() { m_refuseUnscripted = true; }
  void QueueReply(HttpReply reply) { m_replies.push_back(std::move(reply)); }
  InProcessHttpClient& Http() { return m_http; }
  std::size_t SentCount() const { return m_http.Sent().size(); }
  // The JSON of the i-th request posted ("" when it does not open).
  std::string SentJson(std::size_t i) const {
    const FormFields& fields = m_http.Sent().at(i).m_Fields;
    if (fields.size() != 1 || fields[0].first != "data") {
      return {};
    }
    return AES256::Decrypt256(fields[0].second, kNetTestKey, kNetTestIv).value_or("");
  }

 private:
  HttpReply NextReply(const HttpSentRequest& request) {
    if (m_replies.empty() && m_refuseUnscripted) {
      return {200, Seal(CommandOf(request) + "?2&"), {}};
    }
    if (m_replies.empty()) {
      return {0, {}, "no answer scripted"};
    }
    HttpReply reply = std::move(m_replies.front());
    m_replies.pop_front();
    return reply;
  }

  std::string CommandOf(const HttpSentRequest& request) const {
    const std::string json = request.m_Fields.size() == 1
                                 ? AES256::Decrypt256(request.m_Fields[0].second, kNetTestKey, kNetTestIv).value_or("")
                                 : std::string();
    constexpr std::string_view kSelect = "\"select\":\"";
    const std::size_t start = json.find(kSelect);
    if (start == std::string::npos) {
      return "unknown";
    }
    const std::size_t from = start + kSelect.size();
    return json.substr(from, json.find('"', from) - from);
  }

  std::deque<HttpReply> m_replies;
  bool m_refuseUnscripted = false;
  InProcessHttpClient m_http;
};

inline GameTestOptions WithNet(GameTestOptions options, InProcessHttpClient& http) {
  options.features.insert(
      options.features.begin(),
      MakeNetFeature({http, "http://127.0.0.1:8940/", std::string(kNetTestKey), kNetTestIv, NetTestBuild()}));
  return options;
}

class NetTestApp : public ScriptedServer, public GameTestApp {
 public:
  explicit NetTestApp(GameTestOptions options = {}) : GameTestApp(WithNet(std::move(options), Http())) {}

  PHPServerLayer& Server() { return *Main::m_PHPServerLayer; }
  double Now() { return GetScene().GetTime().time; }
  // Steps frame by frame until `count` requests have been posted (their answers come at the next
  // frame); false when that takes longer than `maxSeconds`.
  bool StepUntilSent(std::size_t count, double maxSeconds) {
    const double end = Now() + maxSeconds;
    while (SentCount() < count && Now() < end) {
      StepFrames(1);
    }
    return SentCount() >= count;
  }
};

// A login answer record: 40 well-formed fields, each distinct, the least version 8.
inline std::vector<std::string> LoginFields() {
  return protocol::RecordWriter<protocol::Login::Record>()
      .Set("NickName", "Mina")
      .Set("UserID", "42")
      .Set("RecomCode", "12345678")
      .Set("SecurityCode", "a1b2c3d4e5f60718")
      .Set("LoginKey", "987654321")
      .Set("HaveJewel", "1234567")
      .Set("BuyItemState", "")
      .Set("ShopBuyState", "")
      .Set("AlbaCntState", "")
      .Set("AlbaIndex", "3")
      .Set("AlbaEndTime", "1766450000")
      .Set("ServerTime", "1766448000.5")
      .Set("ContestRewardIndex", "2")
      .Set("TodayAlbaCnt", "1")
      .Set("LeastVersion", "8")
      .Set("UploadLockEndTime", "1766449000")
      .Set("VoteLockEndTime", "1766449100")
      .Set("BattleEndTime", "1766449200")
      .Set("EvaluationEndTime", "1766449300")
      .Set("BirthYear", "2001")
      .Set("BirthMonth", "7")
      .Set("DayMissionCntState", "0,1,2")
      .Set("RandomLeftCnt", "4")
      .Set("SaveLeftCnt", "2")
      .Set("ResetLeftCnt", "5")
      .Set("RandomAdsShowCnt", "1")
      .Set("SaveAdsShowCnt", "2")
      .Set("ResetAdsShowCnt", "3")
      .Set("TodayVoteCnt", "6")
      .Set("TodayBattleCnt", "7")
      .Set("TodayContestUploadCnt", "8")
      .Set("TodayEvaluationCnt", "9")
      .Set("CosPercentState", "0,-1,-1")
      .Set("CurDay", "20445")
      .Set("DayRewardResetDay", "20444")
      .Set("Google5Star", "1")
      .Set("NameChangeTicketCnt", "2")
      .Set("LobbyShowAdsCnt", "11")
      .Set("TodayLobbyShowAdsCnt", "1")
      .Set("ProfileImgIndex", "5")
      .Fields();
}

inline std::string LoginAnswer(const std::vector<std::string>& fields) {
  std::string line = "login?1&";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    line += (i == 0 ? "" : "`") + fields[i];
  }
  return line + "&";
}

}  // namespace cv::test
