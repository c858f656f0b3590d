// Requests as the client's envelope sends them, for the server tests and the load tools: a guest's
// first login, and the login keys the envelope appends to every request.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "protocol/Commands.h"
#include "protocol/RequestBuilder.h"

namespace cv::test {

inline protocol::RequestMembers WithLoginKeys(protocol::RequestMembers members, std::optional<std::string> account,
                                              std::string loginKey) {
  members.emplace_back(protocol::kUserIdLoginKey, std::move(account));
  members.emplace_back(protocol::kLoginKey, std::move(loginKey));
  return members;
}

// A first login of `device`, login keys included (no account yet, key "-1").
inline protocol::RequestMembers GuestLogin(const std::string& device, const std::string& nickname,
                                           std::string_view buildGuid) {
  return WithLoginKeys(protocol::MakeRequest<protocol::Login>({
                           {"GoogleID", device},
                           {"GoogleUserNickName", nickname},
                           {"UserNickName", nickname},
                           {"companyName", "Corvinelle Games"},
                           {"installMode", "DeveloperBuild"},
                           {"productName", "Corvinelle"},
                           {"platform", "Android"},
                           {"version", "8.0"},
                           {"systemLanguage", "Korean"},
                           {"identifier", "com.corvinelle.game"},
                           {"buildGUID", std::string(buildGuid)},
                       }),
                       std::nullopt, "-1");
}

}  // namespace cv::test
