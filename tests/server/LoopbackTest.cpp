// The real HTTP server on a loopback ephemeral port, reached by concurrent clients, by the client's curl
// transport with an envelope made by the openssl tool, and through the in-process transport.
#include <gtest/gtest.h>

#include <thread>

#include "../crypto/OpenSslCommand.h"
#include "../support/RawHttpConnection.h"
#include "ServerHarness.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/InProcessHttpClient.h"
#include "server/GameHttpServer.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// Puts a real HTTP server in front of the harness for each test. Requests travel over a socket to
// m_port, while the checks read the player count directly from m_server.
class Loopback : public testing::Test {
 protected:
  void SetUp() override {
    m_http = std::make_unique<GameHttpServer>(m_server.Server(), "/game/endpoint");
    // Port 0 lets the system pick a free port, so tests running side by side do not collide. The
    // chosen one is returned and kept for the clients.
    const std::optional<int> port = m_http->Bind("127.0.0.1", 0);
    ASSERT_TRUE(port.has_value());
    m_port = *port;
    m_http->Start();
  }
  void TearDown() override { m_http->Stop(); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/game/endpoint"; }

  // Every connection comes from loopback: no bound on the accounts one address creates.
  test::ServerHarness m_server{test::Backend::Sqlite, ThrottleLimits{}, LoginKeyLimits{}, AccountLimits{0}};
  // Built on m_server's game server, and declared after it so that it is destroyed first.
  std::unique_ptr<GameHttpServer> m_http;
  int m_port = 0;
};

// The nickname takes up to four characters of the device id: "openssl-phone" gives "NoNameopen",
// and "x" gives "NoNamex".
FlatJsonMembers LoginRequest(const std::string& device) {
  return test::LoginMembers(device, "NoName" + device.substr(0, 4));
}

TEST_F(Loopback, ConcurrentFirstLoginsOfOneDeviceCreateExactlyOnePlayer) {
  constexpr int kClients = 32;
  std::vector<std::thread> clients;
  // Sized before the threads start, so each thread writes only its own element and no lock is
  // needed. A failed exchange leaves its element empty, which the comparison at the end reports.
  std::vector<std::string> commands(kClients);
  // The clients send the same bytes for the same device, so they compete to create one account.
  // The losers must find the winner's player and still get a login answer.
  const std::string body = test::RequestBody(LoginRequest("one-phone-1234"));
  for (int i = 0; i < kClients; ++i) {
    // The index is captured by value because the loop goes on changing it while the threads run.
    clients.emplace_back([&, i] {
      test::RawHttpConnection client(m_port, 30s);
      client.Send(test::PostRequest("/game/endpoint", body));
      const std::optional<test::RawResponse> result = client.Read();
      if (result && result->m_Status == 200) {
        commands[static_cast<std::size_t>(i)] =
            test::ParseAnswerLine(test::TestCipher().Open(result->m_Body).value_or("")).m_Command;
      }
    });
  }
  for (std::thread& client : clients) {
    client.join();
  }
  EXPECT_EQ(commands, std::vector<std::string>(kClients, "login"));
  EXPECT_EQ(m_server.PlayerCount(), 1);
}

TEST_F(Loopback, AcceptsAnEnvelopeMadeByTheOpenSslToolThroughTheCurlTransport) {
  const std::string keyHex = HexEncode(test::kTestKey);
  // Sealing with the external tool checks the envelope format independently of the project's own
  // cipher, which could otherwise make the same mistake on both sides.
  const std::optional<std::string> sealed =
      test::OpenSslEncrypt(keyHex, test::TestIvHex(), WriteFlatJson(LoginRequest("openssl-phone")));
  ASSERT_TRUE(sealed.has_value()) << "openssl enc failed";

  CurlHttpClient client;
  const auto transfer = client.Post(Url(), {{"data", *sealed}});
  // The transfer advances through Poll, so the loop has to keep calling it. The ten-second limit
  // on a steady clock ends the wait if no answer comes, even when the system time changes.
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!transfer->IsDone() && std::chrono::steady_clock::now() < end) {
    client.Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(transfer->IsDone());
  ASSERT_FALSE(transfer->IsFailed()) << transfer->Error();
  // The answer is opened by the tool too, so both directions are checked against it.
  const std::optional<std::string> line = test::OpenSslDecrypt(keyHex, test::TestIvHex(), transfer->Body());
  ASSERT_TRUE(line.has_value());
  const test::ParsedAnswer answer = test::ParseAnswerLine(*line);
  EXPECT_EQ(answer.m_Command, "login");
  ASSERT_EQ(answer.m_Records.size(), 1u);
  EXPECT_EQ(test::Fields<protocol::Login::Record>(answer.m_Records[0])["NickName"], "NoNameopen");
}

TEST_F(Loopback, OtherPathsAndMethodsAreNotTheEndpoint) {
  test::RawHttpConnection client(m_port);
  // The body is a valid login, so only the path can be the reason for the 404. The same client
  // object then sends the GET after reading this answer.
  client.Send(test::PostRequest("/", test::RequestBody(LoginRequest("x"))));
  const std::optional<test::RawResponse> other = client.Read();
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->m_Status, 404);
  client.Send("GET /game/endpoint HTTP/1.1\r\nHost: h\r\n\r\n");
  const std::optional<test::RawResponse> get = client.Read();
  ASSERT_TRUE(get.has_value());
  EXPECT_EQ(get->m_Status, 405);
  EXPECT_NE(get->m_Head.find("Allow: POST"), std::string::npos);
  // The login sent to the wrong path must not have reached the game server and created a player.
  EXPECT_EQ(m_server.PlayerCount(), 0);
}

