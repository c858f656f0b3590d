/*
 * Loads numbered texts from a table in the chosen language and serves them by number. Loading
 * comes first: lookups and the fixed labels read only the list it fills.
 */
#include "core/ErrorList.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/TableRowReader.h"
#include "data/TableText.h"

namespace cv {

std::optional<TableError> ErrorList::Load_ErrorListFile(const TextSource& source, std::string_view path,
                                                        int languageIndex) {
  // An empty source is treated like a missing resource, since calling it would throw.
  const std::optional<std::string> text = source ? source(path) : std::nullopt;
  if (!text) {
    return TableError{std::string(path), 0, std::string(path) + ": resource not found"};
  }
  const std::vector<TableLine> lines = SplitTable(*text);
  const TableResult<std::span<const TableLine>> data = DataLines(path, lines);
  if (!data) {
    return data.Error();
  }
  const std::size_t language = languageIndex == 0 ? 0 : 1;
  std::optional<TableError> firstError;
  for (const TableLine& line : data.Value()) {
    if (line.IsEmptyRow()) {
      continue;
    }
    TableRowReader row(path, line);
    ErrorListStruct record;
    record.m_Index = row.Int(0, "m_Index");
    // Both languages are read so that a line missing either text is found whoever plays.
    std::array<std::string, 2> texts = row.TwoTexts(1, "m_Text");
    if (row.Failed()) {
      // A bad row is left out and reading goes on, so one error does not cost the remaining texts.
      // Only the first error is returned, and a returned error can therefore come with a partly
      // filled list.
      if (!firstError) {
        firstError = row.Error();
      }
      continue;
    }
    record.m_Text = std::move(texts[language]);
    m_ErrorList.push_back(std::move(record));
  }
  return firstError;
}

std::string ErrorList::GetErrorText(int number) {
  // The first row with the number wins when it occurs twice.
  const auto found = std::find_if(m_ErrorList.begin(), m_ErrorList.end(),
                                  [number](const ErrorListStruct& r) { return r.m_Index == number; });
  return found != m_ErrorList.end() ? found->m_Text : std::string();
}

void ErrorList::InitVoidDefaultText(const LabelTextSetter& setLabelText) {
  for (int number = kFixedLabelFirst; number <= kFixedLabelLast; ++number) {
    // A number without a row still reaches the setter, with an empty text.
    setLabelText(number, GetErrorText(number));
  }
}

}  // namespace cv
