/*
 * Records web addresses in call order and refuses others, opening nothing.
 */
#include "platform/device/ScriptedDevice.h"

namespace cv {

bool ScriptedDevice::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    return false;
  }
  m_openedUrls.emplace_back(url);
  return true;
}

}  // namespace cv
