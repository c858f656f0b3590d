// The ceiling for the load tool: the least an HTTP server on the same library can do (Boost.Beast over
// Asio, keep-alive, the same I/O threads), answering every request with one fixed body.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace cv {

class FixedAnswerServer {
 public:
  FixedAnswerServer(std::string body, std::size_t ioThreads);
  ~FixedAnswerServer();
  FixedAnswerServer(const FixedAnswerServer&) = delete;
  FixedAnswerServer& operator=(const FixedAnswerServer&) = delete;

  // Listens on a free loopback port and serves on threads of its own; the port.
  std::optional<int> Start();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace cv
