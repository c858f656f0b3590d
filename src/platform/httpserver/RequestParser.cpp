/*
 * Beast calls these hooks while it reads a request, and they copy the wanted parts into one
 * HttpServerRequest while checking the limits. A hook stops the parse by setting the error code,
 * with the status and text kept beside it. Refusal then turns either that or Beast's own error
 * into the answer.
 */
#include "platform/httpserver/RequestParser.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>

namespace cv {

namespace http = boost::beast::http;

// Both arguments are held by reference, so they must outlive the parser.
RequestParser::RequestParser(const HttpServerLimits& limits, const std::string& proxyHeader)
    : m_limits(limits), m_proxyHeaderName(proxyHeader) {
  header_limit(static_cast<std::uint32_t>(limits.m_HeaderBytes));
  body_limit(limits.m_BodyBytes);
}

void RequestParser::Refuse(int status, std::string text, error_code& ec) {
  m_refusal = HttpRefusal{status, std::move(text)};
  ec = http::error::bad_value;
}

// The 12 is two spaces, eight for a version such as HTTP/1.1 and two for the line end. With a
// limit of 2048, GET leaves 2033 bytes for the target.
void RequestParser::on_request_impl(http::verb, string_view methodText, string_view target, int, error_code& ec) {
  // Method, target, version, two spaces and the line end.
  if (methodText.size() + target.size() + 12 > m_limits.m_RequestLineBytes) {
    Refuse(414, "the request line is longer than " + std::to_string(m_limits.m_RequestLineBytes) + " bytes", ec);
    return;
  }
  m_request.m_Method = std::string(methodText);
  m_request.m_Target = std::string(target);
}

void RequestParser::on_field_impl(http::field name, string_view nameText, string_view value, error_code& ec) {
  // Repeated names count too; with a limit of 64 the 65th field is refused.
  if (++m_fields > m_limits.m_HeaderFields) {
    Refuse(431, "the request has more than " + std::to_string(m_limits.m_HeaderFields) + " header fields", ec);
    return;
  }
  if (name == http::field::expect) {
    m_expectsContinue = boost::beast::iequals(value, "100-continue");
  } else if (!m_proxyHeaderName.empty() && boost::beast::iequals(nameText, m_proxyHeaderName)) {
    m_proxyHeader = std::string(value);
  }
}

void RequestParser::on_body_init_impl(const boost::optional<std::uint64_t>& length, error_code&) {
  // A chunked body has no length, so its string grows as chunks arrive.
  if (length) {
    m_request.m_Body.reserve(static_cast<std::size_t>(*length));  // at most the body limit, checked before
  }
}

std::size_t RequestParser::on_body_impl(string_view body, error_code&) {
  m_request.m_Body.append(body.data(), body.size());
  return body.size();
}

std::size_t RequestParser::on_chunk_body_impl(std::uint64_t, string_view body, error_code& ec) {
  return on_body_impl(body, ec);
}

HttpRefusal RequestParser::Refusal(const error_code& error) const {
  // Must come first: Refuse sets a generic error code, which would otherwise end as a 400.
  if (m_refusal) {
    return *m_refusal;
  }
  if (error == http::error::header_limit) {
    return {431, "the request header is longer than " + std::to_string(m_limits.m_HeaderBytes) + " bytes"};
  }
  if (error == http::error::body_limit) {
    return {413, "the request body is longer than " + std::to_string(m_limits.m_BodyBytes) + " bytes"};
  }
  return {400, "the request is not valid HTTP/1.1: " + error.message()};
}

}  // namespace cv
