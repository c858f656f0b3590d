// The curl back end against a loopback HTTP server on an ephemeral port.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/http/CurlHttpClient.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// A loopback server that answers "/echo" with the raw request body and holds "/held" until released.
class LoopbackServer {
 public:
  // The handlers are set before the thread starts, and the port is bound first so that Url() can
  // name it. The constructor returns once the server is running, so a test can post at once.
  LoopbackServer() {
    m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      // Puts the content type on a line of its own before the body, so one comparison checks both.
      response.set_content(request.get_header_value("Content-Type") + "\n" + request.body, "text/plain");
    });
    m_server.Post("/held", [this](const httplib::Request&, httplib::Response& response) {
      // The limit keeps a test that does not release the answer from blocking this handler for
      // good.
      m_released.wait_for(10s);
      response.set_content("released", "text/plain");
    });
    m_server.Post("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such thing", "text/plain");
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) {
      std::this_thread::sleep_for(1ms);
    }
  }
  ~LoopbackServer() {
    // Comes before the stop: a handler still waiting in "/held" would otherwise hold up the join
    // until its ten seconds are over.
    Release();
    m_server.stop();
    m_thread.join();
  }

  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
  }
  void Release() {
    // A promise throws when its value is set twice, and both a test and the destructor may call
    // this.
    if (!m_releasedSet) {
      m_releasedSet = true;
      m_release.set_value();
    }
  }

 private:
  httplib::Server m_server;
  int m_port = 0;
  std::thread m_thread;
  std::promise<void> m_release;
  // Has to stay below m_release, since members are initialised in the order of their declaration.
  std::shared_future<void> m_released = m_release.get_future().share();
  bool m_releasedSet = false;
};

// Polls the way the frame loop does, until the transfer is done or ten seconds have passed.
void PollUntilDone(HttpClient& client, const HttpTransfer& transfer) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  // Running out of time is not reported here, so the callers check the transfer afterwards.
  while (!transfer.IsDone() && std::chrono::steady_clock::now() < end) {
    client.Poll();
    std::this_thread::sleep_for(1ms);
  }
}

TEST(CurlHttpClient, PostsFormEncodedFieldsAndKeepsTheBodyIntact) {
  LoopbackServer server;
  CurlHttpClient client;
  // The characters +, / and = must be escaped in a form body, and the length of 5008 shows that a
  // longer body arrives whole.
  const std::string sealed = "Zm9v+/8=" + std::string(5000, 'A');
  const auto transfer = client.Post(server.Url("/echo"), {{"data", sealed}, {"note", "a b&c\xed\x95\x9c"}});
  EXPECT_EQ(client.RunningCount(), 1u);
  PollUntilDone(client, *transfer);
  ASSERT_TRUE(transfer->IsDone());
  EXPECT_FALSE(transfer->IsFailed()) << transfer->Error();
  EXPECT_EQ(transfer->Status(), 200);
  EXPECT_EQ(transfer->Body(),
            "application/x-www-form-urlencoded\n" + FormEncode({{"data", sealed}, {"note", "a b&c\xed\x95\x9c"}}));
  EXPECT_EQ(client.RunningCount(), 0u);
}

TEST(CurlHttpClient, PollReturnsWhileTheAnswerIsStillOutstanding) {
  LoopbackServer server;
  CurlHttpClient client;
  const auto transfer = client.Post(server.Url("/held"), {{"data", "x"}});
  // Twenty rounds of at least 2 ms each. A Poll that waited for the answer would sit until the
  // handler gave up, and the transfer would then already be done.
  for (int frame = 0; frame < 20; ++frame) {
    client.Poll();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_FALSE(transfer->IsDone());
  server.Release();
  PollUntilDone(client, *transfer);
  EXPECT_EQ(transfer->Body(), "released");
}

TEST(CurlHttpClient, FailsOnAClosedPortAndOnAnErrorStatus) {
  int closedPort = 0;
  std::string missingUrl;
  {
    // Lives just long enough to obtain a port number; leaving the block stops it and closes the
    // port.
    LoopbackServer server;
    closedPort = std::stoi(server.Url("").substr(std::string("http://127.0.0.1:").size()));
  }
  LoopbackServer server;
  CurlHttpClient client;
  const auto refused = client.Post("http://127.0.0.1:" + std::to_string(closedPort) + "/", {{"data", "x"}});
  const auto missing = client.Post(server.Url("/missing"), {{"data", "x"}});
  PollUntilDone(client, *refused);
  PollUntilDone(client, *missing);
  EXPECT_TRUE(refused->IsFailed());
  // No HTTP answer came, so the status stays 0 and the reason is in Error(). The 404 below also
  // counts as failed but keeps its status and body.
  EXPECT_EQ(refused->Status(), 0);
  EXPECT_FALSE(refused->Error().empty());
  EXPECT_TRUE(missing->IsFailed());
  EXPECT_EQ(missing->Status(), 404);
  EXPECT_EQ(missing->Body(), "no such thing");
}

TEST(CurlHttpClient, CancelsRunningTransfersWhenDestroyed) {
  LoopbackServer server;
  // Declared outside the client's block so that the result can still be read after the client is
  // gone.
  std::shared_ptr<HttpTransfer> transfer;
  {
    CurlHttpClient client;
    transfer = client.Post(server.Url("/held"), {{"data", "x"}});
    client.Poll();
  }
  EXPECT_TRUE(transfer->IsFailed());
  EXPECT_EQ(transfer->Error(), "cancelled");
}

}  // namespace
}  // namespace cv
