// One answer line: command "?" result code "&" payload, the payload being records that each end with
// "&" and whose fields are separated by a backquote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/RecordWriter.h"

namespace cv {

class Answer {
 public:
  static constexpr char kRecordEnd = '&';
  static constexpr char kFieldSeparator = '`';

  Answer(std::string_view command, std::string_view code);
  // A global answer ("error", "banuser", "keyerror", ...): the payload is free text after the "&".
  static Answer Global(std::string_view command, std::string_view payload);

  // Appends a record. A field never holds a record end or a field separator: those characters are
  // dropped from texts, so what players typed cannot break the framing.
  Answer& AddRecord(const std::vector<std::string>& fields);
  // A record of the protocol, its fields in the record's order.
  template <class FieldList>
  Answer& AddRecord(const protocol::RecordWriter<FieldList>& record) {
    return AddRecord(record.Fields());
  }

  const std::string& Command() const { return m_command; }
  const std::string& Code() const { return m_code; }
  std::string Line() const { return m_command + "?" + m_code + kRecordEnd + m_payload; }

 private:
  std::string m_command;
  std::string m_code;
  std::string m_payload;
};

}  // namespace cv
