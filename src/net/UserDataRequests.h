// UserData's exchange with the server: the saved costumes, requested right after login. UserData is
// reached through Main's registry; the routine runs on the transport.
#pragma once

#include <string>

#include "platform/engine/Routine.h"

namespace cv {

class UserDataRequests {
 public:
  // "getcharinfo" with the account id.
  static Routine REQ_getcharinfo();
  // "1": each record (costume id, costume string) becomes a DeckInfo appended to m_DeckList (the
  // list is not cleared first; a record that is not an id and a costume string is skipped and
  // logged). "0": an empty message box. Any other code: nothing. Returns the result code.
  static std::string RES_getcharinfo(const std::string& code, const std::string& payload);
};

}  // namespace cv
