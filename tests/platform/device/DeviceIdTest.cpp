/*
 * Pins down where a device id comes from. A well-formed machine id is turned into 32 hex digits
 * that differ from it; without one, a random id is written to the data folder and read back on
 * later calls. The tests work upwards from the pure conversion, through the function that chooses
 * between the two sources, to the device object that exposes the result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/base/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceId.h"

namespace cv {
namespace {

constexpr const char* kMachineId = "4f1c2a9be0d34c7f8a61b2c3d4e5f607";

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  // An ofstream creates the file but not its folders.
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // text is on disk when the caller goes on.
  std::ofstream(file, std::ios::binary) << text;
}

TEST(DeviceId, IsAKeyedHashOfTheMachineIdNeverTheIdItself) {
  const std::optional<std::string> id = DeviceIdFromMachineId(std::string(kMachineId) + "\n");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->size(), 32u);
  EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(*id, kMachineId);
  // The first id was made from text ending in a newline, as a machine-id file has it. Equality
  // here shows that the newline does not enter the hash.
  EXPECT_EQ(DeviceIdFromMachineId(kMachineId), id);
  EXPECT_NE(DeviceIdFromMachineId("4f1c2a9be0d34c7f8a61b2c3d4e5f608"), id);
}

// The last three texts have 31 digits, 34 digits, and the right length of 32 but ending in "zz",
// so both length and alphabet are checked.
TEST(DeviceId, TextsThatAreNotMachineIdsGiveNothing) {
  for (const char* text : {"", "\n", "uninitialized\n", "4f1c2a9be0d34c7f8a61b2c3d4e5f60",
                           "4f1c2a9be0d34c7f8a61b2c3d4e5f607aa", "4f1c2a9be0d34c7f8a61b2c3d4e5f6zz"}) {
    EXPECT_FALSE(DeviceIdFromMachineId(text)) << '"' << text << '"';
  }
}

TEST(DeviceId, DesktopUsesTheMachineIdFileWhenThereIsOne) {
  const test::TempFolder temp;
  WriteFile(temp.Path() / "machine-id", std::string(kMachineId) + "\n");
  EXPECT_EQ(DesktopDeviceId(temp.Path() / "machine-id", temp.Path() / "data"), DeviceIdFromMachineId(kMachineId));
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "data" / "device-id"));
}

TEST(DeviceId, WithoutAMachineIdARandomIdIsStoredAndKept) {
  const test::TempFolder temp;
  const std::filesystem::path noMachineId = temp.Path() / "missing";
  const std::string first = DesktopDeviceId(noMachineId, temp.Path() / "data");
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(DesktopDeviceId(noMachineId, temp.Path() / "data"), first);
  // A second data folder has no stored id, so a new random one is drawn there.
  EXPECT_NE(DesktopDeviceId(noMachineId, temp.Path() / "other"), first);

  // Unreadable content is replaced and logged, and the replacement must itself be stored: the last
  // call has to return it again.
  WriteFile(temp.Path() / "data" / "device-id", "garbage");
  const LogCapture log;
  const std::string replaced = DesktopDeviceId(noMachineId, temp.Path() / "data");
  EXPECT_NE(replaced, first);
  EXPECT_TRUE(log.Contains("does not hold a device id"));
  EXPECT_EQ(DesktopDeviceId(noMachineId, temp.Path() / "data"), replaced);
}

TEST(DeviceId, DesktopDeviceGivesTheSameIdOnEveryCallAndInstance) {
  const test::TempFolder temp;
  DesktopDeviceSettings settings;
  settings.machineIdFile = temp.Path() / "missing";
  settings.dataFolder = temp.Path() / "data";
  DesktopDevice device(settings);
  const std::string id = device.DeviceUniqueIdentifier();
  EXPECT_EQ(device.DeviceUniqueIdentifier(), id);
  EXPECT_EQ(DesktopDevice(settings).DeviceUniqueIdentifier(), id);
}

}  // namespace
}  // namespace cv
