// A device for tests: its language, identifier and reachability are set by the test, and opened
// addresses and quit requests are recorded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/device/Device.h"

namespace cv {

class ScriptedDevice final : public Device {
 public:
  explicit ScriptedDevice(SystemLanguage language = SystemLanguage::English,
                          std::string deviceId = "0123456789abcdef0123456789abcdef")
      : m_language(language), m_deviceId(std::move(deviceId)) {}

  SystemLanguage GetSystemLanguage() const override { return m_language; }
  std::string DeviceUniqueIdentifier() override { return m_deviceId; }
  bool IsNetworkReachable() const override { return m_reachable; }
  // Records the address; refuses what the desktop device refuses.
  bool OpenURL(std::string_view url) override;
  void Quit() override { m_quitRequested = true; }
  bool QuitRequested() const override { return m_quitRequested; }

  void SetLanguage(SystemLanguage language) { m_language = language; }
  void SetNetworkReachable(bool reachable) { m_reachable = reachable; }
  const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }

 private:
  SystemLanguage m_language;
  std::string m_deviceId;
  bool m_reachable = true;
  bool m_quitRequested = false;
  std::vector<std::string> m_openedUrls;
};

}  // namespace cv
