/*
 * Builds answer lines record by record, keeping the two framing characters out of the fields.
 */
#include "server/protocol/Answer.h"

namespace cv {

Answer::Answer(std::string_view command, std::string_view code) : m_command(command), m_code(code) {}

Answer Answer::Global(std::string_view command, std::string_view payload) {
  Answer answer(command, "0");
  answer.m_payload = payload;
  return answer;
}

Answer& Answer::AddRecord(const std::vector<std::string>& fields) {
  // The fields "a" and "b`c" append "a`bc&"; an empty list still appends a bare "&".
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      m_payload.push_back(kFieldSeparator);
    }
    for (const char c : fields[i]) {
      if (c != kRecordEnd && c != kFieldSeparator) {
        m_payload.push_back(c);
      }
    }
  }
  m_payload.push_back(kRecordEnd);
  return *this;
}

}  // namespace cv
