// Every command the client sends, the feature that answers it and the response function that
// receives its answer. The dispatch goes by command alone; the feature registers its function with
// PHPServerLayer::SetResponse, and a scene with that feature but without the function is refused.
#pragma once

#include <span>
#include <string_view>

namespace cv {

struct DispatchEntry {
  std::string_view m_Command;
  std::string_view m_Feature;           // the feature that registers the response function
  std::string_view m_ResponseFunction;  // "Window.RES_command", for logs
};

std::span<const DispatchEntry> DispatchTable();
// nullptr when the client never sends `command`.
const DispatchEntry* FindDispatchEntry(std::string_view command);

}  // namespace cv
