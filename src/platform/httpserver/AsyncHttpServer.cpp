/*
 * Accepts TCP connections and gives each one, plain or TLS, to an HttpConnection that then runs by
 * itself on the shared I/O context. Bind prepares the proxy rule, the TLS context, the listening
 * socket and the worker pool, and posts the first accept. It has to succeed before Start or Run,
 * because that accept is the work that keeps the context's run from returning at once. Stop halts
 * the context, joins the I/O threads and then stops the workers.
 */
#include "platform/httpserver/AsyncHttpServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <thread>
#include <vector>

#include "platform/httpserver/HttpConnection.h"

namespace cv {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct AsyncHttpServer::Impl {
  // The retry timer shares the acceptor's strand, so accepting and retrying never run at the same
  // time, even with several I/O threads.
  explicit Impl(HttpServerOptions options) : m_acceptor(asio::make_strand(m_io)), m_retry(m_acceptor.get_executor()) {
    m_shared.m_Options = std::move(options);
  }

  bool Tls() const { return m_tls.has_value(); }
  void Accept();
  void Serve(tcp::socket socket);

  // Declared before the I/O context, so that they outlive every connection it still holds.
  std::optional<asio::ssl::context> m_tls;
  HttpServerShared m_shared;
  asio::io_context m_io;
  tcp::acceptor m_acceptor;
  asio::steady_timer m_retry;
  std::vector<std::thread> m_threads;
  std::string m_error;
  bool m_stopped = false;
};

void AsyncHttpServer::Impl::Accept() {
  // Each new socket gets a strand of its own: the handlers of one connection run one at a time,
  // while different connections proceed in parallel.
  m_acceptor.async_accept(asio::make_strand(m_io), [this](boost::system::error_code ec, tcp::socket socket) {
    // The acceptor was closed or cancelled, so the chain of accepts ends here.
    if (ec == asio::error::operation_aborted) {
      return;
    }
    if (ec) {
      // Out of descriptors, most likely: let connections close before accepting again.
      m_retry.expires_after(std::chrono::milliseconds(50));
      m_retry.async_wait([this](boost::system::error_code waitError) {
        if (!waitError) {
          Accept();
        }
      });
      return;
    }
    Serve(std::move(socket));
    // One accept is outstanding at a time; each completed one arms the next.
    Accept();
  });
}

void AsyncHttpServer::Impl::Serve(tcp::socket socket) {
  boost::system::error_code ec;
  socket.set_option(tcp::no_delay(true), ec);
  // This call sets ec anew, so a failure to set no_delay does not drop the connection; only a
  // missing peer address does.
  const tcp::endpoint peer = socket.remote_endpoint(ec);
  if (ec) {
    return;  // already gone
  }
  std::string address = NormalisedAddress(peer.address().to_string()).value_or(peer.address().to_string());
  if (Tls()) {
    // Nothing here keeps the pointer. The handlers begun by Start hold the connection alive, and
    // it is destroyed when the last of them is gone.
    std::make_shared<HttpConnection<TlsStream>>(TlsStream(boost::beast::tcp_stream(std::move(socket)), *m_tls),
                                                std::move(address), m_shared)
        ->Start();
  } else {
    std::make_shared<HttpConnection<boost::beast::tcp_stream>>(boost::beast::tcp_stream(std::move(socket)),
                                                               std::move(address), m_shared)
        ->Start();
  }
}

AsyncHttpServer::AsyncHttpServer(std::function<HttpServerReply(const HttpServerRequest&)> handler,
                                 HttpServerOptions options)
    : m_impl(std::make_unique<Impl>(std::move(options))) {
  m_impl->m_shared.m_Handler = std::move(handler);
}

AsyncHttpServer::~AsyncHttpServer() { Stop(); }

const std::string& AsyncHttpServer::Error() const { return m_impl->m_error; }

std::size_t AsyncHttpServer::OpenConnections() const { return m_impl->m_shared.m_Connections.load(); }

std::optional<int> AsyncHttpServer::Bind(const std::string& host, int port) {
  Impl& impl = *m_impl;
  HttpServerShared& shared = impl.m_shared;
  const HttpServerOptions& options = shared.m_Options;
  if (!options.m_TrustedProxy.empty()) {
    std::optional<TrustedProxy> proxy = TrustedProxy::Create(options.m_TrustedProxy, options.m_ProxyHeader);
    if (!proxy) {
      impl.m_error =
          "the trusted proxy \"" + options.m_TrustedProxy + "\" is not an IP address (or its header is empty)";
      return std::nullopt;
    }
    shared.m_Proxy = *std::move(proxy);
  }
  // True when exactly one of the two is given; both empty means plain HTTP.
  if (options.m_TlsCertificateFile.empty() != options.m_TlsKeyFile.empty()) {
    impl.m_error = "TLS needs both a certificate file and a key file";
    return std::nullopt;
  }
  if (!options.m_TlsCertificateFile.empty()) {
    // Follows the file being loaded, so that the error below names the right one.
    const std::string* file = &options.m_TlsCertificateFile;
    try {
      asio::ssl::context& tls = impl.m_tls.emplace(asio::ssl::context::tls_server);
      // With the older protocols switched off, TLS 1.2 and newer remain.
      tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                      asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1 |
                      asio::ssl::context::single_dh_use);
      tls.use_certificate_chain_file(*file);
      file = &options.m_TlsKeyFile;
      tls.use_private_key_file(*file, asio::ssl::context::pem);
    } catch (const boost::system::system_error& error) {
      // Tls() looks only at whether the context exists, so a half-loaded one must not stay behind.
      impl.m_tls.reset();
      impl.m_error = "cannot use the TLS file " + *file + ": " + error.code().message();
      return std::nullopt;
    }
  }

