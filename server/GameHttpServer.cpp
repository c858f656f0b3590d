#include "server/GameHttpServer.h"

#include <httplib.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace cv {

namespace {

// The packaged library listens with a backlog of 5, which drops connections when a few dozen clients
// arrive at once; the listening socket is widened right after binding.
constexpr int kListenBacklog = 1024;

}  // namespace

struct GameHttpServer::Impl {
  httplib::Server m_server;
  std::thread m_thread;
  std::atomic<int> m_listenSocket{-1};
};

GameHttpServer::GameHttpServer(Endpoint& endpoint, const std::string& path, std::size_t threads)
    : m_impl(std::make_unique<Impl>()) {
  httplib::Server& server = m_impl->m_server;
  // httplib takes ownership of the queue it is handed.
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server.set_payload_max_length(kMaxBodyBytes);
  server.set_keep_alive_timeout(2);
  server.set_keep_alive_max_count(1000);
  server.set_tcp_nodelay(true);
  server.set_socket_options([impl = m_impl.get()](socket_t socket) {
    httplib::default_socket_options(socket);
    impl->m_listenSocket = socket;
  });
  server.Post(path, [&endpoint](const httplib::Request& request, httplib::Response& response) {
    const EndpointReply reply = endpoint.Handle(request.body, request.remote_addr);
    response.status = reply.m_Status;
    response.set_content(reply.m_Body, "text/plain");
  });
}

GameHttpServer::~GameHttpServer() { Stop(); }

std::optional<int> GameHttpServer::Bind(const std::string& host, int port) {
  httplib::Server& server = m_impl->m_server;
  std::optional<int> bound;
  if (port == 0) {
    const int any = server.bind_to_any_port(host);
    bound = any > 0 ? std::optional<int>(any) : std::nullopt;
  } else if (server.bind_to_port(host, port)) {
    bound = port;
  }
  if (bound && m_impl->m_listenSocket >= 0) {
    ::listen(m_impl->m_listenSocket, kListenBacklog);
  }
  return bound;
}

void GameHttpServer::Run() { m_impl->m_server.listen_after_bind(); }

void GameHttpServer::Start() {
  m_impl->m_thread = std::thread([this] { Run(); });
  // Stop only works once the server runs; wait for that (bounded, in case listening failed).
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!m_impl->m_server.is_running() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void GameHttpServer::Stop() {
  m_impl->m_server.stop();
  if (m_impl->m_thread.joinable()) {
    m_impl->m_thread.join();
  }
}

}  // namespace cv
