/*
 * Maps a received command to one of a fixed set of message boxes; PHPServerLayer::Dispatch asks
 * here before it looks at the registered response functions, so these commands win over a handler
 * of the same name.
 */
#include "net/GlobalAnswers.h"

#include <array>

#include "protocol/Commands.h"

namespace cv {
namespace {

constexpr std::array<GlobalAnswer, 5> kGlobalAnswers = {{
    {protocol::global::kError, GameMessageType::NorMessage, "", true},
    {protocol::global::kBanUser, GameMessageType::ExitApp, "ban user  .", true},
    {protocol::global::kHackBanTime, GameMessageType::ExitApp, "hack detected", false},
    {protocol::global::kBadInstall, GameMessageType::UpdateApp, "업데이트가 필요합니다.. An update is required.",
     false},
    {protocol::global::kKeyError, GameMessageType::ExitApp, "중복로그인", false},
}};

}  // namespace

const GlobalAnswer* FindGlobalAnswer(std::string_view command) {
  // The returned pointer refers to the static table, so it stays valid for the whole run.
  for (const GlobalAnswer& answer : kGlobalAnswers) {
    if (answer.m_Command == command) {
      return &answer;
    }
  }
  return nullptr;
}

std::string GlobalAnswerText(const GlobalAnswer& answer, std::string_view payload) {
  std::string text(answer.m_Text);
  // With payload "3" the ban entry reads "ban user  .3", while "hack detected" drops its payload.
  if (answer.m_AppendsPayload) {
    text += payload;
  }
  return text;
}

bool EndsSession(const GlobalAnswer& answer) { return answer.m_Kind != GameMessageType::NorMessage; }

}  // namespace cv