  boost::system::error_code ec;
  // Only literal addresses parse; "localhost" is refused, as no name is looked up.
  const asio::ip::address address = asio::ip::make_address(host, ec);
  if (ec) {
    impl.m_error = "\"" + host + "\" is not an IP address to listen on";
    return std::nullopt;
  }
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
  // Each step runs only if the one before it succeeded, so ec still holds the first failure at the
  // end.
  impl.m_acceptor.open(endpoint.protocol(), ec);
  if (!ec) {
    impl.m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  }
  if (!ec) {
    impl.m_acceptor.bind(endpoint, ec);
  }
  if (!ec) {
    impl.m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    // The message is built before close, which overwrites ec.
    impl.m_error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message();
    impl.m_acceptor.close(ec);
    return std::nullopt;
  }
  // Made before the first accept is posted, because connections use the pool without checking for
  // null. A configured count of 0 still gives one worker.
  shared.m_Workers =
      std::make_unique<WorkerPool>(std::max<std::size_t>(1, options.m_WorkerThreads), options.m_MaxQueuedRequests);
  asio::post(impl.m_acceptor.get_executor(), [&impl] { impl.Accept(); });
  // Asks the socket, since with port 0 the system has chosen the number.
  return impl.m_acceptor.local_endpoint().port();
}

void AsyncHttpServer::Start() {
  Impl& impl = *m_impl;
  for (std::size_t i = 0; i < std::max<std::size_t>(1, impl.m_shared.m_Options.m_IoThreads); ++i) {
    impl.m_threads.emplace_back([&impl] { impl.m_io.run(); });
  }
}

void AsyncHttpServer::Run() {
  Impl& impl = *m_impl;
  // Counts from 1 because the calling thread is itself an I/O thread: a setting of 4 starts three
  // more, and 0 or 1 starts none.
  for (std::size_t i = 1; i < impl.m_shared.m_Options.m_IoThreads; ++i) {
    impl.m_threads.emplace_back([&impl] { impl.m_io.run(); });
  }
  impl.m_io.run();
}

// Must not be called from one of the I/O threads, as it joins them. Once they have ended, answers
// that workers still post to the context are no longer run.
void AsyncHttpServer::Stop() {
  Impl& impl = *m_impl;
  if (impl.m_stopped) {
    return;
  }
  impl.m_stopped = true;
  impl.m_io.stop();
  for (std::thread& thread : impl.m_threads) {
    if (thread.joinable()) {
      thread.join();
    }
  }
  if (impl.m_shared.m_Workers) {
    impl.m_shared.m_Workers->Stop();
  }
}

}  // namespace cv
