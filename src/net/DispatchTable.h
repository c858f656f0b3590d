// Every command the client sends and the response function that receives its answer. The dispatch
// goes by command alone; a feature registers its function with PHPServerLayer::SetResponse.
#pragma once

#include <span>
#include <string_view>

namespace cv {

struct DispatchEntry {
  std::string_view m_Command;
  std::string_view m_ResponseFunction;  // "Window.RES_command", for logs
};

std::span<const DispatchEntry> DispatchTable();
// nullptr when the client never sends `command`.
const DispatchEntry* FindDispatchEntry(std::string_view command);

}  // namespace cv
