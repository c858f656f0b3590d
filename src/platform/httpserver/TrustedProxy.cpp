/*
 * Decides which address a request is attributed to. Addresses are compared as text, so the
 * configured proxy is normalised once in Create, and the peer passed in must be written the same
 * way to match.
 */
#include "platform/httpserver/TrustedProxy.h"

#include <boost/asio/ip/address.hpp>

namespace cv {

std::optional<std::string> NormalisedAddress(const std::string& address) {
  boost::system::error_code error;
  const boost::asio::ip::address parsed = boost::asio::ip::make_address(address, error);
  if (error) {
    return std::nullopt;
  }
  if (parsed.is_v6() && parsed.to_v6().is_v4_mapped()) {
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, parsed.to_v6()).to_string();
  }
  return parsed.to_string();
}

std::optional<TrustedProxy> TrustedProxy::Create(const std::string& proxy, const std::string& header) {
  const std::optional<std::string> address = NormalisedAddress(proxy);
  if (!address || header.empty()) {
    return std::nullopt;
  }
  return TrustedProxy(*address, header);
}

std::variant<std::string, HttpRefusal> TrustedProxy::ClientAddress(const std::string& peer,
                                                                   const std::optional<std::string>& header) const {
  if (m_proxy.empty() || peer != m_proxy || !header) {
    return peer;
  }
  const std::size_t comma = header->rfind(',');
  std::string hop = header->substr(comma == std::string::npos ? 0 : comma + 1);
  hop.erase(0, hop.find_first_not_of(" \t"));
  // For a blank hop npos + 1 wraps to 0, so the empty text fails to parse and gives the 400.
  hop.erase(hop.find_last_not_of(" \t") + 1);
  if (std::optional<std::string> address = NormalisedAddress(hop)) {
    return *std::move(address);
  }
  return HttpRefusal{400, "the " + m_header + " header does not end in an IP address"};
}

}  // namespace cv
