// An asynchronous HTTP/1.1 server (Boost.Beast over Asio): a few I/O threads serve every connection,
// plain or TLS, keep-alive and pipelined, within limits; the handler runs on a bounded pool of
// workers, so idle and slow connections cost no thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/httpserver/HttpServerOptions.h"
#include "platform/httpserver/HttpServerRequest.h"

namespace cv {

class AsyncHttpServer {
 public:
  // `handler` is called on a worker thread, concurrently, for every request within the limits.
  AsyncHttpServer(std::function<HttpServerReply(const HttpServerRequest&)> handler, HttpServerOptions options);
  ~AsyncHttpServer();  // stops
  AsyncHttpServer(const AsyncHttpServer&) = delete;
  AsyncHttpServer& operator=(const AsyncHttpServer&) = delete;

  // Loads the TLS files and binds `host`:`port` (0 picks a free port); the port bound, or nothing
  // with Error() saying why.
  std::optional<int> Bind(const std::string& host, int port);
  const std::string& Error() const;
  // Serves on the calling thread (and the other I/O threads) until Stop.
  void Run();
  // Serves on threads of its own.
  void Start();
  // Closes every connection; no handler runs after it returns. Idempotent.
  void Stop();

  std::size_t OpenConnections() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace cv
