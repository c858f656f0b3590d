// The transport on the game scene: answer framing and the dispatch by command, global answers and
// their message boxes, the login keys, the JSON escaping, one request at a time, and broken answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "NetTestApp.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/UserData.h"
#include "net/AnswerPayload.h"
#include "platform/base/Log.h"
#include "platform/http/HttpTransfer.h"

namespace cv::test {
namespace {

// One call of a response function, with the two strings as the dispatch passed them.
struct Call {
  std::string code;
  std::string payload;
};

// Tests reach the server in two ways. Parse hands it a finished transfer, which checks framing and
// dispatch without the HTTP client. StartRoutine with SendRequest takes the full path, where the
// scripted reply arrives on a later frame.
class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    app.StepFrames(1);
    server = &app.Server();
  }
  // ParseDownloadData on a transfer that has just brought this answer line.
  std::string Parse(std::string_view line) {
    // The line is sealed first, so decoding and decryption run here as they do for a downloaded
    // answer.
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->Finish(200, Seal(line));
    server->www = transfer;
    return server->ParseDownloadData();
  }
  // Records the calls of a command's response function.
  std::vector<Call>& Record(std::string_view command) {
    // The recorder returns the code it got, which ParseDownloadData passes on, so tests can
    // compare the result with the code in the line. The commands recorded this way share one list,
    // and the returned reference stays current as calls are added.
    server->SetResponse(command, [this](const std::string& code, const std::string& payload) {
      calls.push_back({code, payload});
      return code;
    });
    return calls;
  }
  // Static, so its address can be given to SendRequest as the function that builds the request.
  static RequestDictionary Google5Star() { return {{"select", "google5star"}, {"UserID", "7"}}; }

  NetTestApp app;
  PHPServerLayer* server = nullptr;
  std::vector<Call> calls;
};

TEST_F(TransportTest, AnswersDispatchByCommandOnlyWithACleanHeader) {
  Record("login");
  struct Case {
    std::string line;
    std::string result;
    bool dispatched;
    std::string payload;
  };
  // A header needs exactly one "?" and a closing "&". The first line splits into command "login",
  // code "1" and payload "a`b`c&", with the payload keeping its last "&". Code 2 is dispatched as
  // well: judging the code is left to the response function.
  const Case cases[] = {
      {"login?1&a`b`c&", "1", true, "a`b`c&"},
      {"login?2&", "2", true, ""},
      {"login?1", "0", false, ""},           // no record end at all
      {"login1&a&", "0", false, ""},         // no "?"
      {"login?1?2&a&", "0", false, ""},      // two "?"
      {"nosuchcommand?1&", "0", false, ""},  // unknown: logged
      {"buyitem?1&", "0", false, ""},        // known, but its window is not in this build
  };
  for (const Case& c : cases) {
    calls.clear();
    LogCapture log;
    EXPECT_EQ(Parse(c.line), c.result) << c.line;
    ASSERT_EQ(calls.size(), c.dispatched ? 1u : 0u) << c.line;
    if (c.dispatched) {
      EXPECT_EQ(calls[0].payload, c.payload) << c.line;
    } else {
      // An answer that is not dispatched must leave a trace in the log, whichever rule it failed.
      EXPECT_FALSE(log.Text().empty()) << c.line;
    }
  }
  const std::vector<AnswerRecord> records = SplitPayload("a`b`c&");
  // The closing "&" ends the record and does not start an empty second one.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (AnswerRecord{"a", "b", "c"}));
  EXPECT_TRUE(SplitPayload("").empty());
  LogCapture log;
  Parse("nosuchcommand?1&");
  EXPECT_TRUE(log.Contains("unknown command \"nosuchcommand\"")) << log.Text();

  calls.clear();
  auto withLineEnd = std::make_shared<HttpTransfer>();
  // The line end is added after sealing, so it sits outside the encrypted text and must be dropped
  // before decoding.
  withLineEnd->Finish(200, Seal("login?1&x&") + "\r\n");
  server->www = withLineEnd;
  EXPECT_EQ(server->ParseDownloadData(), "1");
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TransportTest, RegisteringRefusesCommandsTheClientNeverSends) {
  LogCapture log;
  // The misspelt name is refused at registration; otherwise its function would silently never be
  // called. "buyitem" is accepted even though nothing answers it in this build, because the check
  // goes by the known commands.
  EXPECT_FALSE(server->SetResponse("buyitm", [](const std::string&, const std::string&) { return std::string(); }));
  EXPECT_TRUE(log.Contains("buyitm"));
  EXPECT_TRUE(server->SetResponse("buyitem", [](const std::string&, const std::string&) { return std::string(); }));
}

