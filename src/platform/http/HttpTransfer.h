// One form POST as its caller sees it: running until done, then either failed (with an error text) or
// answered (with the status and the body). Back ends finish it; callers only read it.
#pragma once

#include <string>

namespace cv {

class HttpTransfer {
 public:
  bool IsDone() const { return m_done; }
  // Done without a usable answer: the transfer broke, or the status was not 2xx (the body is kept).
  bool IsFailed() const { return m_failed; }
  int Status() const { return m_status; }  // 0 when no answer came
  const std::string& Body() const { return m_body; }
  const std::string& Error() const { return m_error; }

  // Back ends: an answer arrived (a status other than 2xx fails the transfer, keeping the body).
  void Finish(int status, std::string body);
  // Back ends: the transfer broke.
  void Fail(std::string error);

 private:
  bool m_done = false;
  bool m_failed = false;
  int m_status = 0;
  std::string m_body;
  std::string m_error;
};

}  // namespace cv
