/*
 * Checks the four option switches and the one-line file that stores them, in the order music,
 * sound effects, vibration, notice. Loading fills the switches from the file and falls back to on,
 * and a change writes the whole line at once.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "core/FileIO.h"
#include "core/OptionState.h"
#include "platform/base/Log.h"

namespace cv {
namespace {

class OptionStateTest : public ::testing::Test {
 protected:
  void WriteLine(std::string_view line) { files.writeStringToFile(line, OptionState::kFileName); }
  std::optional<std::string> FileLine() const { return files.readStringFromFile(OptionState::kFileName); }

  test::TempFolder temp;
  FileIO files{temp.Path() / "data"};
  // The null pointer stands in the place of the sound manager, so changes here concern only the
  // switches and the file.
  OptionState options{files, nullptr};
};

TEST_F(OptionStateTest, WithoutAFileEverySwitchIsOnAndNothingIsWritten) {
  options.LoadOptionStateFile();
  EXPECT_EQ(options.GetOptionStateString(), "1,1,1,1");
  EXPECT_TRUE(options.GetOptionOnOffState(OptionTypeIndex::Notice));
  EXPECT_EQ(FileLine(), std::nullopt);

  // An empty file counts like a missing one.
  WriteLine("");
  options.LoadOptionStateFile();
  EXPECT_EQ(options.GetOptionStateString(), "1,1,1,1");
}

TEST_F(OptionStateTest, EveryToggleIsWrittenAtOnceAndReadBack) {
  options.LoadOptionStateFile();
  options.SetOptionOnOffState(OptionTypeIndex::Vibration, false);
  EXPECT_EQ(FileLine(), "1,1,0,1");
  options.SetOptionOnOffState(OptionTypeIndex::BGM, false);
  options.SetOptionOnOffState(OptionTypeIndex::Vibration, true);
  EXPECT_EQ(FileLine(), "0,1,1,1");

  // A second object on the same files proves that the values come from disk and not from memory.
  OptionState reloaded(files, nullptr);
  reloaded.LoadOptionStateFile();
  EXPECT_FALSE(reloaded.GetOptionOnOffState(OptionTypeIndex::BGM));
  EXPECT_TRUE(reloaded.GetOptionOnOffState(OptionTypeIndex::Vibration));
}

TEST_F(OptionStateTest, OnlyExactlyOneIsOn) {
  WriteLine("2,-1,0,1");
  options.LoadOptionStateFile();
  // Odd numbers are kept as read, but any value other than 1 counts as off.
  EXPECT_EQ(options.m_OptionState, (std::array<int, 4>{2, -1, 0, 1}));
  EXPECT_FALSE(options.GetOptionOnOffState(OptionTypeIndex::BGM));
  EXPECT_FALSE(options.GetOptionOnOffState(OptionTypeIndex::SoundFx));
  EXPECT_TRUE(options.GetOptionOnOffState(OptionTypeIndex::Notice));
}

TEST_F(OptionStateTest, AMalformedLineKeepsDefaultsWhereItFailsAndIsRewrittenWholeAtTheNextChange) {
  // Piece 0 is read as 0, "x" fails, and pieces 2 and 3 are absent, so those three keep their
  // default of 1.
  WriteLine("0,x");
  const LogCapture log;
  options.LoadOptionStateFile();
  EXPECT_EQ(options.GetOptionStateString(), "0,1,1,1");
  EXPECT_TRUE(log.Contains("OptionState file, piece 1 (sound effects): \"x\" is not a number"));
  EXPECT_TRUE(log.Contains("OptionState file, piece 2 (vibration): missing"));
  EXPECT_EQ(FileLine(), "0,x");  // nothing is written until the player changes a switch

  options.SetOptionOnOffState(OptionTypeIndex::Notice, false);
  EXPECT_EQ(FileLine(), "0,1,1,0");
}

}  // namespace
}  // namespace cv
