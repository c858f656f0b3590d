// The HTTP server around the endpoint (cpp-httplib, a thread pool): POST on the endpoint's path only,
// answers as plain text.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/Endpoint.h"

namespace cv {

class GameHttpServer {
 public:
  static constexpr std::size_t kDefaultThreads = 64;
  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

  GameHttpServer(Endpoint& endpoint, const std::string& path, std::size_t threads = kDefaultThreads);
  ~GameHttpServer();  // stops
  GameHttpServer(const GameHttpServer&) = delete;
  GameHttpServer& operator=(const GameHttpServer&) = delete;

  // Binds `host`:`port` (0 picks a free port); the port bound, or nothing when binding fails.
  std::optional<int> Bind(const std::string& host, int port);
  // Serves on the calling thread until Stop.
  void Run();
  // Serves on a thread of its own (tests, the load tool).
  void Start();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace cv
