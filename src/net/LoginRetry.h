// The way on from a login that has not signed the player in: a box saying so, whose "Yes" sends the
// login again through the room-state machine's LOGIN step and whose "No" quits. It never retries by
// itself, and offers nothing after an answer whose own box ends the session.
#pragma once

#include "net/ExchangeResult.h"

namespace cv {

class MessageBoxManager;

class LoginRetry {
 public:
  static constexpr int kUnreachableText = 170;  // the server could not be reached
  static constexpr int kNotSignedInText = 171;  // an answer came, but it did not sign the player in

  // "Yes" of the retry box (the kind LoginRetry).
  static void Register(MessageBoxManager& boxes);
  // Queues the retry box for what became of the login request.
  static void Offer(ExchangeResult result);
  // Back to LOGIN: its entry action sends the login again.
  static void SignInAgain();
};

}  // namespace cv
