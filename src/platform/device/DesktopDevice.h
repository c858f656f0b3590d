// The desktop device: language from the locale variables, identifier from the machine id, network
// assumed reachable unless the settings say otherwise, web pages through xdg-open.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/Device.h"
#include "platform/device/Environment.h"
#include "platform/device/ProcessLauncher.h"

namespace cv {

struct DesktopDeviceSettings {
  std::filesystem::path dataFolder;  // keeps the fallback device id
  std::filesystem::path machineIdFile = "/etc/machine-id";
  bool networkReachable = true;
  EnvironmentLookup environment = ProcessEnvironment();  // locale variables and PATH
};

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(DesktopDeviceSettings settings);

  SystemLanguage GetSystemLanguage() const override { return m_language; }
  std::string DeviceUniqueIdentifier() override;
  bool IsNetworkReachable() const override { return m_settings.networkReachable; }
  bool OpenURL(std::string_view url) override;
  void Quit() override { m_quitRequested = true; }
  bool QuitRequested() const override { return m_quitRequested; }

 private:
  DesktopDeviceSettings m_settings;
  SystemLanguage m_language;
  std::optional<std::string> m_deviceId;  // worked out on first use
  std::optional<std::filesystem::path> m_xdgOpen;
  ProcessLauncher m_launcher;
  bool m_quitRequested = false;
};

}  // namespace cv
