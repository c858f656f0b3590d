// The result code every response function starts with: "1" is an answer to apply, "0" a refusal the
// player sees as a one-button box with an empty text, any other code ("2") a refusal that shows
// nothing.
#pragma once

#include <string_view>

namespace cv {

// True for "1". For "0" it queues the empty message box first.
bool AcceptAnswer(std::string_view code);

}  // namespace cv
