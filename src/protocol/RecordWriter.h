// Writes one answer record by field name; Fields() gives them in the record's order. A field left
// unset is a std::logic_error naming it (a bug of the server, never input).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/NameList.h"

namespace cv::protocol {

template <class FieldList>
class RecordWriter {
 public:
  RecordWriter& Set(Name<FieldList> field, std::string_view value) {
    m_Values[field.Index()] = std::string(value);
    m_IsSet[field.Index()] = true;
    return *this;
  }
  RecordWriter& Set(Name<FieldList> field, std::int64_t value) {
    return Set(field, std::string_view(std::to_string(value)));
  }

  std::vector<std::string> Fields() const {
    for (std::size_t i = 0; i < FieldList::kSize; ++i) {
      if (!m_IsSet[i]) {
        throw std::logic_error("answer record: field " + std::to_string(i) + " (" + std::string(FieldList::kNames[i]) +
                               ") is not set");
      }
    }
    return {m_Values.begin(), m_Values.end()};
  }

 private:
  std::array<std::string, FieldList::kSize> m_Values{};
  std::array<bool, FieldList::kSize> m_IsSet{};
};

}  // namespace cv::protocol
