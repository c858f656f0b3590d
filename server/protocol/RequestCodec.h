// Opens request envelopes (Base64 -> AES-256-CBC -> flat JSON object with a "select") and seals answer
// lines with the same cipher.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/crypto/EnvelopeCipher.h"
#include "server/protocol/Answer.h"
#include "server/protocol/Request.h"

namespace cv {

class RequestCodec {
 public:
  explicit RequestCodec(EnvelopeCipher cipher) : m_cipher(std::move(cipher)) {}

  // The request, or a short reason why the sealed text is not one.
  std::variant<Request, std::string> Decode(std::string_view sealed) const;
  std::string Encode(const Answer& answer) const { return m_cipher.Seal(answer.Line()); }

 private:
  EnvelopeCipher m_cipher;
};

}  // namespace cv
