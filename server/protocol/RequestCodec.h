// Opens request envelopes (a form body whose "data" is Base64 -> AES-256-CBC -> flat JSON object with a
// "select") and seals answer lines with the same cipher. Every envelope costs the same work, whatever
// is wrong with it: decrypted whole, padding checked evenly, the text always read as JSON.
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

  // The request in a POST body, or a short reason why it is none (for the operators' log only: a
  // client is told nothing that tells one fault from another).
  std::variant<Request, std::string> DecodeBody(std::string_view body) const;
  // The request in a sealed text, or the reason it is none.
  std::variant<Request, std::string> Decode(std::string_view sealed) const;
  std::string Encode(const Answer& answer) const { return m_cipher.Seal(answer.Line()); }

 private:
  EnvelopeCipher m_cipher;
};

}  // namespace cv
