/*
 * Seals request dictionaries for sending and opens sealed answers. GetEncryptString chains the
 * steps: login keys, flat JSON, then AESEncrypt256; Decrypt256 returns plain text and leaves its
 * parsing to the caller. A failure comes back as an empty optional.
 */
#include "net/AES256.h"

#include "core/UserData.h"
#include "platform/crypto/EnvelopeCipher.h"
#include "platform/json/FlatJsonWriter.h"
#include "protocol/Commands.h"

namespace cv {

void AES256::AppendLoginKeys(RequestDictionary& dictionary, const UserData* user) {
  const bool loggedIn = user != nullptr && !user->m_ID.empty();
  // The two keys are decided separately: a user with an empty id sends a null id but still its own
  // iLoginKey, and only a null user sends "-1".
  dictionary.emplace_back(protocol::kUserIdLoginKey, loggedIn ? std::optional<std::string>(user->m_ID) : std::nullopt);
  dictionary.emplace_back(protocol::kLoginKey, std::to_string(user != nullptr ? user->iLoginKey : -1));
}

std::optional<std::string> AES256::GetEncryptString(RequestDictionary dictionary, const UserData* user,
                                                    std::string_view keyText, const Aes256Cbc::Iv& iv) {
  // The dictionary was taken by value, so the caller's copy does not gain these keys.
  AppendLoginKeys(dictionary, user);
  return AESEncrypt256(WriteFlatJson(dictionary), keyText, iv);
}

std::optional<std::string> AES256::AESEncrypt256(std::string_view plain, std::string_view keyText,
                                                 const Aes256Cbc::Iv& iv) {
  const std::optional<EnvelopeCipher> cipher = EnvelopeCipher::Create(keyText, iv);
  if (!cipher) {
    return std::nullopt;
  }
  return cipher->Seal(plain);
}

std::optional<std::string> AES256::Decrypt256(std::string_view base64, std::string_view keyText,
                                              const Aes256Cbc::Iv& iv) {
  const std::optional<EnvelopeCipher> cipher = EnvelopeCipher::Create(keyText, iv);
  if (!cipher) {
    return std::nullopt;
  }
  return cipher->Open(base64);
}

}  // namespace cv
