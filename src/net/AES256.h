// The envelope: a request dictionary with the login keys appended, written as flat JSON, sealed with
// AES-256-CBC (PKCS#7) under the shared key text and IV and carried as Base64; answers open the same
// way. Stateless: the key text and IV come from the transport.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/RequestDictionary.h"
#include "platform/crypto/Aes256Cbc.h"

namespace cv {

class UserData;

class AES256 {
 public:
  // "UserIDLoginKey" (the account id, null before the first login answer) and "LoginKey" (the login
  // key in decimal, "-1" before it). No player state counts as before the first login answer.
  static void AppendLoginKeys(RequestDictionary& dictionary, const UserData* user);
  // The dictionary with the login keys, as JSON, sealed. Nothing when the key text is not 32 bytes.
  static std::optional<std::string> GetEncryptString(RequestDictionary dictionary, const UserData* user,
                                                     std::string_view keyText, const Aes256Cbc::Iv& iv);
  // Base64 of the cipher text; nothing when the key text is not 32 bytes.
  static std::optional<std::string> AESEncrypt256(std::string_view plain, std::string_view keyText,
                                                  const Aes256Cbc::Iv& iv);
  // The plain text; nothing when the text is not Base64, does not decrypt, or the key is unusable.
  static std::optional<std::string> Decrypt256(std::string_view base64, std::string_view keyText,
                                               const Aes256Cbc::Iv& iv);
};

}  // namespace cv
