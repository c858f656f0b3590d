/*
 * Checks the strict comma splitting of GameTableManager, which refuses a whole list for one bad
 * piece.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GameTableManager.h"

namespace cv {
namespace {

struct DotSplitCase {
  const char* text;
  bool ok;
  std::vector<int> values;
};

TEST(DotSplit, ParsesCommaListsAndRejectsBadPieces) {
  // On failure the numbers already read are dropped as well: "1,x" leaves an empty list, not {1}.
  // An empty text is a valid list of no numbers, but an empty piece inside a list is an error, and
  // so is a space before a number.
  const DotSplitCase cases[] = {
      {"", true, {}},
      {"7", true, {7}},
      {"1,-2,30", true, {1, -2, 30}},
      {"-2147483648,2147483647", true, {-2147483648, 2147483647}},
      {"1,x", false, {}},
      {"1,,2", false, {}},
      {"1,", false, {}},
      {",1", false, {}},
      {"1, 2", false, {}},
      {"2147483648", false, {}},
  };
  for (const DotSplitCase& c : cases) {
    std::vector<int> dest = {99, 98};  // replaced either way
    EXPECT_EQ(GameTableManager::DotSplit(dest, c.text), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(dest, c.values) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace cv
