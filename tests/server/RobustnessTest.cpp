// Malformed, random and truncated input: never a crash, never a changed row; throttled requests too.
#include <gtest/gtest.h>

#include <random>

#include "ServerHarness.h"
#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/FormEncoding.h"

namespace cv {
namespace {

using test::ServerHarness;

// A sealed login whose byte `at` of the cipher text is changed by `flip`, as a padding-oracle probe.
std::string Probe(std::size_t fromEnd, int flip) {
  std::string cipher =
      Base64Decode(test::TestCipher().Seal(WriteFlatJson(test::LoginMembers("probe-device", "p")))).value();
  // Counted from the end: 1 is the last byte. CBC decryption XORs each 16-byte block with the
  // cipher block before it, so changing byte 17 from the end changes the last byte of the final
  // plain block, the padding length, by the same bits.
  cipher[cipher.size() - fromEnd] = static_cast<char>(cipher[cipher.size() - fromEnd] ^ flip);
  return FormEncode({{"data", Base64Encode(cipher)}});
}

TEST(Robustness, EveryBodyThatIsNoRequestGetsOneAndTheSameAnswer) {
  ServerHarness server;
  const LogCapture quiet;
  // A well-formed login, kept as raw cipher bytes so that one case below can cut it to a single
  // 16-byte block.
  const std::string cipher = Base64Decode(test::TestCipher().Seal(R"({"select":"login","GoogleID":"x"})")).value();
  std::vector<std::string> bodies = {
      "",
      "foo=bar",
      "data",
      "%zz=1",
      "data=%4",  // not form-encoded, no "data"
      FormEncode({{"data", "not base64!"}}),
      FormEncode({{"data", "bm90IGEgY2lwaGVy"}}),                  // bad Base64, no blocks
      FormEncode({{"data", Base64Encode(cipher.substr(0, 16))}}),  // cut: bad padding
      FormEncode(
          {{"data",
            EnvelopeCipher::Create("someone-elses-key-0123456789abcd", test::kTestIv)->Seal(R"({"select":"login"})")}}),
      FormEncode({{"data", test::TestCipher().Seal("[]")}}),        // wrong shape
      FormEncode({{"data", test::TestCipher().Seal("login?1&")}}),  // not JSON
      FormEncode({{"data", test::TestCipher().Seal("{\"select\":\"login\",\"GoogleID\":\"\xff\xfe\"}")}}),  // bad UTF-8
      FormEncode({{"data", test::TestCipher().Seal(R"({"select":5})")}}),
      FormEncode({{"data", test::TestCipher().Seal(R"({"GoogleID":"x"})")}}),
      FormEncode({{"data", test::TestCipher().Seal(R"({"select":null})")}}),
  };
  // Every change of the bytes that decide the last block's padding: some pad right, most do not.
  for (int flip = 1; flip < 256; ++flip) {
    // Flip 0 would leave the envelope valid, hence the start at 1. Byte 17 from the end governs
    // the last plain byte and byte 18 the one before it. With 255 flips each, that adds 510 bodies
    // to the 15 above.
    bodies.push_back(Probe(17, flip));
    bodies.push_back(Probe(18, flip));
  }
  // The empty body's reply is the yardstick for all the others.
  const EndpointReply first = server.Server().Handle(bodies.front(), "127.0.0.1");
  ASSERT_EQ(first.m_Status, 200);
  EXPECT_EQ(test::TestCipher().Open(first.m_Body), "error?0&" + std::string(kMalformedText));
  for (const std::string& body : bodies) {
    const EndpointReply reply = server.Server().Handle(body, "127.0.0.1");
    // The replies are compared still sealed, status and bytes alike, so a body whose padding
    // happens to come out right cannot be told from one whose padding is wrong.
    EXPECT_EQ(reply.m_Status, first.m_Status) << body;
    EXPECT_EQ(reply.m_Body, first.m_Body) << body;
  }
  EXPECT_EQ(server.PlayerCount(), 0);
}

TEST(Robustness, AnEnvelopeThatIsNotAGoodRequestGetsTheGlobalError) {
  ServerHarness server;
  const LogCapture quiet;
  // These envelopes open and hold proper JSON, so they get past the checks of the test above. What
  // is wrong is the content: an unknown command, an empty device key, and one of 200 characters.
  const std::string cases[] = {
      test::RequestBody({{"select", "nosuchcommand"}}),
      test::RequestBody({{"select", "login"}, {"GoogleID", ""}}),
      test::RequestBody({{"select", "login"}, {"GoogleID", std::string(200, 'x')}}),
  };
  for (const std::string& body : cases) {
    const EndpointReply reply = server.Server().Handle(body, "127.0.0.1");
    ASSERT_EQ(reply.m_Status, 200);
    // An answer that does not open becomes an empty line, whose empty command then fails the check
    // below with the body printed, instead of throwing here.
    const test::ParsedAnswer answer = test::ParseAnswerLine(test::TestCipher().Open(reply.m_Body).value_or(""));
    EXPECT_EQ(answer.m_Command, "error") << body;
    EXPECT_FALSE(answer.m_Payload.empty());
  }
  EXPECT_EQ(server.PlayerCount(), 0);
}

TEST(Robustness, RandomAndTruncatedBodiesChangeNothing) {
  ServerHarness server;
  // One player exists beforehand, so the fingerprint covers real rows and a change to them would
  // show as well as an added one.
  server.Login("device-one");
  const std::string before = server.Fingerprint();
  const LogCapture quiet;

  // The login names a device that has no player yet. If a cut version were taken for a request,
  // the player count in the fingerprint would rise.
  const std::string json = WriteFlatJson({{"select", "login"},
                                          {"GoogleID", "device-new"},
                                          {"UserNickName", "n"},
                                          {"UserIDLoginKey", std::nullopt},
                                          {"LoginKey", "-1"}});
  const std::string sealed = test::TestCipher().Seal(json);
  const std::string body = FormEncode({{"data", sealed}});
  // A fixed seed gives the same bodies on each run, so a failure can be repeated.
  std::mt19937 random(20251223);
  std::vector<std::string> bodies;
  // The loop stops one short of the whole body, which is a valid login and would rightly add a
  // player. The JSON loop below stops short for the same reason: its longest piece lacks just the
  // closing brace.
  for (std::size_t n = 0; n < body.size(); ++n) {
    bodies.push_back(body.substr(0, n));  // truncated on the wire
  }
  for (std::size_t n = 0; n < json.size(); ++n) {
    bodies.push_back(FormEncode({{"data", test::TestCipher().Seal(json.substr(0, n))}}));  // truncated JSON
  }
  for (int i = 0; i < 1500; ++i) {
    // Lengths run from 0 to 299, so empty noise can occur too.
    std::string noise(random() % 300, '\0');
    for (char& c : noise) {
      c = static_cast<char>(random() % 256);
    }
    // The same noise enters at three depths: as the raw body, as the cipher text of a proper form,
    // and as the plain text of a proper envelope. Each gets past the layer that stops the one
    // before, giving 4500 bodies in all.
    bodies.push_back(noise);
    bodies.push_back(FormEncode({{"data", Base64Encode(noise)}}));
    bodies.push_back(FormEncode({{"data", test::TestCipher().Seal(noise)}}));
  }
  for (const std::string& sample : bodies) {
    const EndpointReply reply = server.Server().Handle(sample, "127.0.0.1");
    EXPECT_TRUE(reply.m_Status == 200 || reply.m_Status == 400) << reply.m_Status;
  }
  EXPECT_EQ(server.Fingerprint(), before);
}

TEST(Robustness, ThrottledRequestsAreRefusedWithoutTouchingState) {
  ThrottleLimits limits;
  // The 2 lets two logins of one player through, and the third is refused.
  limits.m_PerPlayer = {0.001, 2};
  ServerHarness server(test::Backend::Sqlite, limits);
  const test::LoginResult login = server.Login("device-one");
  server.Login("device-one");
  // Taken after the second login, because a login that is let through changes the player's row
  // itself.
  const std::string before = server.Fingerprint();
  const test::ParsedAnswer refused = server.Login("device-one").m_Answer;
  // The player's limit is reported inside a sealed answer with HTTP status 200, which the harness
  // checks. The address limit below answers with a bare status 429.
  EXPECT_EQ(refused.m_Command, "error");
  EXPECT_NE(refused.m_Payload.find("too many"), std::string::npos);
  EXPECT_EQ(server.Fingerprint(), before);

  limits.m_PerAddress = {0.001, 1};
  ServerHarness crowded(test::Backend::Sqlite, limits);
  EXPECT_EQ(crowded.Server().Handle(test::RequestBody({{"select", "login"}, {"GoogleID", "x1"}}), "10.0.0.1").m_Status,
            200);
  EXPECT_EQ(crowded.Server().Handle(test::RequestBody({{"select", "login"}, {"GoogleID", "x2"}}), "10.0.0.1").m_Status,
            429);
  EXPECT_EQ(crowded.Server().Handle(test::RequestBody({{"select", "login"}, {"GoogleID", "x3"}}), "10.0.0.2").m_Status,
            200);
  EXPECT_EQ(crowded.PlayerCount(), 2);
}

}  // namespace
}  // namespace cv
