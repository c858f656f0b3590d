// The asynchronous HTTP server on a loopback port with a handler that echoes what it was given: the
// request limits, slow and idle connections, pipelining, the bounded worker pool, the trusted proxy
// and TLS.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <latch>
#include <thread>

#include "../crypto/OpenSslCommand.h"
#include "../platform/TempFolder.h"
#include "../support/RawHttpConnection.h"
#include "platform/httpserver/AsyncHttpServer.h"

namespace cv {
namespace {

using namespace std::chrono_literals;
using test::PostRequest;
using test::RawHttpConnection;

// The handler's answer: who sent it and what.
std::string Echo(const HttpServerRequest& request) { return request.m_ClientAddress + " " + request.m_Body; }

// An echo server on a free loopback port, started.
class EchoServer {
 public:
  explicit EchoServer(
      HttpServerOptions options = {}, std::function<HttpServerReply(const HttpServerRequest&)> handler =
                                          [](const HttpServerRequest& request) {
                                            return HttpServerReply{200, Echo(request)};
                                          })
      : m_server(std::move(handler), std::move(options)) {
    // Port 0 lets the system pick a free port, which Bind returns, so tests can run side by side.
    // A failure is reported with EXPECT because the fatal assertions return from the function and
    // cannot be used in a constructor.
    const std::optional<int> port = m_server.Bind("127.0.0.1", 0);
    EXPECT_TRUE(port.has_value()) << m_server.Error();
    m_port = port.value_or(0);
    m_server.Start();
  }
  int Port() const { return m_port; }
  AsyncHttpServer& Server() { return m_server; }

