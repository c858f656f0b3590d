// Parses one HTTP request keeping only what the server uses (method, target, body, the proxy header,
// Expect), so that what a client sends never costs more memory than the limits allow.
#pragma once

#include <boost/beast/http/basic_parser.hpp>
#include <optional>
#include <string>

#include "platform/httpserver/HttpServerOptions.h"
#include "platform/httpserver/HttpServerRequest.h"

namespace cv {

// A request refused before it reached the handler: the status and a text naming what was wrong.
struct HttpRefusal {
  int m_Status = 400;
  std::string m_Text;
};

class RequestParser final : public boost::beast::http::basic_parser<true> {
 public:
  RequestParser(const HttpServerLimits& limits, const std::string& proxyHeader);

  HttpServerRequest& Request() { return m_request; }
  // The last value of the proxy header, when it was sent.
  const std::optional<std::string>& ProxyHeader() const { return m_proxyHeader; }
  bool ExpectsContinue() const { return m_expectsContinue; }
  // Set when the parser itself refused the request; else a parse error maps to a refusal here.
  HttpRefusal Refusal(const boost::beast::error_code& error) const;

 private:
  using error_code = boost::beast::error_code;
  using string_view = boost::beast::string_view;

  void on_request_impl(boost::beast::http::verb method, string_view methodText, string_view target, int version,
                       error_code& ec) override;
  void on_response_impl(int, string_view, int, error_code&) override {}
  void on_field_impl(boost::beast::http::field name, string_view nameText, string_view value, error_code& ec) override;
  void on_header_impl(error_code&) override {}
  void on_body_init_impl(const boost::optional<std::uint64_t>& length, error_code& ec) override;
  std::size_t on_body_impl(string_view body, error_code& ec) override;
  void on_chunk_header_impl(std::uint64_t, string_view, error_code&) override {}
  std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code& ec) override;
  void on_finish_impl(error_code&) override {}

  void Refuse(int status, std::string text, error_code& ec);

  const HttpServerLimits& m_limits;
  const std::string& m_proxyHeaderName;
  HttpServerRequest m_request;
  std::optional<std::string> m_proxyHeader;
  bool m_expectsContinue = false;
  std::size_t m_fields = 0;
  std::optional<HttpRefusal> m_refusal;
};

}  // namespace cv
