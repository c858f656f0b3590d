/*
 * Reads files from a scratch folder through ContentFolderTextSource, then hands the same source to
 * GameTableManager to load a table from it. The fixture creates the folder before a test and
 * removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/GameTableManager.h"
#include "data/TextSource.h"

namespace cv {
namespace {

namespace fs = std::filesystem;

class ContentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Root = fs::temp_directory_path() /
             ("corvinelle_data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that never reached TearDown left behind.
    fs::remove_all(m_Root);
    // A folder with a table file's name, for the check that it yields nothing.
    fs::create_directories(m_Root / "GameTable" / "Dir.txt");
  }
  void TearDown() override { fs::remove_all(m_Root); }

  void Write(const fs::path& relative, std::string_view text) {
    // Binary mode keeps CR LF unchanged on every platform.
    std::ofstream out(m_Root / relative, std::ios::binary);
    out << text;
  }

  fs::path m_Root;
};

TEST_F(ContentFolder, ReadsPathPlusTxtByteForByte) {
  const std::string text = "\xEF\xBB\xBFm_Index|m_FileName|m_OpenItemCnt\r\n1|사진|0\r\n";
  Write("GameTable/PRO.txt", text);
  const TextSource source = ContentFolderTextSource(m_Root);
  EXPECT_EQ(source("GameTable/PRO"), text);
  EXPECT_EQ(source("GameTable/PRO.txt"), std::nullopt);
  EXPECT_EQ(source("GameTable/Missing"), std::nullopt);
  EXPECT_EQ(source("GameTable/Dir"), std::nullopt);  // a folder is not a resource

  // The byte order mark belongs to the header line, so the data row loads unaffected.
  const auto loaded = GameTableManager(source).Load_PRO_CSVFile("GameTable/PRO");
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().m_Message;
  ASSERT_EQ(loaded.Value().size(), 1U);
  EXPECT_EQ(loaded.Value()[0]->m_FileName, "사진");
}

}  // namespace
}  // namespace cv