 private:
  AsyncHttpServer m_server;
  int m_port = 0;
};

// The first two fields of statm are the total and the resident size in pages, so the second is
// multiplied by the page size: 2560 pages of 4096 bytes are 10485760 bytes. This is Linux only;
// where the file cannot be read the result is 0.
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(HttpServer, RefusesRequestsBeyondTheLimitsAndClosesTheConnection) {
  EchoServer server;
  std::string manyFields;
  // 65 fields are already one over the limit of 64, whatever PostRequest adds of its own.
  for (int i = 0; i < 65; ++i) {
    manyFields += "X-Field-" + std::to_string(i) + ": v\r\n";
  }
  // One byte over the limit of 8192; the last request of this test sends exactly 8192 and is
  // accepted.
  const std::string body(8 * 1024 + 1, 'b');
  std::string chunked = "POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n";
  // Hexadecimal 400 is 1024, so nine chunks make 9216 bytes. No chunk is too long by itself and no
  // Content-Length announces the total, so the server has to add up the size while it decodes.
  for (int i = 0; i < 9; ++i) {
    chunked += "400\r\n" + std::string(1024, 'c') + "\r\n";
  }
  chunked += "0\r\n\r\n";
  // The same long body is sent under three content types, because the limit must not depend on how
  // a body would be parsed.
  const struct Case {
    const char* m_What;
    std::string m_Request;
    int m_Status;
    const char* m_Text;
  } cases[] = {
      {"long request line", PostRequest("/" + std::string(3000, 'a'), "x"), 414, "request line"},
      {"too many header fields", PostRequest("/", "x", "text/plain", manyFields), 431, "64 header fields"},
      {"long header", PostRequest("/", "x", "text/plain", "X-Long: " + std::string(9000, 'h') + "\r\n"), 431,
       "header is longer"},
      {"form body", PostRequest("/", body), 413, "body is longer than 8192"},
      {"JSON body", PostRequest("/", body, "application/json"), 413, "body is longer than 8192"},
      {"octet body", PostRequest("/", body, "application/octet-stream"), 413, "body is longer than 8192"},
      {"chunked body", chunked, 413, "body is longer than 8192"},
      {"not HTTP", "HELLO THERE\r\n\r\n", 400, "not valid HTTP"},
  };
  for (const Case& c : cases) {
    // Each case needs a new connection, as the server closes the one it refused a request on.
    RawHttpConnection connection(server.Port());
    ASSERT_TRUE(connection.Connected());
    connection.Send(c.m_Request);
    const std::optional<test::RawResponse> response = connection.Read();
    ASSERT_TRUE(response.has_value()) << c.m_What;
    EXPECT_EQ(response->m_Status, c.m_Status) << c.m_What;
    EXPECT_NE(response->m_Body.find(c.m_Text), std::string::npos) << c.m_What << ": " << response->m_Body;
    // Closing matters after a refusal: the unread rest of the request would otherwise be taken for
    // the start of the next one.
    EXPECT_TRUE(connection.ClosedByServer()) << c.m_What;
  }

  // At the limit, whatever the type, the body reaches the handler whole.
  RawHttpConnection connection(server.Port());
  connection.Send(PostRequest("/", std::string(8 * 1024, 'k'), "application/json"));
  const std::optional<test::RawResponse> response = connection.Read();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->m_Status, 200);
  EXPECT_EQ(response->m_Body, "127.0.0.1 " + std::string(8 * 1024, 'k'));
}

TEST(HttpServer, AHeaderFloodIsCutOffWithoutGrowingMemory) {
  EchoServer server;
  constexpr int kSockets = 16;
  constexpr std::size_t kFloodBytes = 4 * 1024 * 1024;
  const std::string line = "X-Flood: " + std::string(1000, 'f') + "\r\n";
  std::string chunk;
  // A line is 9 + 1000 + 2 = 1011 bytes, so the loop stops at 65 lines or 65715 bytes, and a flood
  // of 4 MiB takes at most 64 sends.
  while (chunk.size() < 64 * 1024) {
    chunk += line;
  }
  // Measured after the chunk is built, so the test's own buffer does not count as growth. The
  // sixteen floods add up to 64 MiB, twice the growth allowed at the end.
  const std::size_t before = ResidentBytes();
  int refused = 0;
  for (int s = 0; s < kSockets; ++s) {
    RawHttpConnection connection(server.Port());
    ASSERT_TRUE(connection.Connected());
    std::size_t sent = 0;
    // The blank line that ends a header is never sent, so the server cannot finish parsing and
    // must stop at its header limit.
    bool open = connection.Send("POST / HTTP/1.1\r\nHost: h\r\n");
    while (open && sent < kFloodBytes) {
      // A failed send means the server has already closed the connection, which ends the flood
      // early and counts as refused.
      open = connection.Send(chunk);
      sent += chunk.size();
    }
    // The kernel may take the whole flood into its buffers before the close arrives: then the close
    // (or the 431 before it) is what the connection reads next.
    refused += !open || connection.ClosedByServer() ? 1 : 0;
  }
  EXPECT_EQ(refused, kSockets) << "every flood ends with the server closing the connection";
  // A few buffers per connection at most; an unbounded header would have grown by many times the flood.
  EXPECT_LT(ResidentBytes(), before + 32 * 1024 * 1024);
}

TEST(HttpServer, SlowClientsDoNotHoldUpOthersAndAreCutOff) {
  HttpServerOptions options;
  // Two I/O threads and two workers face 64 slow connections. If an unfinished request held a
  // thread, none would be left for the quick client.
  options.m_IoThreads = 2;
  options.m_WorkerThreads = 2;
  // Longer than the 1.5 s of trickling, so the slow connections are still open when they are
  // counted, and short enough for the test to wait for the cut-off.
  options.m_Limits.m_RequestTime = 3s;
  EchoServer server(options);
  constexpr int kSlow = 64;
  std::vector<std::unique_ptr<RawHttpConnection>> slow;
  for (int i = 0; i < kSlow; ++i) {
    slow.push_back(std::make_unique<RawHttpConnection>(server.Port()));
    slow.back()->Send("POST / HTTP/1.1\r\n");
  }
  std::atomic<bool> trickling{true};
  std::thread trickle([&] {
    // One header byte a connection every 100 ms for 1.5 s: never a whole request.
    for (int round = 0; round < 15; ++round) {
      // Until the join below only this thread touches the slow connections, so they need no lock.
      // The X bytes form a field name that never reaches its colon or line end.
      for (auto& connection : slow) {
        connection->Send("X");
      }
      std::this_thread::sleep_for(100ms);
    }
    trickling = false;
  });

  RawHttpConnection other(server.Port());
  other.Send(PostRequest("/", "hello"));
  const std::optional<test::RawResponse> answer = other.Read();
  // Read right after the answer arrives: true means the quick request did not have to wait for the
  // slow ones to finish.
  const bool answeredWhileTrickling = trickling;
  // Taken before the join, while the 64 slow connections and the quick one should all be open, at
  // least 65 together.
  const std::size_t open = server.Server().OpenConnections();
  // The join comes before the first ASSERT, because a failed one returns from the test and
  // destroying a thread that is still joinable terminates the process.
  trickle.join();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->m_Body, "127.0.0.1 hello");
  EXPECT_TRUE(answeredWhileTrickling);
  EXPECT_GE(open, static_cast<std::size_t>(kSlow + 1));
  for (auto& connection : slow) {
    EXPECT_TRUE(connection->ClosedByServer()) << "a request slower than the request time is cut off";
  }
}

