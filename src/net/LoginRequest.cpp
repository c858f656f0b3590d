/*
 * Builds the login request from the player state, the build settings and the device language,
 * tolerating a missing player state.
 */
#include "net/LoginRequest.h"

#include "core/UserData.h"
#include "protocol/RequestBuilder.h"

namespace cv {

RequestDictionary LoginRequest(const UserData* user, const BuildInfo& build, SystemLanguage language) {
  // Gives both outcomes of the conditionals below the same optional type that a request value has.
  const auto text = [](const std::string& value) { return std::optional<std::string>(value); };
  const std::string none;
  // Exchange calls this only when the line is free, so the values are those at sending time.
  return protocol::MakeRequest<protocol::Login>({
      {"GoogleID", text(user != nullptr ? user->m_GoogleID : none)},
      {"GoogleUserNickName", text(user != nullptr ? user->m_GoogleUserNickName : none)},
      {"UserNickName", text(user != nullptr ? user->m_NickName : none)},
      {"companyName", build.m_CompanyName},
      {"installMode", build.m_InstallMode},
      {"productName", build.m_ProductName},
      {"platform", build.m_Platform},
      {"version", build.m_Version},
      {"systemLanguage", std::string(SystemLanguageName(language))},
      {"identifier", build.m_Identifier},
      {"buildGUID", build.m_BuildGuid},
  });
}

}  // namespace cv
