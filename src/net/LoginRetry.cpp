/*
 * Offers the player another login attempt after PHPServerLayer::REQ_Login ends without a signed-in
 * player, with a box whose "Yes" returns the room state to LOGIN.
 */
#include "net/LoginRetry.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/Stage.h"
#include "net/LoginAnswer.h"
#include "platform/base/Log.h"

namespace cv {

void LoginRetry::Register(MessageBoxManager& boxes) { boxes.SetYesAction(GameMessageType::LoginRetry, &SignInAgain); }

void LoginRetry::Offer(ExchangeResult result) {
  if (result == ExchangeResult::SessionEnded) {
    Log::Info("login: the answer ends the session; no retry offered");
    return;
  }
  // Before the first login answer the texts are not loaded yet.
  LoadPlayerErrorTexts();
  // Only Unreachable gets text 170. A login answered with a code other than "1" counts as
  // Dispatched and gets 171, as do Refused and Unreadable.
  const int text = result == ExchangeResult::Unreachable ? kUnreachableText : kNotSignedInText;
  Log::Info("login: not signed in; offering a retry");
  Main::m_MessageBoxManager->Add_Message(GameMessageType::LoginRetry, ErrorList::GetErrorText(text), -1);
}

void LoginRetry::SignInAgain() { Main::m_Stage->SetState(GAMEROOMSTATE::LOGIN); }

}  // namespace cv
