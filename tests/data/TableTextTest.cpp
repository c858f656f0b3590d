/*
 * Feeds literal text to the line splitter, the number parsers and the row reader and compares the
 * results with written-out expectations. The splitting tests fix how text becomes lines and
 * fields; the row reader test builds on that by splitting a small table and reading one of its
 * lines. Tables of cases run in a loop inside one test, so a case name, a line index or the quoted
 * input tells failures apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TableRowReader.h"
#include "data/TableText.h"

namespace cv {
namespace {

using ::testing::ElementsAre;

struct SplitCase {
  const char* name;
  std::string_view text;
  std::vector<std::vector<std::string_view>> fields;  // per line
  // Needs as many entries as fields, since only the size of fields is checked before both are
  // indexed.
  std::vector<std::size_t> fileLines;                 // per line
};

TEST(SplitTable, LinesEndAtCrLfOrSemicolonAndFieldsAtBar) {
  using namespace std::string_view_literals;
  const SplitCase cases[] = {
      {"final line end", "h\r\nA|B\r\nC|D\r\n", {{"h"}, {"A", "B"}, {"C", "D"}, {""}}, {1, 2, 3, 4}},
      {"no final line end", "h\r\nA|B\r\nC|D", {{"h"}, {"A", "B"}, {"C", "D"}}, {1, 2, 3}},
      {"semicolon in a field", "h\r\nA|x;y|B\r\n", {{"h"}, {"A", "x"}, {"y", "B"}, {""}}, {1, 2, 2, 3}},
      {"lone LF", "h\nA|B\nC|D\n", {{"h\nA", "B\nC", "D\n"}}, {1}},
      {"lone CR and CR CR LF", "h\rA|B\r\r\n", {{"h\rA", "B\r"}, {""}}, {1, 2}},
      {"LF inside moves later lines", "h\r\nA\nB|C\r\nD\r\n", {{"h"}, {"A\nB", "C"}, {"D"}, {""}}, {1, 2, 4, 5}},
      {"no trimming, empty fields", "h\r\n | |\r\n", {{"h"}, {" ", " ", ""}, {""}}, {1, 2, 3}},
      {"empty text", "", {{""}}, {1}},
      {"NUL is an ordinary character", "h\r\nA\0B|C\r\n"sv, {{"h"}, {"A\0B"sv, "C"}, {""}}, {1, 2, 3}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TableLine> lines = SplitTable(c.text);
    ASSERT_EQ(lines.size(), c.fields.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].m_Fields, c.fields[i]) << "line " << i;
      EXPECT_EQ(lines[i].m_FileLine, c.fileLines[i]) << "line " << i;
    }
  }
}

TEST(SplitTable, DataLinesAreBetweenHeaderAndRemainder) {
  // Four lines: the header, two data lines and the empty remainder. The vector is named because
  // the span in the result refers to its elements.
  const std::vector<TableLine> lines = SplitTable("h\r\nA|B\r\nC|D\r\n");
  const TableResult<std::span<const TableLine>> data = DataLines("GameTable/X", lines);
  ASSERT_TRUE(data.Ok());
  ASSERT_EQ(data.Value().size(), 2U);
  EXPECT_THAT(data.Value()[0].m_Fields, ElementsAre("A", "B"));
  EXPECT_THAT(data.Value()[1].m_Fields, ElementsAre("C", "D"));

  EXPECT_TRUE(DataLines("GameTable/X", SplitTable("h\r\n")).Value().empty());

  // Without CR LF, header and data run together into one line, which is an error and not an empty
  // table. Only the error is read later, because the temporary vector ends with this statement.
  const TableResult<std::span<const TableLine>> single = DataLines("GameTable/X", SplitTable("h\nA|B\n"));
  ASSERT_FALSE(single.Ok());
  EXPECT_EQ(single.Error().m_Message, "GameTable/X: the text is a single line; table lines must end with CR LF");
}

TEST(SplitTable, EmptyRowIsAnEmptyFirstOrSecondField) {
  // The semicolons give six lines: "|a|1" has an empty first field, "1||1" an empty second, "" a
  // single empty field and "|" two empty ones. "1|a|1" is filled, and "1" has no second field,
  // which does not count as an empty one.
  const std::vector<TableLine> lines = SplitTable("|a|1;1||1;;1|a|1;1;|");
  const std::vector<bool> expected = {true, true, true, false, false, true};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].IsEmptyRow(), expected[i]) << "line " << i;
  }
}

template <class T>
struct NumberCase {
  const char* text;
  std::errc ec;
  T value;
};

TEST(TableNumbers, IntegersMustBeWholeDecimal32Bit) {
  // A stray character outranks the range: "99999999999x" is invalid, not out of range. The
  // smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  const NumberCase<int> cases[] = {
      {"0", std::errc(), 0},
      {"-17", std::errc(), -17},
      {"2147483647", std::errc(), 2147483647},
      {"-2147483648", std::errc(), -2147483647 - 1},
      {"007", std::errc(), 7},
      {"2147483648", std::errc::result_out_of_range, 0},
      {"-2147483649", std::errc::result_out_of_range, 0},
      {"12x", std::errc::invalid_argument, 0},
      {"99999999999x", std::errc::invalid_argument, 0},
      {"", std::errc::invalid_argument, 0},
      {" 1", std::errc::invalid_argument, 0},
      {"1 ", std::errc::invalid_argument, 0},
      {"+1", std::errc::invalid_argument, 0},
      {"1.0", std::errc::invalid_argument, 0},
      {"0x10", std::errc::invalid_argument, 0},
  };
  for (const NumberCase<int>& c : cases) {
    // Failing cases expect 0, the start value, so a failed parse may leave the output alone or
    // clear it.
    int value = 0;
    EXPECT_EQ(ParseTableInt(c.text, value), c.ec) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(TableNumbers, FloatsUseAPointAndNoExponent) {
  const NumberCase<float> cases[] = {
      {"0.75", std::errc(), 0.75F},
      {"1", std::errc(), 1.0F},
      {"-0.25", std::errc(), -0.25F},
      {".5", std::errc(), 0.5F},
      {"0,5", std::errc::invalid_argument, 0.0F},
      {"1e3", std::errc::invalid_argument, 0.0F},
      {"inf", std::errc::invalid_argument, 0.0F},
      {"nan", std::errc::invalid_argument, 0.0F},
      {"-", std::errc::invalid_argument, 0.0F},
      {".", std::errc::invalid_argument, 0.0F},
      {"1.2.3", std::errc::invalid_argument, 0.0F},
      {"", std::errc::invalid_argument, 0.0F},
  };
  for (const NumberCase<float>& c : cases) {
    float value = 0.0F;
    EXPECT_EQ(ParseTableFloat(c.text, value), c.ec) << '"' << c.text << '"';
    EXPECT_FLOAT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(TableNumbers, IntegerPartOfADecimalNumberTruncatesTowardZero) {
  // The fraction is dropped before the range counts: 2147483647.9 still fits, 2147483648 does not.
  const NumberCase<int> cases[] = {
      {"30", std::errc(), 30},
      {"90.9", std::errc(), 90},
      {"-1.5", std::errc(), -1},
      {"2147483647.9", std::errc(), 2147483647},
      {"2147483648", std::errc::result_out_of_range, 0},
      {"1e2", std::errc::invalid_argument, 0},
      {"12x", std::errc::invalid_argument, 0},
  };
  for (const NumberCase<int>& c : cases) {
    int value = 0;
    EXPECT_EQ(ParseTableIntegerPart(c.text, value), c.ec) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(TableRowReader, KeepsTheFirstProblemOnly) {
  const std::vector<TableLine> lines = SplitTable("h\r\n\r\n1|12x|abc\r\n");
  TableRowReader row("GameTable/T", lines[2]);
  EXPECT_EQ(row.Int(0, "a"), 1);
  EXPECT_FALSE(row.Failed());
  EXPECT_EQ(row.Int(1, "b"), 0);
  EXPECT_EQ(row.Text(2, "c"), "");  // reads after a problem give empty values
  // Column 5 does not exist, but the error below must still be the one from column 1.
  EXPECT_EQ(row.Int(5, "f"), 0);
  ASSERT_TRUE(row.Failed());
  // Lines count from 1 but columns from 0, so "12x", the second field, is column 1.
  EXPECT_EQ(row.Error()->m_Message, "GameTable/T line 3, column 1 (b): \"12x\" is not an integer");
  EXPECT_EQ(row.Error()->m_Resource, "GameTable/T");
  EXPECT_EQ(row.Error()->m_Line, 3U);
}

TEST(TableRowReader, QuotesFieldsOnOneLine) {
  EXPECT_EQ(QuoteField("a\"b\\c\n\r\t\x01"), "\"a\\\"b\\\\c\\n\\r\\t\\x01\"");
  // Bytes of UTF-8 letters are not escaped, so Korean text stays readable in messages.
  EXPECT_EQ(QuoteField("보석"), "\"보석\"");
}

}  // namespace
}  // namespace cv