TEST_F(Loopback, PipelinedLoginsAreAllAnsweredInOrder) {
  for (const int count : {2, 5, 50}) {
    std::string requests;
    for (int i = 0; i < count; ++i) {
      // The batch size is part of the device id, so the batches do not share accounts and the
      // total at the end adds up.
      const std::string device = "pipe-" + std::to_string(count) + "-" + std::to_string(i);
      requests += test::PostRequest("/game/endpoint",
                                    test::RequestBody(test::LoginMembers(device, "Pipe" + std::to_string(i))));
    }
    test::RawHttpConnection client(m_port);
    // The whole batch goes out before the first answer is read, so the server has to take several
    // requests from one connection's input.
    ASSERT_TRUE(client.Send(requests));
    for (int i = 0; i < count; ++i) {
      const std::optional<test::RawResponse> response = client.Read();
      ASSERT_TRUE(response.has_value()) << "answer " << i << " of " << count;
      const test::ParsedAnswer answer = test::ParseAnswerLine(test::TestCipher().Open(response->m_Body).value_or(""));
      ASSERT_EQ(answer.m_Command, "login") << response->m_Body;
      ASSERT_EQ(answer.m_Records.size(), 1u);
      // The nickname ties an answer to its request: the answer at place i must carry "Pipe"
      // followed by i, so a swapped pair would fail.
      EXPECT_EQ(test::Fields<protocol::Login::Record>(answer.m_Records[0])["NickName"], "Pipe" + std::to_string(i));
    }
  }
  // 2 + 5 + 50 makes 57 accounts from one address, which works because the fixture sets no bound
  // on them.
  EXPECT_EQ(m_server.PlayerCount(), 2 + 5 + 50);
}

TEST(InProcessTransport, CarriesTheClientsRequestsToTheServerInTheSameProcess) {
  test::ServerHarness server;
  // This handler takes the place of the network: it hands the body to the game server with a
  // loopback address and turns the reply into an HTTP one.
  InProcessHttpClient client([&](const HttpSentRequest& request) {
    const EndpointReply reply = server.Server().Handle(request.m_Body, "127.0.0.1");
    return HttpReply{reply.m_Status, reply.m_Body, ""};
  });
  const auto transfer = client.Post("http://127.0.0.1/",
                                    {{"data", test::TestCipher().Seal(WriteFlatJson(LoginRequest("inproc-phone")))}});
  // One Poll is enough here, because the handler answers directly and there is no socket to wait
  // for.
  client.Poll();
  ASSERT_TRUE(transfer->IsDone());
  EXPECT_EQ(test::ParseAnswerLine(test::TestCipher().Open(transfer->Body()).value_or("")).m_Command, "login");
  // The first five characters show that the fields are sent as a form body, with the sealed text
  // under the name data.
  EXPECT_EQ(client.Sent().at(0).m_Body.substr(0, 5), "data=");
}

}  // namespace
}  // namespace cv
