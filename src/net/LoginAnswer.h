// Applying the login answer: one record of 40 fields holding the whole player state, checked as a
// whole before any of it is applied, then applied in field order with the version gate at field 14.
#pragma once

#include <string>

namespace cv {

class PHPServerLayer;

// Above this least accepted version (field 14, read in single precision) the client asks for an
// update instead of requesting the saved costumes; so a field of exactly 8.1 asks, 8.09 passes.
inline constexpr double kLeastVersionGate = 8.1;
inline constexpr const char* kUpdateAppText = "Please update the app.";

// Result code "1": every well-formed record is applied, then the lobby, the login-done flag and the
// contest ranking. Any other code, or an answer with no well-formed record, changes nothing (the
// title stays; problems are logged naming the field). Returns the result code.
std::string ApplyLoginAnswer(PHPServerLayer& server, const std::string& code, const std::string& payload);

// The gate's rule on the field as sent.
bool LeastVersionNeedsUpdate(float leastVersion);

// Loads the error texts in the player's language unless they are loaded already (a failed login
// may have needed them before the first answer).
void LoadPlayerErrorTexts();

}  // namespace cv
