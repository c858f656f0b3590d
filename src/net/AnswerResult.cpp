/*
 * Gates response functions on the result code by comparing the whole text, so "01" is refused
 * without a box.
 */
#include "net/AnswerResult.h"

#include "core/Main.h"
#include "core/MessageBoxManager.h"

namespace cv {

bool AcceptAnswer(std::string_view code) {
  if (code == "0") {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "", -1);
  }
  return code == "1";
}

}  // namespace cv
