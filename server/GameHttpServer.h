// The HTTP server around the endpoint: POST on the endpoint's path only, answers as plain text. The
// endpoint runs on the server's worker pool with the client's address (the trusted proxy's client
// when one is configured).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/httpserver/AsyncHttpServer.h"
#include "server/Endpoint.h"

namespace cv {

class GameHttpServer {
 public:
  GameHttpServer(Endpoint& endpoint, const std::string& path, HttpServerOptions options = {});

  // Binds `host`:`port` (0 picks a free port); the port bound, or nothing with Error() saying why.
  std::optional<int> Bind(const std::string& host, int port) { return m_server.Bind(host, port); }
  const std::string& Error() const { return m_server.Error(); }
  // Serves on the calling thread until Stop.
  void Run() { m_server.Run(); }
  // Serves on threads of its own (tests, the load tool).
  void Start() { m_server.Start(); }
  void Stop() { m_server.Stop(); }
  std::size_t OpenConnections() const { return m_server.OpenConnections(); }

 private:
  AsyncHttpServer m_server;
};

}  // namespace cv
