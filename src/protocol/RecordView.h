// Reads one answer record (its fields split at the backquote) by field name: record["HaveJewel"].
#pragma once

#include <span>
#include <string_view>

#include "protocol/NameList.h"

namespace cv::protocol {

template <class FieldList, class Text = std::string_view>
class RecordView {
 public:
  static constexpr std::size_t kSize = FieldList::kSize;

  // `fields` must outlive the view.
  explicit RecordView(std::span<const Text> fields) : m_Fields(fields) {}

  // The record has every field of its list (further ones are ignored).
  bool IsComplete() const { return m_Fields.size() >= kSize; }
  std::size_t Size() const { return m_Fields.size(); }
  // The field's text; empty when the record is too short to hold it.
  std::string_view operator[](Name<FieldList> field) const {
    return field.Index() < m_Fields.size() ? std::string_view(m_Fields[field.Index()]) : std::string_view();
  }

 private:
  std::span<const Text> m_Fields;
};

}  // namespace cv::protocol
