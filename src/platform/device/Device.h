// What the game asks of the device it runs on: the system language, a stable device identifier,
// network reachability, opening a web page and quitting. Desktop: DesktopDevice; tests:
// ScriptedDevice; Android supplies its own later.
#pragma once

#include <string>
#include <string_view>

#include "platform/device/SystemLanguage.h"

namespace cv {

class Device {
 public:
  virtual ~Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  virtual SystemLanguage GetSystemLanguage() const = 0;
  // The same text on every call and every run on this device; never the raw hardware or OS id.
  virtual std::string DeviceUniqueIdentifier() = 0;
  virtual bool IsNetworkReachable() const = 0;
  // Opens an http or https address in the system browser; anything else is refused (false, logged).
  virtual bool OpenURL(std::string_view url) = 0;
  // Asks the application to end; the frame loop reads QuitRequested and stops.
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;

 protected:
  Device() = default;
};

// True for an "http://" or "https://" address (scheme case-insensitive) without control characters.
bool IsWebAddress(std::string_view url);

}  // namespace cv