TEST(HttpServer, AKeptAliveConnectionClosesWhenIdle) {
  HttpServerOptions options;
  options.m_Limits.m_IdleTime = 300ms;
  EchoServer server(options);
  RawHttpConnection connection(server.Port());
  // The second answer on the same connection proves that it was kept alive after the first. The
  // client never asks to close, so the close checked at the end comes from the idle time.
  for (const char* body : {"one", "two"}) {
    connection.Send(PostRequest("/", body));
    const std::optional<test::RawResponse> response = connection.Read();
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->m_Body, std::string("127.0.0.1 ") + body);
  }
  EXPECT_TRUE(connection.ClosedByServer());
}

TEST(HttpServer, AnswersPipelinedRequestsAllAndInOrder) {
  EchoServer server;
  for (const int count : {2, 5, 50}) {
    RawHttpConnection connection(server.Port());
    std::string requests;
    for (int i = 0; i < count; ++i) {
      // Only the last request asks to close. With a count of 5 that is request 4, and a server
      // that closed sooner would lose answers still owed.
      requests += PostRequest("/", std::to_string(i), "text/plain", i + 1 == count ? "Connection: close\r\n" : "");
    }
    // All requests are written before any answer is read, so the server receives later ones while
    // it may still be working on earlier ones.
    ASSERT_TRUE(connection.Send(requests));
    for (int i = 0; i < count; ++i) {
      const std::optional<test::RawResponse> response = connection.Read();
      ASSERT_TRUE(response.has_value()) << "answer " << i << " of " << count;
      // Each body is the request's number, so an answer out of order, lost or sent twice shows up
      // as a mismatch.
      EXPECT_EQ(response->m_Body, "127.0.0.1 " + std::to_string(i));
    }
    EXPECT_TRUE(connection.ClosedByServer()) << "after the request asking to close";
  }
}

TEST(HttpServer, AnswersAContinueBeforeTheBody) {
  EchoServer server;
  RawHttpConnection connection(server.Port());
  // Only the header is sent at first. A server that waited silently for the four body bytes would
  // leave both sides waiting for each other.
  connection.Send("POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
  const std::optional<test::RawResponse> interim = connection.Read();
  ASSERT_TRUE(interim.has_value());
  EXPECT_EQ(interim->m_Status, 100);
  connection.Send("body");
  // The 100 is only an interim response; the final one follows on the same connection once the
  // body has arrived.
  const std::optional<test::RawResponse> response = connection.Read();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->m_Body, "127.0.0.1 body");
}

TEST(HttpServer, AFullWorkerQueueIsAnsweredBusy) {
  HttpServerOptions options;
  // One worker and one place in the queue hold two requests, so the third has nowhere to go and
  // must be turned away.
  options.m_WorkerThreads = 1;
  options.m_MaxQueuedRequests = 1;
  // The promise, the future and the latch are declared before the server, so they outlive it: its
  // handler uses them by reference from a worker thread.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::latch started(1);
  EchoServer server(options, [&](const HttpServerRequest& request) {
    // Only the body "hold" blocks the worker; the queued request runs straight through once the
    // worker is free.
    if (request.m_Body == "hold") {
      started.count_down();
      released.wait();
    }
    return HttpServerReply{200, Echo(request)};
  });
  RawHttpConnection held(server.Port());
  held.Send(PostRequest("/", "hold"));
  // Waits until the worker has really taken the first request. While that one still sat in the
  // queue it would fill the only place, and the second request would be the one refused.
  started.wait();
  RawHttpConnection queued(server.Port());
  queued.Send(PostRequest("/", "queued"));
  std::this_thread::sleep_for(200ms);  // until it waits in the queue (a later answer only weakens the check)
  RawHttpConnection refused(server.Port());
  refused.Send(PostRequest("/", "refused"));
  // Read before the release, so the 503 has to come while the only worker is blocked.
  const std::optional<test::RawResponse> busy = refused.Read();
  // Released before the first ASSERT, since an early return would otherwise destroy the server
  // while its handler is still waiting.
  release.set_value();
  ASSERT_TRUE(busy.has_value());
  EXPECT_EQ(busy->m_Status, 503);
  // Turning one request away must not harm the two that were accepted: both still get their echo.
  for (const auto& [connection, body] :
       {std::pair<RawHttpConnection*, const char*>{&held, "hold"}, {&queued, "queued"}}) {
    const std::optional<test::RawResponse> response = connection->Read();
    ASSERT_TRUE(response.has_value()) << body;
    EXPECT_EQ(response->m_Body, std::string("127.0.0.1 ") + body);
  }
}

