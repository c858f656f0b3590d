/*
 * Checks how the desktop device treats web addresses, network reachability and quit requests, and
 * how the scripted device mirrors part of that. Each desktop case builds its settings from a
 * temporary folder and a made-up PATH, so the programs installed on the machine play no part.
 * Where an address is opened, a fake xdg-open placed in that folder records the arguments it was
 * started with, and the test waits for them because they come from another process.
 */
#include <gtest/gtest.h>

#include "FakeProgram.h"
#include "TempFolder.h"
#include "platform/base/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/ScriptedDevice.h"

namespace cv {
namespace {

DesktopDeviceSettings SettingsWithPath(const std::filesystem::path& folder, const std::string& path) {
  DesktopDeviceSettings settings;
  settings.dataFolder = folder / "data";
  // The path is captured by value, so the lookup still works after this function's parameters are
  // gone. Names other than PATH come back as unset.
  settings.environment = [path](const std::string& name) -> std::optional<std::string> {
    return name == "PATH" ? std::optional<std::string>(path) : std::nullopt;
  };
  return settings;
}

TEST(DesktopDevice, OnlyWebAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example.com/corvinelle", true},
      {"HTTP://example.com", true},
      {"http://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"store.example.com", false},
      {"https://example.com/\nrm -rf", false},
  };
  for (const auto& [url, web] : cases) {
    EXPECT_EQ(IsWebAddress(url), web) << url;
  }
}

TEST(DesktopDevice, OpensAnAddressWithXdgOpenAsOneArgument) {
  const test::TempFolder temp;
  const test::FakeProgram xdgOpen(temp.Path(), "xdg-open");
  // The relative entry comes first in PATH and must not stop the search from reaching the absolute
  // folder that holds the fake.
  DesktopDevice device(SettingsWithPath(temp.Path(), "relative/bin:" + temp.Path().string()));

  // The space, quote, ampersand and $(id) would be split or expanded by a shell. Getting back a
  // one-element vector with the same text shows that none took part.
  const std::string url = "https://example.com/a b?x=1&y='2';$(id)";
  ASSERT_TRUE(device.OpenURL(url));
  EXPECT_EQ(xdgOpen.WaitForArguments(), std::vector<std::string>{url});
}

TEST(DesktopDevice, RefusesOtherAddressesAndReportsAMissingXdgOpen) {
  const test::TempFolder temp;
  const test::FakeProgram xdgOpen(temp.Path(), "xdg-open");
  DesktopDevice withOpener(SettingsWithPath(temp.Path(), temp.Path().string()));
  DesktopDevice withoutOpener(SettingsWithPath(temp.Path(), ""));
  const LogCapture log;

  EXPECT_FALSE(withOpener.OpenURL("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains("refusing to open \"file:///etc/passwd\""));
  EXPECT_FALSE(withoutOpener.OpenURL("https://example.com"));
  EXPECT_TRUE(log.Contains("xdg-open is not on PATH"));
  // Checked after both refusals, so it covers the file address as well as the empty PATH.
  EXPECT_FALSE(xdgOpen.HasRun());
}

TEST(DesktopDevice, ReachabilityFollowsTheSettingAndQuitIsRemembered) {
  const test::TempFolder temp;
  DesktopDeviceSettings settings = SettingsWithPath(temp.Path(), "");
  EXPECT_TRUE(DesktopDevice(settings).IsNetworkReachable());
  settings.networkReachable = false;
  DesktopDevice offline(settings);
  EXPECT_FALSE(offline.IsNetworkReachable());
  EXPECT_FALSE(offline.QuitRequested());
  offline.Quit();
  EXPECT_TRUE(offline.QuitRequested());
}

TEST(ScriptedDevice, FlipsReachabilityAndRecordsOpenedAddresses) {
  ScriptedDevice device(SystemLanguage::Korean);
  EXPECT_TRUE(device.IsNetworkReachable());
  device.SetNetworkReachable(false);
  EXPECT_FALSE(device.IsNetworkReachable());
  EXPECT_TRUE(device.OpenURL("https://example.com"));
  EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
  EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://example.com"});
}

}  // namespace
}  // namespace cv
