/*
 * Checks the bounds and repeatability of the random source, and composite string formatting. Seeds
 * are fixed, so the sampling tests draw the same values on every run. The format cases are pairs
 * of expected and actual text, followed by malformed patterns that must come back as they were.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine/Format.h"
#include "platform/engine/Random.h"

namespace cv::test {
namespace {

TEST(Random, IntegerRangeExcludesItsUpperBoundAndReachesBothEnds) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
  // An empty range returns its lower bound.
  EXPECT_EQ(random.Range(3, 3), 3);
  EXPECT_EQ(random.Range(3, 4), 3);
  EXPECT_EQ(random.Range(-2, -1), -2);
}

TEST(Random, FloatRangeStaysWithinBothEndsIncluded) {
  Random random(7);
  // Both start at the opposite end of the range, so the first draws already pull them apart.
  float lo = 1.0f;
  float hi = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameSequence) {
  Random a(99);
  Random b(99);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
  }
}

TEST(Format, CompositeFormats) {
  struct Case {
    std::string expected;
    std::string actual;
  };
  // Zeros set a minimum width: 5 becomes 05, 123 is not cut, and a minus sign is not counted, as
  // in -05. Halves round away from zero, so 0.25 gives 0.3. A positive alignment pads on the left
  // and a negative one on the right.
  const Case cases[] = {
      {"7", Format("{0}", 7)},
      {"05", Format("{0:00}", 5)},
      {"123", Format("{0:00}", 123)},
      {"-05", Format("{0:00}", -5)},
      {"01:02:05", Format("{0:00}:{1:00}:{2:00}", 1, 2, 5)},
      {"100:00:00", Format("{0:00}:{1:00}:{2:00}", 100, 0, 0)},
      {"1,234,567", Format("{0:N0}", 1234567)},
      {"999", Format("{0:N0}", 999)},
      {"-1,000", Format("{0:N0}", -1000)},
      {"0", Format("{0:N0}", 0)},
      {"9,223,372,036,854,775,807", Format("{0:N0}", 9223372036854775807LL)},
      {"1,234.50", Format("{0:N2}", 1234.5)},
      {"3", Format("{0:N0}", 2.5)},  // half away from zero
      {"50%", Format("{0}%", 50)},
      {"1.5", Format("{0}", 1.5f)},
      {"0.1", Format("{0}", 0.1f)},
      {"2.35", Format("{0:F2}", 2.345)},
      {"0.3", Format("{0:0.0}", 0.25)},
      {"007", Format("{0:D3}", 7)},
      {"Kim has 3", Format("{0} has {1}", "Kim", 3)},
      {"{0} literal 1", Format("{{0}} literal {0}", 1)},
      {"b a", Format("{1} {0}", "a", "b")},
      {"  7|7  ", Format("{0,3}|{0,-3}", 7)},
      {"1,000 jewels", Format("{0:#,##0} jewels", 1000)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(Format, MalformedFormatsComeBackUnchanged) {
  // One argument is passed, so {1} points past the end. The others are unclosed, empty or hold an
  // index, alignment or specifier that is not accepted, and the whole text comes back.
  for (const char* bad : {"{1}", "{0", "{x}", "{0:Q}", "{}", "{-1}", "{0,x}"}) {
    EXPECT_EQ(Format(bad, 5), bad);
  }
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

}  // namespace
}  // namespace cv::test
