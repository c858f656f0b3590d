// One client connection, plain or TLS: reads a request within the limits, hands it to the worker pool,
// writes the answer on the connection's strand and reads the next (pipelined requests wait in the
// buffer, so they are answered one after another, in order). Waiting costs no thread.
#pragma once

#include <atomic>
#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/httpserver/RequestParser.h"
#include "platform/httpserver/TrustedProxy.h"
#include "platform/httpserver/WorkerPool.h"

namespace cv {

using HttpServerHandler = std::function<HttpServerReply(const HttpServerRequest&)>;

// What every connection of one server shares; it outlives them all.
struct HttpServerShared {
  HttpServerOptions m_Options;
  HttpServerHandler m_Handler;
  TrustedProxy m_Proxy = TrustedProxy::None();
  // Null until Bind creates it, which happens before any connection is accepted.
  std::unique_ptr<WorkerPool> m_Workers;
  // Atomic because connections begin and end on different threads.
  std::atomic<std::size_t> m_Connections{0};
};

using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

// Works as a loop of asynchronous steps: wait, header, body, handler, answer, and back to waiting.
// Each pending step holds a shared pointer to the connection, so the object lives exactly as long
// as something is outstanding. The steps follow one another and touch the stream only on its
// strand, so the members need no lock.
template <class Stream>
class HttpConnection : public std::enable_shared_from_this<HttpConnection<Stream>> {
 public:
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

  HttpConnection(Stream stream, std::string peer, HttpServerShared& shared)
      : m_stream(std::move(stream)),
        m_peer(std::move(peer)),
        m_shared(shared),
        m_limits(shared.m_Options.m_Limits),
        // A whole request and what a pipelining client sent behind it; a longer request is refused anyway.
        m_buffer(m_limits.m_HeaderBytes + m_limits.m_BodyBytes + kReadChunk) {
    ++m_shared.m_Connections;
  }
  ~HttpConnection() { --m_shared.m_Connections; }
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  // The object must already be owned by a shared_ptr, since Self() throws otherwise. The TLS
  // handshake has to finish within the request time.
  void Start() {
    if constexpr (kTls) {
      Lowest().expires_after(m_limits.m_RequestTime);
      m_stream.async_handshake(boost::asio::ssl::stream_base::server, [self = Self()](boost::beast::error_code ec) {
        if (ec) {
          // Without a completed handshake there is no TLS session to shut down, so the socket is
          // closed directly.
          self->Lowest().close();
          return;
        }
        self->WaitForRequest();
      });
    } else {
      WaitForRequest();
    }
  }

 private:
  using error_code = boost::beast::error_code;
  static constexpr std::size_t kReadChunk = 4096;

  std::shared_ptr<HttpConnection> Self() { return this->shared_from_this(); }
  // The timeouts belong to the TCP stream, which lies beneath the TLS layer when there is one.
  boost::beast::tcp_stream& Lowest() { return boost::beast::get_lowest_layer(m_stream); }

  // Idle until the first byte of the next request: the idle time applies, then the request time.
  void WaitForRequest() {
    // A parser serves a single message, so every request gets a new one.
    m_parser.emplace(m_limits, m_shared.m_Options.m_ProxyHeader);
    // Bytes of a pipelined request are already here. Waiting on the socket would stall, as the
    // client may send nothing more until it is answered.
    if (m_buffer.size() > 0) {
      ReadHeader();
      return;
    }
    Lowest().expires_after(m_limits.m_IdleTime);
    m_stream.async_read_some(m_buffer.prepare(kReadChunk), [self = Self()](error_code ec, std::size_t bytes) {
      if (ec) {
        self->Close();
        return;
      }
      // Bytes read into the prepared space become visible to the parser only after commit.
      self->m_buffer.commit(bytes);
      self->ReadHeader();
    });
  }

  void ReadHeader() {
    // Replaces the idle time. This deadline is not renewed for the body, so header and body share
    // it and sending slowly does not extend it.
    Lowest().expires_after(m_limits.m_RequestTime);
    boost::beast::http::async_read_header(m_stream, m_buffer, *m_parser,
                                          [self = Self()](error_code ec, std::size_t) { self->OnHeader(ec); });
  }

