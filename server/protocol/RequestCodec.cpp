#include "server/protocol/RequestCodec.h"

#include "platform/json/FlatJsonReader.h"

namespace cv {

std::variant<Request, std::string> RequestCodec::Decode(std::string_view sealed) const {
  const std::optional<std::string> plain = m_cipher.Open(sealed);
  if (!plain) {
    return std::string("the envelope does not decrypt");
  }
  std::variant<FlatJsonMembers, std::string> members = ReadFlatJsonObject(*plain);
  if (auto* error = std::get_if<std::string>(&members)) {
    return "the envelope's JSON is wrong: " + *error;
  }
  Request request(std::move(std::get<FlatJsonMembers>(members)));
  if (request.Command().empty()) {
    return std::string("the request has no \"select\"");
  }
  return request;
}

}  // namespace cv
