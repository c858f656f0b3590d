#include "server/protocol/RequestCodec.h"

#include <algorithm>

#include "platform/crypto/FormEncoding.h"
#include "platform/json/FlatJsonReader.h"

namespace cv {

std::variant<Request, std::string> RequestCodec::DecodeBody(std::string_view body) const {
  const std::optional<FormFields> fields = FormDecode(body);
  const auto data = fields
                        ? std::find_if(fields->begin(), fields->end(), [](const auto& f) { return f.first == "data"; })
                        : FormFields::const_iterator();
  if (!fields || data == fields->end()) {
    // Still the work of a whole envelope, so the answer's time does not say which part was wrong.
    Decode(body);
    return std::string(fields ? "the body has no \"data\" field" : "the body is not form-encoded");
  }
  return Decode(data->second);
}

std::variant<Request, std::string> RequestCodec::Decode(std::string_view sealed) const {
  const Aes256Cbc::Opened plain = m_cipher.OpenEvenly(sealed);
  // Read even when the padding is wrong: a decryption that failed costs what one that worked does.
  std::variant<FlatJsonMembers, std::string> members = ReadFlatJsonObject(plain.m_Plain);
  const auto* error = std::get_if<std::string>(&members);
  // Both reasons are built, so which one is kept costs nothing either way.
  std::string jsonReason = error ? "the envelope's JSON is wrong: " + *error : std::string();
  std::string paddingReason = "the envelope does not decrypt";
  if (!plain.m_Valid) {
    return paddingReason;
  }
  if (error) {
    return jsonReason;
  }
  Request request(std::move(std::get<FlatJsonMembers>(members)));
  if (request.Command().empty()) {
    return std::string("the request has no \"select\"");
  }
  return request;
}

}  // namespace cv