TEST(HttpServer, TakesTheClientAddressFromTheHeaderOnlyWhenThePeerIsTheTrustedProxy) {
  const struct Case {
    const char* m_Proxy;
    const char* m_Header;
    std::string m_Fields;
    int m_Status;
    std::string m_Client;
  } cases[] = {
      {"127.0.0.1", "X-Forwarded-For", "X-Forwarded-For: 203.0.113.9, 198.51.100.7\r\n", 200, "198.51.100.7"},
      {"127.0.0.1", "X-Forwarded-For", "X-Forwarded-For: 203.0.113.9\r\nX-Forwarded-For: 2001:db8::1\r\n", 200,
       "2001:db8::1"},
      {"127.0.0.1", "X-Real-IP", "X-Forwarded-For: 203.0.113.9\r\nX-Real-IP: 192.0.2.4\r\n", 200, "192.0.2.4"},
      {"127.0.0.1", "X-Forwarded-For", "", 200, "127.0.0.1"},
      {"10.1.2.3", "X-Forwarded-For", "X-Forwarded-For: 198.51.100.7\r\n", 200, "127.0.0.1"},
      {"", "X-Forwarded-For", "X-Forwarded-For: 198.51.100.7\r\n", 200, "127.0.0.1"},
      {"127.0.0.1", "X-Forwarded-For", "X-Forwarded-For: 198.51.100.7, not-an-address\r\n", 400, ""},
  };
  for (const Case& c : cases) {
    HttpServerOptions options;
    options.m_TrustedProxy = c.m_Proxy;
    options.m_ProxyHeader = c.m_Header;
    EchoServer server(options);
    RawHttpConnection connection(server.Port());
    connection.Send(PostRequest("/", "b", "text/plain", c.m_Fields));
    const std::optional<test::RawResponse> response = connection.Read();
    ASSERT_TRUE(response.has_value()) << c.m_Fields;
    EXPECT_EQ(response->m_Status, c.m_Status) << c.m_Fields;
    // The handler's echo starts with the client address, so comparing the whole body checks which
    // address the handler was given.
    if (c.m_Status == 200) {
      EXPECT_EQ(response->m_Body, c.m_Client + " b") << c.m_Proxy << " " << c.m_Fields;
    } else {
      EXPECT_NE(response->m_Body.find("X-Forwarded-For header does not end in an IP address"), std::string::npos);
    }
  }

  HttpServerOptions wrong;
  wrong.m_TrustedProxy = "proxy.example";
  AsyncHttpServer server([](const HttpServerRequest&) { return HttpServerReply{}; }, wrong);
  // The trusted proxy must be given as an IP address, not a host name. The mistake shows when the
  // server binds, before it can take a request.
  EXPECT_FALSE(server.Bind("127.0.0.1", 0).has_value());
  EXPECT_NE(server.Error().find("\"proxy.example\" is not an IP address"), std::string::npos) << server.Error();
}

TEST(HttpServer, ServesHttpsWithTheOperatorsCertificate) {
  // Declared before the server, so the folder with the certificate and key is still there until
  // the server is gone.
  test::TempFolder folder;
  const std::string cert = (folder.Path() / "cert.pem").string();
  const std::string key = (folder.Path() / "key.pem").string();
  // Makes a self-signed certificate; -nodes leaves the key without a passphrase, so nothing has to
  // be typed in when the server loads it.
  ASSERT_TRUE(test::RunOpenSsl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                                "-keyout", key, "-out", cert},
                               "")
                  .has_value())
      << "openssl req failed";
  HttpServerOptions options;
  options.m_TlsCertificateFile = cert;
  options.m_TlsKeyFile = key;
  EchoServer server(options);
  // The request asks to close, so the server ends the connection after its answer and s_client can
  // exit. By default s_client carries on when it cannot verify a certificate, so the self-signed
  // one needs no extra option.
  const std::optional<std::string> output =
      test::RunOpenSsl({"s_client", "-connect", "127.0.0.1:" + std::to_string(server.Port()), "-quiet"},
                       PostRequest("/", "over tls", "text/plain", "Connection: close\r\n"));
  ASSERT_TRUE(output.has_value()) << "openssl s_client failed";
  EXPECT_NE(output->find("HTTP/1.1 200 OK"), std::string::npos) << *output;
  EXPECT_NE(output->find("127.0.0.1 over tls"), std::string::npos) << *output;

  // Plain HTTP on the TLS port gets no answer.
  RawHttpConnection plain(server.Port());
  // The request's bytes are no TLS handshake, so the server never gets as far as reading HTTP from
  // them.
  plain.Send(PostRequest("/", "plain"));
  EXPECT_FALSE(plain.Read().has_value());

  // Only the key path differs from the options that just worked, so the failed Bind can be put
  // down to the key file, and the error has to name it.
  HttpServerOptions missing = options;
  missing.m_TlsKeyFile = (folder.Path() / "absent.pem").string();
  AsyncHttpServer refused([](const HttpServerRequest&) { return HttpServerReply{}; }, missing);
  EXPECT_FALSE(refused.Bind("127.0.0.1", 0).has_value());
  EXPECT_NE(refused.Error().find("absent.pem"), std::string::npos) << refused.Error();
}

}  // namespace
}  // namespace cv
