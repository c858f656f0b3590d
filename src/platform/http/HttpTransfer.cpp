/*
 * Settles a transfer: an answer outside 200 to 299 fails but keeps its status and body, while a
 * break records only the error.
 */
#include "platform/http/HttpTransfer.h"

namespace cv {

void HttpTransfer::Finish(int status, std::string body) {
  m_done = true;
  m_status = status;
  m_body = std::move(body);
  m_failed = status < 200 || status > 299;
  if (m_failed) {
    m_error = "HTTP status " + std::to_string(status);
  }
}

void HttpTransfer::Fail(std::string error) {
  m_done = true;
  m_failed = true;
  m_error = std::move(error);
}

}  // namespace cv
