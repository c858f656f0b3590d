// How the asynchronous HTTP server runs: its threads, what one request may carry, TLS and the proxy
// whose address header is believed.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace cv {

// What one request may carry and how long it may take; beyond these the server answers 4xx and closes.
struct HttpServerLimits {
  std::size_t m_RequestLineBytes = 2048;
  std::size_t m_HeaderBytes = 8 * 1024;  // the request line and every header field together
  std::size_t m_HeaderFields = 64;
  std::size_t m_BodyBytes = 8 * 1024;               // whatever the content type
  std::chrono::milliseconds m_RequestTime{10'000};  // from the first byte to the whole request
  std::chrono::milliseconds m_IdleTime{30'000};     // a kept-alive connection waiting for its next request
};

struct HttpServerOptions {
  std::size_t m_IoThreads = 4;             // sockets, parsing and TLS; never blocked by the handler
  std::size_t m_WorkerThreads = 16;        // the handler (database work)
  std::size_t m_MaxQueuedRequests = 4096;  // waiting for a worker; beyond it the answer is 503
  HttpServerLimits m_Limits;
  // Both set: the server speaks only https with this PEM certificate chain and private key.
  std::string m_TlsCertificateFile;
  std::string m_TlsKeyFile;
  // Set: requests whose peer is this address take the client address from the last hop of m_ProxyHeader.
  std::string m_TrustedProxy;
  std::string m_ProxyHeader = "X-Forwarded-For";
};

}  // namespace cv