// These return an empty string, unlike the "0" of an answer that could not be dispatched. Each
// case needs a new app, since it expects exactly one queued box and a device that has not been
// asked to quit.
TEST(GlobalAnswers, QueueTheirMessageBoxAndEndTheDispatch) {
  struct Case {
    std::string line;
    GameMessageType kind;
    std::string text;
    bool quitsOnOk;
  };
  // "error" and "banuser" show their payload as it came, including the "&" in "bad request&".
  // "keyerror" and "hackbantime" show a fixed text, so the word "ignored" must not appear.
  const Case cases[] = {
      {"error?0&bad request&", GameMessageType::NorMessage, "bad request&", false},
      {"banuser?0&abc", GameMessageType::ExitApp, "ban user  .abc", true},
      {"keyerror?0&ignored", GameMessageType::ExitApp, "중복로그인", true},
      {"hackbantime?0&ignored", GameMessageType::ExitApp, "hack detected", true},
      {"badinstall?0&", GameMessageType::UpdateApp, "업데이트가 필요합니다.. An update is required.", true},
  };
  for (const Case& c : cases) {
    NetTestApp app;
    ASSERT_TRUE(app.Built()) << app.BuildError();
    app.LoadErrorTexts();
    app.StepFrames(1);
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->Finish(200, Seal(c.line));
    app.Server().www = transfer;
    EXPECT_EQ(app.Server().ParseDownloadData(), "") << c.line;
    // The box is in the queue as soon as parsing returns, before any frame. Its label and button
    // are checked after half a second, when it has opened.
    ASSERT_EQ(Main::m_MessageBoxManager->m_YesNoWindows.size(), 1u) << c.line;
    EXPECT_EQ(Main::m_MessageBoxManager->m_YesNoWindows.front().WindowType, c.kind) << c.line;
    app.StepSeconds(0.5);
    EXPECT_EQ(app.LabelText(MessageBoxManager::kTextId), c.text) << c.line;
    ASSERT_TRUE(app.Click(MessageBoxManager::kOkId)) << c.line;
    EXPECT_EQ(app.Device().QuitRequested(), c.quitsOnOk) << c.line;
    // OK on the update box does two things: it opens one address and also asks the device to quit.
    if (c.kind == GameMessageType::UpdateApp) {
      EXPECT_EQ(app.Device().OpenedUrls().size(), 1u);
    }
  }
}

TEST_F(TransportTest, RequestsCarryTheLoginKeysAndPureAsciiJson) {
  server->StartRoutine(server->SendRequest([] {
    return RequestDictionary{{"select", "changenickname"}, {"UserID", ""}, {"NickName", "한글 \"q\"\n"}};
  }));
  // No frame has been stepped: with the transport free, StartRoutine posts the request at once.
  ASSERT_EQ(app.SentCount(), 1u);
  const std::string before = app.SentJson(0);
  EXPECT_EQ(before, R"({"select":"changenickname","UserID":"","NickName":"\uD55C\uAE00 \"q\"\n","UserIDLoginKey":null,)"
                    R"("LoginKey":"-1"})");
  // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
  // unsigned, they fail the second.
  EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](char c) { return c > 0 && c < 127; }));
  EXPECT_EQ(app.Http().Sent()[0].m_Url, "http://127.0.0.1:8940/");

  // The first request has to be answered before the next one, or that one would wait for the
  // transport.
  app.QueueAnswer("changenickname?1&");
  app.StepFrames(2);
  Main::m_UserData->m_ID = "42";
  Main::m_UserData->iLoginKey = 987654321;
  // UserID "7" comes from the request itself and UserIDLoginKey "42" from the player state; the
  // transport must not overwrite one with the other.
  server->StartRoutine(server->SendRequest(&TransportTest::Google5Star));
  ASSERT_EQ(app.SentCount(), 2u);
  EXPECT_EQ(app.SentJson(1), R"({"select":"google5star","UserID":"7","UserIDLoginKey":"42","LoginKey":"987654321"})");
}

