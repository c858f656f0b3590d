/*
 * Checks the small text files kept in one data folder: where they live, how one line is written
 * and read back, and which names are refused. The folder is missing at the start of each test, so
 * a successful write also shows that it gets created.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "core/FileIO.h"
#include "platform/base/Log.h"
#include "platform/engine/Node.h"

namespace cv {
namespace {

class FileIOTest : public ::testing::Test {
 protected:
  // Members are built in the order declared: dataFolder needs temp, and files needs both
  // dataFolder and node.
  test::TempFolder temp;
  // The data folder does not exist yet.
  std::filesystem::path dataFolder = temp.Path() / "share" / "corvinelle" / "data";
  Node node;
  FileIO& files = node.AddComponent<FileIO>(dataFolder);
};

TEST_F(FileIOTest, FilesLiveInTheDataFolder) {
  const std::filesystem::path expected = dataFolder / "OptionState";
  EXPECT_EQ(files.pathForDocumentsFile("OptionState"), expected);
  // A trailing slash on the folder makes no difference to the path.
  EXPECT_EQ(FileIO(dataFolder.string() + "/").pathForDocumentsFile("OptionState"), expected);
}

TEST_F(FileIOTest, WritesOneLineAndReadsItBack) {
  ASSERT_TRUE(files.writeStringToFile("1,1,0,1", "OptionState"));
  std::ifstream in(files.pathForDocumentsFile("OptionState"), std::ios::binary);
  // The file ends in a line feed, which reading takes off again.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1,1,0,1\n");
  EXPECT_EQ(files.readStringFromFile("OptionState"), "1,1,0,1");

  ASSERT_TRUE(files.writeStringToFile("0,0,0,0", "OptionState"));
  EXPECT_EQ(files.readStringFromFile("OptionState"), "0,0,0,0");
}

TEST_F(FileIOTest, MissingEmptyAndMultiLineFiles) {
  // A missing file gives nullopt, while an empty one gives an empty string.
  EXPECT_EQ(files.readStringFromFile("CurCostumeState"), std::nullopt);

  // Goes round writeStringToFile to store exact bytes, so it has to create the folder itself.
  const auto writeRaw = [this](std::string_view bytes) {
    std::filesystem::create_directories(dataFolder);
    std::ofstream(files.pathForDocumentsFile("CurCostumeState"), std::ios::binary) << bytes;
  };
  writeRaw("");
  EXPECT_EQ(files.readStringFromFile("CurCostumeState"), "");
  writeRaw("1,2,3\r\nsecond line\n");
  EXPECT_EQ(files.readStringFromFile("CurCostumeState"), "1,2,3");
  writeRaw("no line end");
  EXPECT_EQ(files.readStringFromFile("CurCostumeState"), "no line end");
}

TEST_F(FileIOTest, NamesThatAreNotBareAreRefused) {
  for (const char* name : {"../OptionState", "sub/OptionState", "/tmp/OptionState", "a\\b", "..", ".", ""}) {
    const LogCapture log;
    EXPECT_EQ(files.pathForDocumentsFile(name), std::filesystem::path()) << name;
    EXPECT_FALSE(files.writeStringToFile("1", name)) << name;
    EXPECT_EQ(files.readStringFromFile(name), std::nullopt) << name;
    EXPECT_TRUE(log.Contains("refused")) << name;
  }
  // A refused write must not even create the data folder.
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "share"));
}

}  // namespace
}  // namespace cv
