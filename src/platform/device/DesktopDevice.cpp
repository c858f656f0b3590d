/*
 * Answers the device questions from its settings. Language and browser helper are looked up once,
 * at construction, so later changes to the environment are not noticed; the identifier waits for
 * its first request.
 */
#include "platform/device/DesktopDevice.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Locale.h"

namespace cv {

// The lookups read m_settings because the parameter has been moved from. This works only while
// m_settings is declared before the members that use it.
DesktopDevice::DesktopDevice(DesktopDeviceSettings settings)
    : m_settings(std::move(settings)),
      m_language(LanguageFromLocale(MessagesLocale(m_settings.environment))),
      m_xdgOpen(FindOnPath("xdg-open", m_settings.environment)) {}

std::string DesktopDevice::DeviceUniqueIdentifier() {
  if (!m_deviceId) {
    m_deviceId = DesktopDeviceId(m_settings.machineIdFile, m_settings.dataFolder);
  }
  return *m_deviceId;
}

bool DesktopDevice::OpenURL(std::string_view url) {
  // Checked before anything is launched, so other kinds of address never reach xdg-open.
  if (!IsWebAddress(url)) {
    Log::Warn("refusing to open \"" + std::string(url) + "\": only http and https addresses are opened");
    return false;
  }
  if (!m_xdgOpen) {
    Log::Warn("cannot open " + std::string(url) + ": xdg-open is not on PATH");
    return false;
  }
  Log::Info("opening " + std::string(url));
  return m_launcher.Launch(*m_xdgOpen, {std::string(url)});
}

}  // namespace cv
