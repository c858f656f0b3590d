// Whose request it is: the peer's address, or, when the peer is the configured proxy, the last hop
// of the proxy's address header (the hop that proxy itself appended).
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/httpserver/RequestParser.h"

namespace cv {

class TrustedProxy {
 public:
  // Nothing when `proxy` is empty (no proxy: the peer is always the client) or not an IP address.
  static std::optional<TrustedProxy> Create(const std::string& proxy, const std::string& header);
  static TrustedProxy None() { return TrustedProxy("", ""); }

  // The client's address, or a 400 when the proxy's header does not end in an address.
  std::variant<std::string, HttpRefusal> ClientAddress(const std::string& peer,
                                                       const std::optional<std::string>& header) const;

 private:
  TrustedProxy(std::string proxy, std::string header) : m_proxy(std::move(proxy)), m_header(std::move(header)) {}

  std::string m_proxy;  // normalised, as peers are written
  std::string m_header;
};

// `address` written the one way peers are written (an IPv4 address mapped into IPv6 as IPv4), or
// nothing when it is not an IP address.
std::optional<std::string> NormalisedAddress(const std::string& address);

}  // namespace cv