TEST_F(TransportTest, TwoRequestsAtOnceGoOneAfterTheOtherBehindTheBusyIndicator) {
  std::vector<std::size_t> sentWhenAnswered;
  for (const char* command : {"google5star", "startalba"}) {
    server->SetResponse(command, [this, &sentWhenAnswered](const std::string& code, const std::string&) {
      // Noting the number of posts at the moment of the answer proves the order: a 1 for the first
      // answer means the second request had not gone out yet.
      sentWhenAnswered.push_back(app.SentCount());
      return code;
    });
  }
  app.QueueAnswer("google5star?1&");
  app.QueueAnswer("startalba?1&");
  EXPECT_FALSE(app.IsVisible(PHPServerLayer::kBusyIndicatorId));
  server->StartRoutine(server->SendRequest(&TransportTest::Google5Star));
  server->StartRoutine(server->SendRequest([] { return RequestDictionary{{"select", "startalba"}}; }));
  EXPECT_EQ(app.SentCount(), 1u);
  EXPECT_TRUE(server->isSending());
  EXPECT_TRUE(app.IsVisible(PHPServerLayer::kBusyIndicatorId));

  app.StepFrames(1);  // the first answer arrives and is dispatched; the second request still waits
  ASSERT_EQ(sentWhenAnswered.size(), 1u);
  EXPECT_EQ(sentWhenAnswered[0], 1u);
  EXPECT_FALSE(server->isSending());
  EXPECT_FALSE(app.IsVisible(PHPServerLayer::kBusyIndicatorId));
  EXPECT_EQ(app.SentCount(), 1u);

  app.StepSeconds(0.2);  // its 0.1 s poll finds the transport free
  ASSERT_EQ(app.SentCount(), 2u);
  EXPECT_NE(app.SentJson(1).find("\"startalba\""), std::string::npos);
  app.StepFrames(2);
  ASSERT_EQ(sentWhenAnswered.size(), 2u);
  EXPECT_FALSE(server->isSending());
}

TEST_F(TransportTest, BrokenAnswersAreLoggedWithTheCommandAndFreeTheTransport) {
  // A reference to the live list, so the check after the loop sees calls made by any of the cases.
  const std::vector<Call>& answered = Record("google5star");
  struct Case {
    HttpReply reply;
    std::string logged;
  };
  // The 500 reply holds a well-formed sealed answer, yet it is refused by its status alone. The
  // length in the log is that of the text as received, 16 characters here.
  const Case cases[] = {
      {{0, "", "Connection refused"}, "google5star: the transfer failed: Connection refused"},
      {{500, Seal("google5star?1&"), ""}, "google5star: the transfer failed: HTTP status 500"},
      {{200, "", ""}, "google5star: the answer is empty"},
      {{200, "bm90IGEgY2lwaGVy", ""}, "google5star: the answer (16 bytes) does not decode or decrypt"},
      {{200, "%%%", ""}, "does not decode or decrypt"},
  };
  for (const Case& c : cases) {
    app.QueueReply(c.reply);
    LogCapture log;
    server->StartRoutine(server->SendRequest(&TransportTest::Google5Star));
    app.StepFrames(2);
    EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    EXPECT_FALSE(log.Contains(kNetTestKey));
    // If a failure left the transport busy, the next case's request would keep waiting and its
    // expected log line would never appear.
    EXPECT_FALSE(server->isSending()) << c.logged;
    EXPECT_FALSE(app.IsVisible(PHPServerLayer::kBusyIndicatorId)) << c.logged;
  }
  EXPECT_TRUE(answered.empty());
  app.QueueAnswer("google5star?1&");
  server->StartRoutine(server->SendRequest(&TransportTest::Google5Star));
  app.StepFrames(2);
  EXPECT_EQ(answered.size(), 1u);  // the next request goes through
}

}  // namespace
}  // namespace cv::test
