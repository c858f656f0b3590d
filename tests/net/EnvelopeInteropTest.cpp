// The client's envelope against the openssl command-line tool: what the client posts opens with
// `openssl enc -d` given the same key and IV, and an answer sealed by `openssl enc` dispatches.
#include <gtest/gtest.h>

#include "NetTestApp.h"
#include "OpenSslCommand.h"
#include "platform/crypto/Hex.h"
#include "platform/http/HttpTransfer.h"
#include "platform/json/FlatJsonWriter.h"

namespace cv::test {
namespace {

std::string KeyHex() { return HexEncode(kNetTestKey); }
std::string IvHex() {
  return HexEncode(std::string_view(reinterpret_cast<const char*>(kNetTestIv.data()), kNetTestIv.size()));
}

TEST(EnvelopeInterop, TheClientsRequestOpensWithOpenSslAndItsAnswerOpensInTheClient) {
  NetTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  app.StepFrames(1);
  PHPServerLayer& server = app.Server();
  const RequestDictionary request = {{"select", "getprofile"}, {"UserID", "42"}, {"TargetID", "닉네임"}};
  server.StartRoutine(server.SendRequest([request] { return request; }));
  ASSERT_EQ(app.SentCount(), 1u);

  // On the wire: one form field, percent-escaped Base64.
  const std::optional<FormFields> body = FormDecode(app.Http().Sent()[0].m_Body);
  ASSERT_TRUE(body.has_value());
  ASSERT_EQ(body->size(), 1u);
  EXPECT_EQ((*body)[0].first, "data");
  const std::optional<std::string> opened = OpenSslDecrypt(KeyHex(), IvHex(), (*body)[0].second);
  ASSERT_TRUE(opened.has_value()) << "openssl enc -d failed";
  RequestDictionary expected = request;
  expected.emplace_back("UserIDLoginKey", std::nullopt);
  expected.emplace_back("LoginKey", "-1");
  EXPECT_EQ(*opened, WriteFlatJson(expected));

  std::string payload;
  server.SetResponse("getprofile", [&payload](const std::string& code, const std::string& text) {
    payload = text;
    return code;
  });
  const std::optional<std::string> sealed = OpenSslEncrypt(KeyHex(), IvHex(), "getprofile?1&닉네임`3&");
  ASSERT_TRUE(sealed.has_value()) << "openssl enc failed";
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->Finish(200, *sealed);
  server.www = transfer;
  EXPECT_EQ(server.ParseDownloadData(), "1");
  EXPECT_EQ(payload, "닉네임`3&");
}

}  // namespace
}  // namespace cv::test
