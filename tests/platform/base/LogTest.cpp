// The log against text from outside: escaped lines, a cap per line, repeated lines limited per window,
// and the size-rotated log file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "platform/base/EscapedText.h"
#include "platform/base/Log.h"
#include "platform/base/LogRateLimit.h"
#include "platform/base/RotatingLogFile.h"

namespace cv {
namespace {

TEST(EscapedText, ShowsControlsInvisiblesAndBrokenBytesAsEscapes) {
  // Backslashes are doubled so that an escape can be told from the same text in the input. The
  // "31m" literal stands apart because a hex escape takes every hex digit after it, so \x9B would
  // swallow the 31. Bytes that are not valid UTF-8 are escaped one by one.
  const struct {
    std::string_view m_Text;
    std::string_view m_Shown;
  } cases[] = {
      {"plain text, 한글", "plain text, 한글"},
      {"a\nb\r\tc\\", "a\\nb\\r\\tc\\\\"},
      {"\x1B[2J\x07\x7F", "\\u{001B}[2J\\u{0007}\\u{007F}"},
      {"\xC2\x9B"
       "31m",
       "\\u{009B}31m"},  // CSI as a C1 control
      {"x\xE2\x80\xAEy\xE2\x80\x8Bz\xE2\x80\xA8", "x\\u{202E}y\\u{200B}z\\u{2028}"},
      {"\xFF\xC3(\xED\xA0\x80", "\\xFF\\xC3(\\xED\\xA0\\x80"},  // not UTF-8, a surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapedText(c.m_Text), c.m_Shown);
  }
}

TEST(Log, AForgedLineStaysOnItsOwnLineAndALongOneIsCut) {
  const LogCapture log;
  Log::Warn("name: evil\n[error] forged\x1B[31m");
  // The newline inside the name comes out as a backslash and an n; the one real line end is the
  // log's own.
  EXPECT_EQ(log.Text(), "name: evil\\n[error] forged\\u{001B}[31m\n");

  const LogCapture longLine;
  Log::Warn(std::string(45000, 'x'));
  // The 64 bytes allow for the note about the cut and the line end. That note counts the bytes
  // left out, not the full length.
  EXPECT_LT(longLine.Text().size(), Log::kMaxLineBytes + 64);
  EXPECT_NE(longLine.Text().find(" ... (" + std::to_string(45000 - Log::kMaxLineBytes) + " more bytes)"),
            std::string::npos);
}

TEST(Log, LimitedLinesOfOneKindAreWrittenOnlyAFewTimesAWindow) {
  const LogCapture log;
  // The message differs each time, so the limit must go by the kind, not the text. The other kind
  // has its own allowance, hence the one extra line below.
  for (int i = 0; i < 1000; ++i) {
    Log::Limited(LogLevel::Warn, "log test flood", "request " + std::to_string(i) + " refused");
  }
  Log::Limited(LogLevel::Warn, "log test other", "another kind");
  EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), Log::kLinesPerWindow + 1) << log.Text();
  EXPECT_NE(log.Text().find("another kind"), std::string::npos);
}

TEST(LogRateLimit, CountsWhatItHoldsBackAndReportsItOnceTheWindowIsOver) {
  std::int64_t now = 0;
  // Two lines per 10000 ms, on a clock the test moves by hand. Of 50 calls 2 pass and 48 are held
  // back; the one at 9999 makes the 49 in the report. At exactly 10000 the window is over.
  LogRateLimit limit(2, 10000, [&now] { return now; });
  int admitted = 0;
  for (int i = 0; i < 50; ++i) {
    admitted += limit.Admit("refused") ? 1 : 0;
  }
  EXPECT_EQ(admitted, 2);
  now = 9999;
  EXPECT_TRUE(limit.EndedWindows().empty());
  EXPECT_FALSE(limit.Admit("refused"));
  now = 10000;
  EXPECT_EQ(limit.EndedWindows(), std::vector<std::string>{"refused: 49 more such lines in 10 s not written"});
  // Reporting a window also clears it, so the count comes out once and the next line is admitted
  // again.
  EXPECT_TRUE(limit.EndedWindows().empty());
  EXPECT_TRUE(limit.Admit("refused"));
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RotatingLogFile, RotatesBySizeAndKeepsAFewOlderFiles) {
  const test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "server.log";
  std::string error;
  const std::unique_ptr<RotatingLogFile> file = RotatingLogFile::Open(path, error, 100, 2);
  ASSERT_NE(file, nullptr) << error;
  for (int i = 0; i < 20; ++i) {
    file->Write(LogLevel::Info, "line " + std::to_string(i) + " of some length");  // 29 or 30 bytes a line
  }
  EXPECT_EQ(Read(path), "[info] line 18 of some length\n[info] line 19 of some length\n");
  EXPECT_EQ(Read(path.string() + ".1").substr(0, 29), "[info] line 15 of some length");
  EXPECT_TRUE(std::filesystem::exists(path.string() + ".2"));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".3"));
  for (const char* name : {"server.log", "server.log.1", "server.log.2"}) {
    EXPECT_LE(std::filesystem::file_size(folder.Path() / name), 100u) << name;
  }

  // Open does not create a missing parent folder: it returns null and names the path in the error.
  EXPECT_EQ(RotatingLogFile::Open(folder.Path() / "missing" / "server.log", error), nullptr);
  EXPECT_NE(error.find("missing/server.log"), std::string::npos) << error;
}

}  // namespace
}  // namespace cv
