// What became of one request, as the routine that sent it sees it after the answer was handled.
#pragma once

namespace cv {

enum class ExchangeResult {
  Unreachable,   // no answer: the server could not be reached, took too long or sent an HTTP error
  Unreadable,    // an answer that could not be dispatched (empty, not sealed with our key, no header)
  Refused,       // the global answer "error"; its box is queued
  SessionEnded,  // a global answer whose box ends the session (banned, signed in elsewhere, outdated)
  Dispatched,    // the command's response function has run
};

}  // namespace cv
