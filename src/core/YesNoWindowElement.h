// One queued message box: its kind, its text and the item it shows (-1 for none).
#pragma once

#include <string>

#include "core/GameMessageType.h"

namespace cv {

struct YesNoWindowElement {
  GameMessageType WindowType = GameMessageType::NorMessage;
  std::string exp;
  int m_ShowItemIndex = -1;
};

}  // namespace cv
