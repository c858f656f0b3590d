/*
 * Accepts loopback connections and answers their requests with one fixed text body. Start opens
 * the listening socket, queues the first accept and then launches the I/O threads, which run all
 * the handlers. An accepted socket goes to a Connection, which alternates between reading a
 * request and writing the answer until an error ends it. The connections share the body held in
 * Impl, so the destructor stops the context and joins the threads before Impl is freed.
 */
#include "FixedAnswerServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <thread>
#include <vector>

namespace cv {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

// Kept alive by the shared pointer in its pending handler: after an error no new operation starts,
// the last reference goes and the socket closes. It must therefore be owned by a shared_ptr before
// Read is called.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const std::string& body) : m_stream(std::move(socket)), m_body(body) {}

  void Read() {
    m_request = {};
    http::async_read(m_stream, m_buffer, m_request, [self = shared_from_this()](boost::beast::error_code ec, std::size_t) {
      if (!ec) {
        self->Write();
      }
    });
  }

 private:
  void Write() {
    m_response = {};
    m_response.result(http::status::ok);
    m_response.set(http::field::content_type, "text/plain");
    m_response.body() = m_body;
    m_response.keep_alive(m_request.keep_alive());
    m_response.prepare_payload();
    http::async_write(m_stream, m_response, [self = shared_from_this()](boost::beast::error_code ec, std::size_t) {
      if (!ec) {
        self->Read();
      }
    });
  }

  boost::beast::tcp_stream m_stream;
  const std::string& m_body;
  boost::beast::flat_buffer m_buffer;
  http::request<http::string_body> m_request;
  http::response<http::string_body> m_response;
};

}  // namespace

struct FixedAnswerServer::Impl {
  void Accept() {
    // Gives the new socket a strand of its own, so one connection's handlers never overlap
    // although several threads run the context.
    m_acceptor.async_accept(asio::make_strand(m_io), [this](boost::system::error_code ec, tcp::socket socket) {
      if (ec) {
        return;
      }
      socket.set_option(tcp::no_delay(true), ec);
      std::make_shared<Connection>(std::move(socket), m_body)->Read();
      Accept();
    });
  }

  // Declared before m_io and so destroyed after it: handlers still queued there own connections
  // that refer to this string.
  std::string m_body;
  std::size_t m_ioThreads = 1;
  asio::io_context m_io;
  tcp::acceptor m_acceptor{m_io};
  std::vector<std::thread> m_threads;
};

FixedAnswerServer::FixedAnswerServer(std::string body, std::size_t ioThreads) : m_impl(std::make_unique<Impl>()) {
  m_impl->m_body = std::move(body);
  m_impl->m_ioThreads = ioThreads;
}

FixedAnswerServer::~FixedAnswerServer() {
  m_impl->m_io.stop();
  for (std::thread& thread : m_impl->m_threads) {
    thread.join();
  }
}

std::optional<int> FixedAnswerServer::Start() {
  boost::system::error_code ec;
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  m_impl->m_acceptor.open(endpoint.protocol(), ec);
  if (!ec) {
    m_impl->m_acceptor.bind(endpoint, ec);
  }
  if (!ec) {
    m_impl->m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    return std::nullopt;
  }
  // Must come before the threads start, because run() returns at once when the context has no
  // work.
  m_impl->Accept();
  for (std::size_t i = 0; i < m_impl->m_ioThreads; ++i) {
    m_impl->m_threads.emplace_back([impl = m_impl.get()] { impl->m_io.run(); });
  }
  return m_impl->m_acceptor.local_endpoint().port();
}

}  // namespace cv
