// The answers the server may send in place of any command's answer, and the message box each one
// queues ("keyerror": signed in elsewhere; "banuser": banned; "error": a refused request; ...).
#pragma once

#include <string>
#include <string_view>

#include "core/GameMessageType.h"

namespace cv {

struct GlobalAnswer {
  std::string_view m_Command;
  GameMessageType m_Kind;
  std::string_view m_Text;  // the box's text (before the payload, when it is appended)
  bool m_AppendsPayload;    // the payload (the text after the first "&") follows m_Text
};

// nullptr when `command` is not a global answer.
const GlobalAnswer* FindGlobalAnswer(std::string_view command);
// The text the box shows for this answer and payload.
std::string GlobalAnswerText(const GlobalAnswer& answer, std::string_view payload);
// The box's OK quits the client ("error" only informs).
bool EndsSession(const GlobalAnswer& answer);

}  // namespace cv