  void OnHeader(error_code ec) {
    if (ec) {
      Fail(ec);
      return;
    }
    // Such a client holds its body back until told to go on; reading at once would leave both
    // sides waiting.
    if (m_parser->ExpectsContinue() && !m_parser->is_done()) {
      static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      boost::asio::async_write(m_stream, boost::asio::buffer(kContinue.data(), kContinue.size()),
                               [self = Self()](error_code writeError, std::size_t) {
                                 if (writeError) {
                                   self->Close();
                                   return;
                                 }
                                 self->ReadBody();
                               });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    // A request without a body is complete after its header, and there is nothing more to read.
    if (m_parser->is_done()) {
      OnRequest();
      return;
    }
    boost::beast::http::async_read(m_stream, m_buffer, *m_parser, [self = Self()](error_code ec, std::size_t) {
      if (ec) {
        self->Fail(ec);
        return;
      }
      self->OnRequest();
    });
  }

  // A malformed or oversized request is answered and the connection closed; a lost or timed-out one
  // is closed.
  void Fail(error_code ec) {
    // Every HTTP parser error shares one category, taken here from a sample code. The two excluded
    // codes also belong to it but mean that the client closed the connection, between requests or
    // within one. Timeouts and socket errors have other categories, so they end in Close too.
    const bool parseError =
        ec.category() == boost::beast::http::make_error_code(boost::beast::http::error::end_of_stream).category() &&
        ec != boost::beast::http::error::end_of_stream && ec != boost::beast::http::error::partial_message;
    if (!parseError) {
      Close();
      return;
    }
    const HttpRefusal refusal = m_parser->Refusal(ec);
    // After a parse error it is unknown where the next request would begin, so the connection is
    // not kept.
    Write(HttpServerReply{refusal.m_Status, refusal.m_Text}, false);
  }

  void OnRequest() {
    Lowest().expires_never();  // the worker's time is not the client's
    // Read on the strand and carried along by value, because the answer is written only after the
    // worker has finished.
    const bool keepAlive = m_parser->keep_alive();
    // Yields either the client's address or a refusal, which is answered without reaching the
    // handler.
    std::variant<std::string, HttpRefusal> client = m_shared.m_Proxy.ClientAddress(m_peer, m_parser->ProxyHeader());
    if (const auto* refusal = std::get_if<HttpRefusal>(&client)) {
      Write(HttpServerReply{refusal->m_Status, refusal->m_Text}, false);
      return;
    }
    HttpServerRequest request = std::move(m_parser->Request());
    request.m_ClientAddress = std::get<std::string>(std::move(client));
    // Only the handler runs on the worker. The executor is copied beforehand, so the worker need
    // not touch the stream, and the reply is posted back to the strand for writing.
    const bool queued = m_shared.m_Workers->TrySubmit(
        [self = Self(), executor = m_stream.get_executor(), request = std::move(request), keepAlive]() mutable {
          HttpServerReply reply = self->m_shared.m_Handler(request);
          boost::asio::post(executor, [self = std::move(self), reply = std::move(reply), keepAlive]() mutable {
            self->Write(std::move(reply), keepAlive);
          });
        });
    // The pool did not take the request, so the client is told at once instead of being kept
    // waiting.
    if (!queued) {
      Write(HttpServerReply{503, "the server is busy, try again"}, false);
    }
  }

  void Write(HttpServerReply reply, bool keepAlive) {
    namespace http = boost::beast::http;
    // Clears the previous answer, whose Allow header would otherwise be sent again. The response
    // is a member because async_write refers to it until it completes.
    m_response = {};
    m_response.version(11);
    m_response.result(static_cast<unsigned>(reply.m_Status));
    m_response.set(http::field::content_type, reply.m_ContentType);
    if (!reply.m_Allow.empty()) {
      m_response.set(http::field::allow, reply.m_Allow);
    }
    m_response.body() = std::move(reply.m_Body);
    // Comes after the version, which decides how this is expressed: in HTTP/1.1, false adds
    // "Connection: close".
    m_response.keep_alive(keepAlive);
    // Derives Content-Length from the body, so the body must be set first.
    m_response.prepare_payload();
    // Puts a deadline back in place of the one OnRequest lifted, so a client that stops reading
    // cannot hold the connection forever.
    Lowest().expires_after(m_limits.m_RequestTime);
    http::async_write(m_stream, m_response, [self = Self(), keepAlive](error_code ec, std::size_t) {
      if (ec || !keepAlive) {
        self->Close();
        return;
      }
      self->WaitForRequest();
    });
  }

  // Over TLS the closing message is exchanged first, for at most the request time, and the socket
  // is closed whatever the outcome. A plain connection ends its sending side and closes at once.
  void Close() {
    if constexpr (kTls) {
      Lowest().expires_after(m_limits.m_RequestTime);
      m_stream.async_shutdown([self = Self()](error_code) { self->Lowest().close(); });
    } else {
      error_code ignored;
      Lowest().socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
      Lowest().close();
    }
  }

  Stream m_stream;
  // The address of the socket's other end; behind a proxy it can differ from the client address
  // put in the request.
  const std::string m_peer;
  HttpServerShared& m_shared;
  // Must stay declared before m_buffer, whose size the constructor computes from it: members are
  // initialised in declaration order.
  const HttpServerLimits& m_limits;
  boost::beast::flat_buffer m_buffer;
  std::optional<RequestParser> m_parser;
  boost::beast::http::response<boost::beast::http::string_body> m_response;
};

}  // namespace cv
